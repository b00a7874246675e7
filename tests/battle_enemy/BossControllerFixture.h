#pragma once
// The boss controller on the hand-built field: a boss monster row with its actions and carved parts in
// the master tables, the boss body on the holder with its controller set up, and steps to the end of the
// encounter.

#include "EnemyFieldFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossData.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossParts.h"
#include "content/MasterData.h"
#include "script/TvActionScript.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace battle_enemy_testing {

struct BossControllerAction {
    std::string label;
    int32_t start = 0;
    int32_t skill = 0;
    int32_t targetCharacter = 0;
    float intervalMin = -1;
    float intervalMax = -1;
    std::string sequence{};
    /// The weight in every HP band and for the first one-time action.
    int32_t prob = 0;
    int32_t once = 0;
    int32_t targetPanel = 0;
    /// The part the action names first.
    std::string parts{};
};

struct BossControllerFixture : EnemyFieldFixture {
    static constexpr int32_t BossControllerId = 900;
    inline static const std::string BossControllerAi = "boss_a";

    void SetUp() override {
        EnemyFieldFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        MasterData::Reset();
        BossActionNormal::Reset();
        CharacterBuffStatus::Reset();
        TemporaryMonsterBase base = Row(BossControllerId, "b50001", 1000);
        base.label = "boss";
        base.ai_label = BossControllerAi;
        TemporaryData::BattleData().monsterBaseList.push_back(base);
    }
    void TearDown() override {
        BattleRandom::Reset();
        TimeUtil::Reset();
        MasterData::Reset();
        BossActionNormal::Reset();
        CharacterBuffStatus::Reset();
        EnemyFieldFixture::TearDown();
    }

    static void Action(const BossControllerAction& row) {
        MasterBossAction::Texts texts;
        texts.ai_label = BossControllerAi;
        texts.label = row.label;
        texts.script_id = "s_" + row.label;
        texts.act_sequence_action = row.sequence;
        texts.act_parts_00 = row.parts;
        const MasterBossAction::Corrections corrections{100, 100, 0, 0, -1, -1, -1, 0, row.intervalMin, row.intervalMax};
        const MasterBossAction::Weights weights{row.start, row.prob, row.prob, row.once, row.prob, 0, row.prob};
        auto& list = MasterData::battleBossAction();
        list.push_back(std::make_shared<const MasterBossAction>(static_cast<int32_t>(list.size()) + 1, texts, 0, 0, -1,
                                                                weights, row.targetPanel, row.skill,
                                                                row.targetCharacter, corrections));
    }
    /// A carved part in the lane.
    static void Part(const std::string& label, int32_t lane) {
        auto& list = MasterData::battleBossParts();
        list.push_back(std::make_shared<const MasterBossParts>(static_cast<int32_t>(list.size()) + 1, BossControllerAi,
                                                               label, 0, "", "", "", "", lane, 20, 1, 0, 100, 0, -1,
                                                               10.0f, -1));
    }

    /// The boss on the holder at local x 100 with the controller set up; without script its sections end
    /// at once. dress adds what the controller's set-up reads (a skeleton) first.
    BossActionNormal& Boss(const std::function<void(engine::Object&)>& dress = {}) {
        status = TemporaryBattleBoss::Create(BossControllerId);
        if (!status) throw std::logic_error("no boss");
        TemporaryData::BattleData().BossList() = {status};
        boss = &test.Create("b50001", bossHolder);
        boss->SetLocalPosition({100, 0, 0});
        boss->AddComponent<BossData>().mainData = status;
        if (dress) dress(*boss);
        auto& controller = boss->AddComponent<BossActionNormal>();
        controller.Setup(status);
        return controller;
    }
    /// A dress for Boss: a script player whose sections are the text's.
    std::function<void(engine::Object&)> WithScript(const std::string& sections) {
        LoadScriptText(BossControllerAi, sections);
        return [](engine::Object& body) { body.AddComponent<TvActionScript>().Setup(BossControllerAi, nullptr); };
    }
    /// Steps until the boss's script player plays the section; false when it does not within the limit.
    bool StepToSection(const std::string& section, int limit = 200) {
        const auto* script = boss->GetComponent<TvActionScript>();
        for (int frame = 0; frame < limit && script->CurrentAction() != section; ++frame) test.Step();
        return script->CurrentAction() == section;
    }
    /// Steps until the encounter has ended; the frames it took.
    int StepToStart(BossActionNormal& controller, int limit = 400) {
        int frames = 0;
        while (!controller.IsStart && frames < limit) {
            test.Step();
            ++frames;
        }
        return frames;
    }
    static std::string CurrentLabel(const BossActionNormal& controller) {
        return controller.CurrentAction ? controller.CurrentAction->label() : "";
    }

    std::shared_ptr<TemporaryBattleBoss> status;
    engine::Object* boss = nullptr;
};

}  // namespace battle_enemy_testing
