/*
 * Builds a canvas object with one image child and forwards the web view calls to that image.
 * Initialize creates the pair and Dispose takes it down; a forwarded call made while no image
 * exists does nothing, and the history queries then answer false. Visibility and scale-to-fit are
 * also kept here, so they can be set before Initialize and carry over to a new image, whereas a
 * URL, script, margin or header given without an image is lost.
 */
#include "sdk/core/WebViewWin32.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "sdk/core/Config.h"
#include "sdk/core/ConfigWin32.h"
#include "sdk/core/WebView.h"
#include "sdk/core/WebViewRawImageWin32.h"

#include <cassert>

namespace Tessera::Web {

void WebViewWin32::UseBrowserService(const BrowserServiceSettings& settings) {
    if (!settings.Configured()) return;
    WebViewRawImageWin32::Shared().settings = settings;
    Config::SetPlatformConfig(&ConfigWin32::Instance());
    // The factory only constructs the back-end; it has no canvas until Initialize is called on it.
    WebView::SetBackEndFactory([] { return std::make_unique<WebViewWin32>(); });
}

WebViewWin32::~WebViewWin32() { Dispose(); }

void WebViewWin32::Initialize(IWebViewMessageReceiver& receiver, bool isCache) {
    engine::Runtime* runtime = engine::Runtime::Current();
    assert(runtime && "WebViewWin32: no runtime");
    // A repeated Initialize replaces the picture. Without this the old canvas would stay in the
    // runtime with no reference left here to destroy it.
    Dispose();
    engine::Object& canvasObject = runtime->CreateObject(CanvasName);
    canvasObject.AddComponent<engine::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(SortingOrder);
    canvasObject.AddComponent<engine::CanvasScaler>();
    webviewCanvas_ = canvasObject;

    engine::Object& imageObject = canvasObject.CreateChild(ImageName);
    auto& rect = imageObject.AddComponent<engine::RectTransform>();
    auto& image = imageObject.AddComponent<WebViewRawImageWin32>();
    image.Initialize(receiver, isCache);
    image.SetScaleToFit(scaleToFit_);
    // Anchors at opposite corners with a zero size delta make the image fill the canvas, so
    // margins set on an earlier image must be set again.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    webViewRawImage_ = image;
    // Applies a SetVisible made before Initialize, when there was no image to switch.
    imageObject.SetActive(visible_);
}

void WebViewWin32::SetVisible(bool visible) {
    visible_ = visible;
    if (auto* image = Image()) image->GetObject().SetActive(visible);
}

void WebViewWin32::SetScaleToFit(bool scaleToFit) {
    scaleToFit_ = scaleToFit;
    if (auto* image = Image()) image->SetScaleToFit(scaleToFit);
}

bool WebViewWin32::CanGoBack() { return Image() && Image()->CanGoBack(); }
bool WebViewWin32::CanGoForward() { return Image() && Image()->CanGoForward(); }

void WebViewWin32::LoadUrl(const std::string& url) {
    if (auto* image = Image()) image->LoadUrl(url);
}
void WebViewWin32::GoBack() {
    if (auto* image = Image()) image->SendGoBack();
}
void WebViewWin32::GoForward() {
    if (auto* image = Image()) image->SendGoForward();
}
void WebViewWin32::Reload() {
    if (auto* image = Image()) image->SendReloadPage();
}
void WebViewWin32::EvaluateJs(const std::string& js) {
    if (auto* image = Image()) image->SendEvaluateJs(js);
}

void WebViewWin32::SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    auto* image = Image();
    if (!image) return;
    // Lower-left offset (left, bottom), upper-right offset (-right, -top), in canvas units.
    auto* rect = image->GetObject().GetComponent<engine::RectTransform>();
    const engine::Vector2 offsetMin{static_cast<float>(left), static_cast<float>(bottom)};
    const engine::Vector2 offsetMax{static_cast<float>(-right), static_cast<float>(-top)};
    // The anchors span the canvas, so the size is relative to it and turns negative for positive
    // margins. Left 10, top 20, right 30, bottom 40 give offsets (10, 40) and (-30, -20) and size
    // (-40, -60); a pivot of (0.5, 0.5) puts the anchored position at (-10, 10).
    const engine::Vector2 size = offsetMax - offsetMin;
    const engine::Vector2 pivot = rect->Pivot();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({offsetMin.x + size.x * pivot.x, offsetMin.y + size.y * pivot.y});
}

void WebViewWin32::SetDefaultHeaders(const Headers& headers) {
    if (auto* image = Image()) image->SetDefaultHeaders(headers);
}

void WebViewWin32::ClearCache() { engine::Log(engine::LogLevel::Warning, "It is not supported on your platform."); }

// Detaches the image before destroying the canvas, so the receiver gets no further reports during
// teardown. Both references end up null, which makes a second call, such as the destructor's, do
// nothing.
void WebViewWin32::Dispose() {
    if (auto* image = Image()) image->Detach();
    if (engine::Object* canvas = webviewCanvas_.Get()) canvas->GetRuntime().Destroy(*canvas);
    webviewCanvas_ = nullptr;
    webViewRawImage_ = nullptr;
}

}  // namespace Tessera::Web
