#pragma once
// Enemies made by the registry on the hand-built field with the party on its panels: their walk, stop
// lines, attack waits and attacks stepped frame by frame at the fixture's 20 frames a second.

#include "EnemyFieldFixture.h"

#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyData.h"
#include "battle/flow/ScrollBgManager.h"
#include "battle/rules/BattleRandom.h"
#include "engine/Random.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <vector>

namespace battle_enemy_testing {

struct EnemyActionWalkFixture : EnemyFieldFixture {
    void SetUp() override {
        EnemyFieldFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        TemporaryMonsterBase row = Row(1, "m00001", 100);
        row.attack = 10;
        TemporaryData::BattleData().monsterBaseList = {row};
        BattleRandom::Use(&seeded);
        StartParty();
    }
    void TearDown() override {
        BattleRandom::Reset();
        EnemyFieldFixture::TearDown();
    }

    /// A released enemy at local x on the lane, walking at speed units a second (30 frames), attacking
    /// with the interval.
    engine::Object& Walker(float x, int lane, float speed = -150, float interval = 0.5f) {
        engine::Object* body = registry->CreateEnemyAtLine(1, lane, static_cast<int32_t>(x), speed, false);
        EXPECT_NE(body, nullptr);
        body->SetLocalPosition({x, body->LocalPosition().y, 0});
        auto& action = *body->GetComponent<EnemyActionNormal>();
        action.FirstWait = false;
        action.m_AttackInterval = interval;
        body->GetComponent<EnemyData>()->IsAttack = true;
        return *body;
    }
    static EnemyActionNormal& Action(engine::Object& enemy) { return *enemy.GetComponent<EnemyActionNormal>(); }
    static TemporaryBattleMonster& Status(engine::Object& enemy) { return *enemy.GetComponent<EnemyData>()->Data; }
    /// The ground moving at speed units a second.
    void Ground(float speed) {
        test.Create("ScrollBgManager").AddComponent<ScrollBgManager>();
        ScrollBgManager::SetGroundScrollSpeed(speed);
    }
    /// Steps the frames; answers how many objects appeared under the pop-up root meanwhile.
    int StepCountingEffects(int frames) {
        int appeared = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const std::size_t before = popupRoot->ChildCount();
            test.Step();
            if (popupRoot->ChildCount() > before) appeared += static_cast<int>(popupRoot->ChildCount() - before);
        }
        return appeared;
    }

    engine::Random seeded{650};
};

}  // namespace battle_enemy_testing
