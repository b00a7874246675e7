// The tutorial's script commands as the assembled client registers them: the battle tutorial adds its
// command set by name, and the screens' taps release the scene's tutorial wait.
#include "ClientRoadFixture.h"

#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "settings/tutorial/TutorialActionScript.h"
#include "shell/TutorialWait.h"

#include <gtest/gtest.h>

namespace {

using TutorialInClientTest = app_test::ClientRoadFixture;

TEST_F(TutorialInClientTest, TheCommandSetIsMadeByNameAndTheWaitReachesItUntilTheClientStops) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    engine::Runtime& runtime = app->Runtime();
    engine::Object& player = runtime.CreateObject("Tutorial_Battle");
    auto made = runtime.Registry().Create("TutorialActionScript");
    ASSERT_NE(made, nullptr);
    auto& script = static_cast<TutorialActionScript&>(player.AddComponent(std::move(made)));
    script.TutorialWait = true;
    GetTutorialWait().Release();
    EXPECT_FALSE(script.TutorialWait);
    script.TutorialWait = true;
    GetTutorialWait().PauseEnd();
    EXPECT_FALSE(script.TutorialWait);
    StopClient();

    engine::ManualClock stopped;
    engine::Runtime alone(stopped, engine::NullRenderer::Instance());
    auto& other = alone.CreateObject("Tutorial_Battle").AddComponent<TutorialActionScript>();
    other.TutorialWait = true;
    GetTutorialWait().Release();
    EXPECT_TRUE(other.TutorialWait) << "the client takes its wait back";
}

}  // namespace
