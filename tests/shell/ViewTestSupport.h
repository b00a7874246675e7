#pragma once
// Shared set-up of the view tests: a test runtime with the base scene, the engine's and the shell's
// component types, the packed sample bundles as the bundle cache and a frame-counting script player.

#include "engine/Bundle.h"
#include "engine/EngineComponents.h"
#include "engine/ViewTemplate.h"
#include "shell/BaseScene.h"
#include "shell/InputListener.h"
#include "shell/PopupSurroundings.h"
#include "shell/SoundEffects.h"
#include "shell/SystemMessages.h"
#include "shell/TutorialWait.h"
#include "shell/ShellControls.h"
#include "shell/ViewActionScripts.h"
#include "shell/ViewBundles.h"
#include "shell/ViewTypes.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace shell_testing {

/// Bundles from CLIENT_SAMPLE_BUNDLES, by their content path ("Download/UiParts/Pack_Badge").
class SampleViewBundles final : public ViewBundles {
public:
    explicit SampleViewBundles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    engine::Result<std::shared_ptr<engine::ViewTemplate>> LoadTemplate(const std::string& bundlePath,
                                                                      const std::string& templatePath) override {
        auto& bundle = bundles_[bundlePath];
        if (!bundle) {
            const std::string relative = bundlePath.starts_with("Download/") ? bundlePath.substr(9) : bundlePath;
            auto opened = engine::Bundle::FromFile(folder_ / (relative + ".assetbundle"));
            if (!opened) return engine::Fail(opened.Error());
            bundle = opened.Value();
        }
        auto view = bundle->Load<engine::ViewTemplate>(templatePath);
        if (!view) return engine::Fail(bundlePath + " has no " + templatePath);
        return view;
    }
    void Lend(const std::string& bundlePath, const IAssetBundleBorrowable& borrower) override {
        borrows_.emplace_back(bundlePath, &borrower);
    }
    void CollectAssetBundle(const IAssetBundleBorrowable& borrower) override {
        std::erase_if(borrows_, [&](const auto& borrow) { return borrow.second == &borrower; });
    }

    bool Borrows(const std::string& bundlePath, const IAssetBundleBorrowable& borrower) const {
        return std::find(borrows_.begin(), borrows_.end(), std::pair{bundlePath, &borrower}) != borrows_.end();
    }
    std::size_t BorrowCount() const { return borrows_.size(); }

private:
    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<engine::Bundle>> bundles_;
    std::vector<std::pair<std::string, const IAssetBundleBorrowable*>> borrows_;
};

/// Restores every shell seam default when it goes, after the runtime that used them.
struct SeamReset {
    ~SeamReset() {
        SetViewBundles(nullptr);
        SetViewActionScripts(nullptr);
        SetPopupSurroundings(nullptr);
        SetSystemMessages(nullptr);
        SetTutorialWait(nullptr);
        SetSoundEffects(nullptr);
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
        bundles_ = std::make_unique<SampleViewBundles>(folder);
        SetViewBundles(bundles_.get());
        SetViewActionScripts(&scripts);
        InputListener::Reset();
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterShellControls(test.runtime.Registry());
        RegisterShellViews(test.runtime.Registry());
        BuildBaseScene(test.runtime);
    }

    engine::Object& PopupRoot() { return *test.runtime.Find("SystemCanvas/PopupRoot"); }
    engine::Object& ErrorPopupRoot() { return *test.runtime.Find("SystemCanvas/ErrorPopupRoot"); }
    SampleViewBundles& Bundles() { return *bundles_; }
    /// The names of the active children, in order.
    static std::vector<std::string> ActiveChildren(const engine::Object& parent) {
        std::vector<std::string> names;
        for (const engine::Object* child : parent.Children())
            if (child->ActiveSelf()) names.push_back(child->Name());
        return names;
    }

private:
    SeamReset reset_;
    std::unique_ptr<SampleViewBundles> bundles_;

protected:
    ViewActionScripts scripts{SectionFrames};
    // Last, so that the views go while the seams they call are still in place.
    testing_support::TestRuntime test;
};

}  // namespace shell_testing
