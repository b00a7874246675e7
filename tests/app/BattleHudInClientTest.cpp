// The battle HUD as the assembled client registers it: the action-script player's damage lines reach
// damage number receivers, and the battle scene's templates can name the receiver and its tuning.
#include "ClientRoadFixture.h"

#include "battle/hud/BattleDamagePopUp.h"
#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "script/BattleHudPort.h"

#include <gtest/gtest.h>

namespace {

using BattleHudInClientTest = app_test::ClientRoadFixture;

TEST_F(BattleHudInClientTest, TheScriptsDamageLinesGetReceiversUntilTheClientStops) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    engine::Runtime& runtime = app->Runtime();
    EXPECT_TRUE(runtime.Registry().Has("BattleDamagePopUp"));
    EXPECT_TRUE(runtime.Registry().Has("BattleDamagePopUpParam"));
    engine::Object& line = runtime.CreateObject("total");
    GetBattleHudPort().AddDamagePopUp(line);
    auto* receiver = line.GetComponent<BattleDamagePopUp>();
    ASSERT_NE(receiver, nullptr);
    GetBattleHudPort().SetDamageOffset(line, {3, 4, 0});
    EXPECT_EQ(receiver->DamageOffset(), (engine::Vector3{3, 4, 0}));
    GetBattleHudPort().Miss(line);
    EXPECT_EQ(receiver->QueuedDamages(), 1u);
    runtime.DestroyImmediate(line);
    StopClient();

    engine::ManualClock stopped;
    engine::Runtime alone(stopped, engine::NullRenderer::Instance());
    engine::Object& other = alone.CreateObject("total");
    GetBattleHudPort().AddDamagePopUp(other);
    EXPECT_EQ(other.GetComponent<BattleDamagePopUp>(), nullptr) << "the client takes its HUD back";
}

}  // namespace
