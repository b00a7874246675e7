#pragma once
// A boss body on the hand-built field with the battle's components registered: its status with the
// part rows added before, its BossData, a controller that stands still, and on request the small
// skeleton of the runtime's tests with the scene's marker "dm".

#include "EnemyFieldFixture.h"
#include "../platform/SkeletonFixture.h"

#include "battle/BattleComponents.h"
#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossData.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossParts.h"
#include "content/MasterData.h"
#include "platform/SkeletonAnimation.h"
#include "script/CharacterBodySkeleton.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace battle_enemy_testing {

struct BossBodyFixture : EnemyFieldFixture {
    static constexpr int32_t BossBodyId = 720;
    static constexpr const char* BossBodyAi = "boss_body";

    void SetUp() override {
        EnemyFieldFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterBattleComponents(test.runtime.Registry());
        test.Create("dm");
    }
    void TearDown() override {
        MasterData::battleBossParts().clear();
        EnemyFieldFixture::TearDown();
    }

    /// A part row of the boss on the lane, 10 percent of its HP.
    static void BossBodyPart(const std::string& label, int32_t lane) {
        auto& list = MasterData::battleBossParts();
        list.push_back(std::make_shared<const MasterBossParts>(static_cast<int32_t>(list.size()) + 1, BossBodyAi, label,
                                                               0, "", "", "", "", lane, 10, 1, 0, 100, 0, -1, 12.0f, -1));
    }
    /// The battle's only boss, of that HP, under the boss holder; its controller does not run.
    BossActionNormal& BossBody(int32_t hp = 1000, bool skeleton = false) {
        TemporaryMonsterBase row = Row(BossBodyId, "b50001", hp);
        row.ai_label = BossBodyAi;
        row.attack = bossBodyAttack;
        TemporaryData::BattleData().monsterBaseList.push_back(row);
        bossStatus = TemporaryBattleBoss::Create(BossBodyId);
        if (!bossStatus) throw std::logic_error("no boss");
        TemporaryData::BattleData().BossList() = {bossStatus};
        bossBody = &test.Create("b50001", bossHolder);
        bossBody->SetPosition({300, -200, 5});
        engine::Object& image = bossBody->CreateChild("Body").CreateChild("Image");
        if (skeleton) {
            image.AddComponent<platform::SkeletonAnimation>().SetSkeletonData(skeleton_fixture::Data());
            bossBody->AddComponent<CharacterBodySkeleton>();
        }
        bossBody->AddComponent<BossData>().mainData = bossStatus;
        auto& controller = bossBody->AddComponent<BossActionNormal>();
        controller.SetEnabled(false);
        controller.SetStatus(bossStatus);
        return controller;
    }
    /// An action row of the boss leading to the mode next under the condition and its value.
    static std::shared_ptr<const MasterBossAction> BossBodyAction(const std::string& next, int32_t condition,
                                                                  const std::string& value) {
        MasterBossAction::Texts texts;
        texts.ai_label = BossBodyAi;
        texts.label = "act";
        texts.mode_next = next;
        texts.mode_condition_value = value;
        const MasterBossAction::Corrections corrections{100, 100, 0, 0, -1, -1, -1, 0, -1, -1};
        return std::make_shared<const MasterBossAction>(1, texts, condition, 0, -1,
                                                        MasterBossAction::Weights{1, 0, 0, 0, 0, 0, 0}, 0, 0, 0,
                                                        corrections);
    }

    /// The attack of the boss's row, read when BossBody builds it.
    int32_t bossBodyAttack = 0;
    engine::Object* bossBody = nullptr;
    std::shared_ptr<TemporaryBattleBoss> bossStatus;
};

}  // namespace battle_enemy_testing
