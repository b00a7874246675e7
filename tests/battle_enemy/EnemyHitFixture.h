#pragma once
// An ordinary enemy built by hand for the hit and death tests: a body whose motions and colours the test
// sees, its record, status link, data and actor, the children "Body"/"Image" and "damage", on a runtime
// stepped by hand at 30 frames a second.

#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyData.h"
#include "battle/hud/BattleDamagePopUp.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterStatus.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryData.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace enemy_hit_testing {

/// Keeps its motion and additive colour; knows the motions of the sample monsters.
class EnemyHitBody final : public CharacterBodyBehaviour {
public:
    void SetMotion(const std::string& motionName, float /*startTime*/) override {
        motion = motionName;
        motions.push_back(motionName);
    }
    std::string getMotionName() const override { return motion; }
    std::vector<std::string> GetMotionNames() const override { return {"wait", "step", "walk", "atk", "dmg"}; }
    void SetMaterialAddiveColor(engine::Color color) override { addive = color; }
    engine::Color GetMaterialAddiveColor() const override { return addive; }

    std::string motion = "walk";
    std::vector<std::string> motions;
    engine::Color addive = engine::Color::Clear();
};

/// A monster row of that HP and prism value.
inline std::shared_ptr<TemporaryBattleMonster> EnemyHitRecord(int32_t hp = 100, int32_t prism = 10) {
    const TemporaryMonsterBase row(7, 1, "m1", 0, "m00001", 1, "", hp, 10, 0, 100, 0, 1, 2, prism, 0, 0, 0, 0);
    return std::make_shared<TemporaryBattleMonster>(row);
}

struct EnemyHitFixture : testing::Test {
    void SetUp() override {
        TimeUtil::Reset();
        TemporaryData::Reset();
    }
    void TearDown() override {
        TimeUtil::Reset();
        TemporaryData::Reset();
    }

    /// The enemy with every child its content carries unless told otherwise.
    engine::Object& AddEnemy(bool withChildren = true) {
        engine::Object& object = test.Create("Enemy");
        enemy = &object;
        body = &object.AddComponent<EnemyHitBody>();
        data = &object.AddComponent<EnemyData>();
        data->Data = record;
        status = &object.AddComponent<CharacterStatus>();
        status->AttachReferenceDataObject(record);
        action = &object.AddComponent<EnemyActionNormal>();
        if (withChildren) {
            engine::Object& bodyChild = test.Create("Body", &object);
            bodyChild.SetLocalPosition({0, 0, 0});
            auto& rect = test.Create("Image", &bodyChild).AddComponent<engine::RectTransform>();
            rect.SetSizeDelta({120, 80});
            popUp = &test.Create("damage", &object).AddComponent<BattleDamagePopUp>();
        }
        return object;
    }
    static DamageData EnemyHitOf(int32_t damage, int32_t prismDropProb = 100, bool stuns = false) {
        DamageData hit;
        hit.Damage = damage;
        hit.PrismDropProb = prismDropProb;
        hit.IsPiyori = stuns;
        hit.AttackerIsPc = true;
        return hit;
    }

    testing_support::TestRuntime test;
    std::shared_ptr<TemporaryBattleMonster> record = EnemyHitRecord();
    engine::Object* enemy = nullptr;
    EnemyHitBody* body = nullptr;
    EnemyData* data = nullptr;
    CharacterStatus* status = nullptr;
    EnemyActionNormal* action = nullptr;
    BattleDamagePopUp* popUp = nullptr;
};

}  // namespace enemy_hit_testing
