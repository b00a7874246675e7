#pragma once
// The start scene on the packed sample bundles with the tutorial's views registered, a scripted
// tutorial progress, and switches to the home, battle and tutorial scenes (stand-ins where the
// screens live above the scenes).

#include "battle/flow/PauseManager.h"
#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/InputServices.h"
#include "scenario/ScenarioComponents.h"
#include "settings/tutorial/TutorialComponents.h"
#include "shell/InputListener.h"
#include "shell/ShellControls.h"
#include "shell/TutorialSteps.h"
#include "shell/ViewTypes.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneStandInView.h"
#include "shell/scenes/StartScene.h"
#include "shell_scenes/SceneTestSupport.h"
#include "state/session/TemporaryData.h"
#include "support/FrameBudget.h"
#include "support/PointerScript.h"
#include "support/TestRuntime.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace tutorial_testing {

/// The progress as a test sets it: one pending step; a played step is recorded and, unless held, its
/// end action runs at once and the step named next becomes the pending one.
class ScriptedTutorialSteps final : public TutorialSteps {
public:
    ScriptedTutorialSteps() { SetTutorialSteps(this); }
    ~ScriptedTutorialSteps() override { SetTutorialSteps(nullptr); }
    bool IsPlayTutorial(TutorialType type) const override { return pending && *pending == type; }
    void PlayTutorial(TutorialType type, Action endAction, Action) override {
        played.push_back(type);
        pending = next;
        if (endAction) endAction();
    }
    std::optional<TutorialType> pending;
    std::optional<TutorialType> next;
    std::vector<TutorialType> played;
};

class TutorialScreensTest : public testing::Test {
protected:
    static constexpr int LoadFrames = 30 * 60;

    void SetUp() override {
        const char* folder = std::getenv("CLIENT_SAMPLE_BUNDLES");
        if (!folder) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(folder).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        InputListener::Reset();
        TemporaryData::Reset();
        engine::ComponentRegistry& registry = test.runtime.Registry();
        engine::RegisterEngineComponents(registry);
        RegisterShellControls(registry);
        RegisterShellViews(registry);
        RegisterSceneViews(registry);
        RegisterUiViews(registry);
        RegisterScenarioComponents(registry);
        RegisterTutorialComponents(registry);
        registry.Add<SceneStandInView>("Battle");
        test.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1136, 640);
        manager = &BuildStartScene(test.runtime);
    }
    void TearDown() override {
        PauseManager::ClearAll();
        AssetBundleCache::Reset();
        InputListener::Reset();
        TemporaryData::Reset();
    }

    /// Steps until the condition holds; false once maxFrames frames and their worth of real time are spent.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = LoadFrames) {
        for (testing_support::FrameBudget budget(maxFrames); budget.Next();) {
            if (condition()) return true;
            test.Step();
            std::this_thread::yield();
        }
        return condition();
    }
    /// Switches and steps until the switch has ended.
    bool SwitchTo(SceneList::Scene scene) {
        manager->NextScene(scene);
        return StepUntil([&] { return manager->ActiveScene() == scene && !manager->Switching(); });
    }
    engine::Object& PopupRoot() { return *test.runtime.Find("SystemCanvas/PopupRoot"); }

    ScriptedTutorialSteps steps;
    scenes_testing::HeldIndicators indicators;
    Talvane::SceneManager* manager = nullptr;
    // Last, so that the views go while the seams they call are still in place.
    testing_support::TestRuntime test;
    testing_support::PointerScript pointer{test};
};

}  // namespace tutorial_testing
