/*
 * Checks that a trigger area enables an enemy as a target when its collider enters, and does
 * nothing for other colliders, for staying or for leaving. The collider under test reaches the
 * enemies through a registered port, and here that port is a recorder that notes the names it is
 * given. Walkers start far outside and are moved in by setting their position before a step.
 */
#include "script/TvStartCollider.h"

#include "engine/BoxCollider2D.h"
#include "engine/Object.h"
#include "script/BattleEnemyPort.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Objects named like enemies carry enemy colliders; notes the ones made targets.
struct StartColliderEnemies final : BattleEnemyPort {
    bool IsEnemyCollider(const engine::Object& object) const override { return object.Name().starts_with("m"); }
    void EnableTarget(engine::Object& object) override { enabled.push_back(object.Name()); }
    std::vector<std::string> enabled;
};

struct TvStartColliderTest : testing::Test {
    void SetUp() override {
        SetBattleEnemyPort(&enemies);
        auto& area = gate.AddComponent<engine::BoxCollider2D>();
        // The area reaches from -50 to 50 and a walker from 10 below to 10 above its position: at
        // x = 30 it covers 20 to 40 and overlaps, at 500 it does not.
        area.SetSize({100, 100});
        area.SetIsTrigger(true);
        gate.AddComponent<TvStartCollider>();
    }
    // The port is a plain pointer to a member of this fixture, so it must be withdrawn before the
    // fixture goes.
    void TearDown() override { SetBattleEnemyPort(nullptr); }
    engine::Object& Walker(std::string name) {
        engine::Object& walker = test.Create(std::move(name));
        walker.SetLocalPosition({500, 0, 0});
        walker.AddComponent<engine::BoxCollider2D>().SetSize({20, 20});
        return walker;
    }

    StartColliderEnemies enemies;
    testing_support::TestRuntime test;
    engine::Object& gate = test.Create("StartCollider");
};

TEST_F(TvStartColliderTest, AnEnemyColliderEnteringEnablesTheTargetOnce) {
    engine::Object& enemy = Walker("m00001");
    test.Step(2);
    EXPECT_TRUE(enemies.enabled.empty());
    enemy.SetLocalPosition({30, 0, 0});
    test.Step(1);
    EXPECT_EQ(enemies.enabled, std::vector<std::string>{"m00001"});
    test.Step(5);
    EXPECT_EQ(enemies.enabled.size(), 1u) << "staying changes nothing";
}

TEST_F(TvStartColliderTest, OtherCollidersAndLeavingChangeNothing) {
    engine::Object& other = Walker("Rock");
    engine::Object& enemy = Walker("m00002");
    other.SetLocalPosition({0, 0, 0});
    enemy.SetLocalPosition({-20, 0, 0});
    test.Step(1);
    EXPECT_EQ(enemies.enabled, std::vector<std::string>{"m00002"});
    enemy.SetLocalPosition({500, 0, 0});
    other.SetLocalPosition({500, 0, 0});
    test.Step(2);
    EXPECT_EQ(enemies.enabled, std::vector<std::string>{"m00002"});
}

TEST_F(TvStartColliderTest, WithoutTheEnemiesRegisteredNoColliderIsAnEnemys) {
    // SetUp has registered the recorder, so it is withdrawn before anything enters, and the entry
    // has to run through with a null port.
    SetBattleEnemyPort(nullptr);
    Walker("m00003").SetLocalPosition({0, 0, 0});
    test.Step(1);
    EXPECT_TRUE(enemies.enabled.empty());
}

}  // namespace
