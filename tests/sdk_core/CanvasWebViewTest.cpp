#include "sdk/core/CanvasWebView.h"

#include "NativeFixture.h"
#include "RecordingWebView.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "sdk/core/WebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tessera::Web;

struct CanvasWebViewTest : sdk_core_test::NativeFixture {
    std::shared_ptr<sdk_core_test::RecordingWebView::Log> log = std::make_shared<sdk_core_test::RecordingWebView::Log>();
    engine::Object* object = nullptr;

    /// The margins last given to the back-end, or empty text when none were.
    std::string Margins() const {
        for (auto it = log->rbegin(); it != log->rend(); ++it)
            if (it->starts_with("margins ")) return it->substr(8);
        return {};
    }

    void SetUp() override {
        NativeFixture::SetUp();
        WebView::SetBackEndFactory([this] { return std::make_unique<sdk_core_test::RecordingWebView>(log); });
        runtime.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1080, 1920);
        object = &runtime.Create("Web");
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<WebView>();
    }
    void TearDown() override {
        WebView::SetBackEndFactory(nullptr);
        NativeFixture::TearDown();
    }
};

struct AnchorCase {
    engine::Vector2 min, max;
    const char* margins;
};

class CanvasWebViewAnchorTest : public CanvasWebViewTest, public testing::WithParamInterface<AnchorCase> {};

TEST_P(CanvasWebViewAnchorTest, AnchorsBecomeScreenPixelMargins) {
    object->AddComponent<CanvasWebView>().Initialize(GetParam().min, GetParam().max);
    EXPECT_EQ(Margins(), GetParam().margins);
}

INSTANTIATE_TEST_SUITE_P(Anchors, CanvasWebViewAnchorTest, testing::Values(
    AnchorCase{{0.1f, 0.2f}, {0.9f, 0.8f}, "108 384 108 384"},
    AnchorCase{{0, 0}, {1, 1}, "0 0 0 0"}));

TEST_F(CanvasWebViewTest, DoesNothingUntilInitializedWhenNotInitializingOnStart) {
    CanvasWebView& canvas = object->AddComponent<CanvasWebView>();
    runtime.Step();
    canvas.SetMargins(1, 1, 1, 1);
    EXPECT_EQ(Margins(), "");
    EXPECT_FALSE(object->GetComponent<WebView>()->IsInitialized());
}

TEST_F(CanvasWebViewTest, InitializeOnStartCoversTheFullScreen) {
    object->AddComponent<CanvasWebView>().SetInitializeOnStart(true);
    runtime.Step();
    EXPECT_EQ(Margins(), "0 0 0 0");
}

TEST_F(CanvasWebViewTest, AutoResizingOffStopsUpdatesAndOnAgainUpdatesAtOnce) {
    CanvasWebView& canvas = object->AddComponent<CanvasWebView>().Initialize({0.1f, 0.2f}, {0.9f, 0.8f});
    auto* rect = object->GetComponent<engine::RectTransform>();
    canvas.SetAutoResizing(false);
    rect->SetAnchors({0, 0}, {0.5f, 0.5f});
    rect->SetSizeDelta({2, 2});
    EXPECT_EQ(Margins(), "108 384 108 384");
    canvas.SetAutoResizing(true);
    EXPECT_EQ(Margins(), "0 960 540 0");
}

}  // namespace
