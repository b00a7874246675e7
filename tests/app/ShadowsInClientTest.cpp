// The character shadows as the assembled client registers its battle field: a shadow given to a
// character follows it, keeping a boss's first height, until the client takes its field back.
#include "ClientRoadFixture.h"

#include "battle/flow/BattleField.h"
#include "battle/flow/ShadowBehaviour.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/BattleFieldPort.h"

namespace {

class ShadowsInClientTest : public app_test::ClientRoadFixture {};

TEST_F(ShadowsInClientTest, TheRegisteredFieldMakesShadowsFollowTheirCharacters) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    engine::Runtime& runtime = app->Runtime();
    engine::Object& boss = runtime.CreateObject("b50001");
    engine::Object& shadow = runtime.CreateObject("Shadow");
    GetBattleFieldPort().FollowWithShadow(shadow, boss, true);
    GetBattleFieldPort().SetShadowOffset(shadow, {0, 25, 0});
    ASSERT_NE(shadow.GetComponent<ShadowBehaviour>(), nullptr);
    boss.SetPosition({40, 70, 0});
    app->Step();
    boss.SetPosition({90, 300, 0});
    app->Step();
    EXPECT_EQ(shadow.Position(), (engine::Vector3{90, 95, 0}));
    StopClient();
    EXPECT_EQ(dynamic_cast<BattleField*>(&GetBattleFieldPort()), nullptr);
}

}  // namespace
