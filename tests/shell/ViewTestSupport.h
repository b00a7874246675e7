#pragma once
// Shared set-up of the view tests: a test runtime with the base scene on a screen of the design size,
// the engine's and the shell's component types, the bundle cache over the packed sample bundles and a
// frame-counting script player.

#include "content/AssetBundleCache.h"
#include "content/IAssetBundleBorrowable.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/InputServices.h"
#include "shell/BaseScene.h"
#include "shell/InputListener.h"
#include "shell/PopupSurroundings.h"
#include "shell/SystemMessages.h"
#include "shell/TutorialWait.h"
#include "shell/ShellControls.h"
#include "shell/ViewActionScripts.h"
#include "shell/ViewTypes.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace shell_testing {

/// Restores every shell seam default and empties the bundle cache when it goes, after the runtime
/// that used them.
struct SeamReset {
    ~SeamReset() {
        AssetBundleCache::Reset();
        SetViewActionScripts(nullptr);
        SetPopupSurroundings(nullptr);
        SetSystemMessages(nullptr);
        SetTutorialWait(nullptr);
        InputListener::Reset();
    }
};

/// Sections last SectionFrames frames unless a test builds its own player.
class ViewTest : public testing::Test {
protected:
    static constexpr int SectionFrames = 3;

    void SetUp() override {
        const char* folder = std::getenv("CLIENT_SAMPLE_BUNDLES");
        if (!folder) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        // The built-in folder holds the packed bundles in "BuildInAndroid".
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(folder).parent_path()));
        SetViewActionScripts(&scripts);
        InputListener::Reset();
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterShellControls(test.runtime.Registry());
        RegisterShellViews(test.runtime.Registry());
        // A screen of the design size: canvas units are screen pixels.
        test.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1136, 640);
        BuildBaseScene(test.runtime);
    }

    engine::Object& PopupRoot() { return *test.runtime.Find("SystemCanvas/PopupRoot"); }
    engine::Object& ErrorPopupRoot() { return *test.runtime.Find("SystemCanvas/ErrorPopupRoot"); }
    /// Whether the cache records the borrower as a borrower of the bundle.
    static bool Borrows(const std::string& bundlePath, const IAssetBundleBorrowable& borrower) {
        const auto& records = AssetBundleCache::BorrowerList();
        return std::find(records.begin(), records.end(), AssetBundleBorrowerInfo{&borrower, bundlePath}) != records.end();
    }
    /// The names of the active children, in order.
    static std::vector<std::string> ActiveChildren(const engine::Object& parent) {
        std::vector<std::string> names;
        for (const engine::Object* child : parent.Children())
            if (child->ActiveSelf()) names.push_back(child->Name());
        return names;
    }

private:
    SeamReset reset_;

protected:
    ViewActionScripts scripts{SectionFrames};
    // Last, so that the views go while the seams they call are still in place.
    testing_support::TestRuntime test;
};

}  // namespace shell_testing
