// Jumps as the assembled client registers its battle field: the script engine's jump lands where it
// was aimed, with its callback, and the field answers whether one is running.
#include "ClientRoadFixture.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/BattleFieldPort.h"

namespace {

class JumpsInClientTest : public app_test::ClientRoadFixture {};

TEST_F(JumpsInClientTest, TheRegisteredFieldJumpsAnObjectToItsTarget) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    engine::Runtime& runtime = app->Runtime();
    engine::Object& jumper = runtime.CreateObject("c00001");
    int landings = 0;
    GetBattleFieldPort().StartJump(jumper, {300, 0, 0}, BattleFieldPort::PcPanelToEnemySpeed, true, [&] { ++landings; });
    EXPECT_TRUE(GetBattleFieldPort().HasJumpMove(jumper));
    for (int frame = 0; frame < 60 && GetBattleFieldPort().HasJumpMove(jumper); ++frame) app->Step();
    EXPECT_FALSE(GetBattleFieldPort().HasJumpMove(jumper));
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(jumper.Position(), (engine::Vector3{300, 0, 0}));
    StopClient();
}

}  // namespace
