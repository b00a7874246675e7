// The views' animations in the assembled client: played by the action-script players it registered,
// from the sample scripts of the built-in content.
#include "ClientRoadFixture.h"

#include "engine/Ref.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptViewPlayers.h"
#include "shell/ViewActionScripts.h"

namespace {

class ViewAnimationsInClientTest : public app_test::ClientRoadFixture {};

TEST_F(ViewAnimationsInClientTest, APopupsInAnimationPlaysItsScriptToTheEndAndTheOutOneStaysWithItsView) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_TRUE(ReachScene(SceneList::Scene::Title));
    // The rest of the test casts what it gets to TvActionScript, which can only work while the
    // client has registered these players and not another implementation.
    ASSERT_NE(dynamic_cast<TvActionScriptViewPlayers*>(&GetViewActionScripts()), nullptr);

    engine::Object& view = app->Runtime().CreateObject("Popup");
    int ended = 0;
    const engine::Ref<engine::Component> in =
        GetViewActionScripts().PlayAndEndDelete("CommonPopupIn", "IN", [&] { ++ended; }, view);
    auto* player = dynamic_cast<TvActionScript*>(in.Get());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetObject().Name(), "CommonPopupIn_IN");
    EXPECT_EQ(player->GetObject().Parent(), app->Runtime().Find("ActionScriptPlayers"));
    EXPECT_EQ(player->SequenceData().size(), 4U) << "the sample script's section";
    EXPECT_EQ(player->SelfObject(), &view);
    app->Step(3);
    EXPECT_EQ(ended, 0) << "its last line is due at 0.15 s";
    // The test goes on as soon as the end callback has run once, and a script that never ends
    // fails here when the wait gives up.
    ASSERT_TRUE(StepUntil([&] { return ended == 1; }, 5));
    // The callback may come before the player's object is gone, so one more frame passes before
    // the reference is checked.
    app->Step();
    EXPECT_FALSE(in) << "the player is gone with its object";

    const engine::Ref<engine::Component> constant = GetViewActionScripts().CreatePlayObject("CommonPopupOut", "OUT", view);
    ASSERT_TRUE(constant);
    app->Step(10);
    EXPECT_TRUE(constant) << "a constant animation stays until its view lets it go";
    // The script has run out and the player still lives, so reaching the end does not by itself
    // remove a player made by CreatePlayObject.
    EXPECT_TRUE(dynamic_cast<TvActionScript*>(constant.Get())->IsEnd());
    // Destruction waits for the next frame, so `constant` can still be read on the line below. The
    // player is what is passed in, yet its whole object is expected to go.
    app->Runtime().Destroy(*constant.Get());
    const engine::Ref<engine::Object> object = constant->GetObject();
    app->Step();
    EXPECT_FALSE(object);
}

}  // namespace
