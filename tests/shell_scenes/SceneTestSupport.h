#pragma once
// Shared set-up of the scene tests: a test runtime with the start scene over the packed sample
// bundles, preferences in a scratch folder, and recording stand-ins for the screens not built yet.

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "net/request/RequestPopups.h"
#include "sdk/accounts/Config.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/InputListener.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "shell/scenes/AccountScreens.h"
#include "shell/scenes/LoginProcedure.h"
#include "shell/scenes/MainMenuOverlay.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneStandInView.h"
#include "shell/scenes/StartScene.h"
#include "shell/scenes/Title.h"
#include "support/BundleFixtures.h"
#include "support/FrameBudget.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace scenes_testing {

/// Records what the title and the splash ask of the settings screens; the recovery finds nothing
/// unless it is given a search id to take over.
class RecordingAccountScreens final : public AccountScreens {
public:
    RecordingAccountScreens() { SetAccountScreens(this); }
    ~RecordingAccountScreens() override { SetAccountScreens(nullptr); }
    void Auth() override { steps.push_back("Auth"); }
    void OpenAgreement() override { steps.push_back("OpenAgreement"); }
    void AutoRecovery(std::function<void()> onSuccess, std::function<void()> onCancel) override {
        steps.push_back("AutoRecovery");
        if (!recoveredSearchId) {
            onCancel();
            return;
        }
        Tessera::Accounts::StoredPreferences::SetString(Title::SearchIdKey(), *recoveredSearchId);
        onSuccess();
    }
    std::vector<std::string> steps;
    /// The search id a recovery takes over; none: every recovery is cancelled.
    std::optional<std::string> recoveredSearchId;
};

class RecordingLogin final : public LoginProcedure {
public:
    RecordingLogin() { SetLoginProcedure(this); }
    ~RecordingLogin() override { SetLoginProcedure(nullptr); }
    void Start() override { ++starts; }
    int starts = 0;
};

/// The default overlay, with its calls recorded.
class RecordingMainMenu final : public MainMenuOverlay {
public:
    RecordingMainMenu() { SetMainMenuOverlay(this); }
    ~RecordingMainMenu() override { SetMainMenuOverlay(nullptr); }
    void Appear(engine::Object&) override { steps.push_back("Appear"); }
    void OpenImmediately(engine::Object&) override { steps.push_back("OpenImmediately"); }
    std::vector<std::string> steps;
};

/// Counts request indicators; their views never finish appearing, so nothing is sent.
class HeldIndicators final : public RequestPopups {
public:
    HeldIndicators() { SetRequestPopups(this); }
    ~HeldIndicators() override { SetRequestPopups(nullptr); }
    std::unique_ptr<IndicatorPopup> CreateIndicator() override {
        ++created;
        return std::make_unique<Held>();
    }
    int created = 0;

private:
    struct Held final : IndicatorPopup {
        void Appear(std::function<void()>) override {}
    };
};

/// The start scene on the sample bundles. The manager is built by BuildScenes, so that a test can
/// prepare preferences first.
class SceneTest : public testing::Test {
protected:
    /// Frames a bundle load may take at most: the bundle is read on a worker thread.
    static constexpr int LoadFrames = 30 * 60;

    void SetUp() override {
        const char* folder = std::getenv("CLIENT_SAMPLE_BUNDLES");
        if (!folder) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(folder).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        InputListener::Reset();
        preferences = std::make_unique<engine::Preferences>(scratch.Path() / "prefs");
        ASSERT_TRUE(preferences->Load());
        Tessera::Accounts::Config::UsePreferences(preferences.get());
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterShellControls(test.runtime.Registry());
        RegisterShellViews(test.runtime.Registry());
        RegisterSceneViews(test.runtime.Registry());
        // The battle view lives in a library above the scenes: a ready stand-in takes its name.
        test.runtime.Registry().Add<SceneStandInView>("Battle");
    }
    void TearDown() override {
        Tessera::Accounts::Config::UsePreferences(nullptr);
        Tessera::Accounts::Config::Reset();
        AssetBundleCache::Reset();
        InputListener::Reset();
    }

    Talvane::SceneManager& BuildScenes() {
        manager = &BuildStartScene(test.runtime);
        return *manager;
    }
    /// Steps until the condition holds; false once maxFrames frames and their worth of real time are spent.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames) {
        for (testing_support::FrameBudget budget(maxFrames); budget.Next();) {
            if (condition()) return true;
            test.Step();
            std::this_thread::yield();
        }
        return condition();
    }
    /// From the splash to a title that is ready, taking the caution screen's tap.
    void ReachTitle() {
        BuildScenes();
        ASSERT_TRUE(StepUntil([&] { return manager->ActiveScene() == SceneList::Scene::Title && !manager->Switching(); },
                              LoadFrames));
        test.Step();
    }
    /// Switches and steps until the switch has ended.
    void SwitchTo(SceneList::Scene scene, bool force = false) {
        manager->NextScene(scene, force);
        ASSERT_TRUE(StepUntil([&] { return !manager->Switching(); }, LoadFrames));
    }

    testing_support::ScratchFolder scratch;
    std::unique_ptr<engine::Preferences> preferences;
    RecordingAccountScreens accounts;
    RecordingLogin login;
    Talvane::SceneManager* manager = nullptr;
    // Last, so that the views go while the seams they call are still in place.
    testing_support::TestRuntime test;
};

}  // namespace scenes_testing
