#pragma once
// The desktop web view back-end: a full-screen overlay with the picture a browser service process
// renders (WebViewRawImageWin32), which takes the pointer presses for the page.

#include "engine/Ref.h"
#include "sdk/core/IWebView.h"

namespace engine {
class Object;
}

namespace Tessera::Web {

struct BrowserServiceSettings;
class WebViewRawImageWin32;

class WebViewWin32 final : public IWebView {
public:
    static constexpr const char* CanvasName = "WebViewCanvasForWin32";
    static constexpr const char* ImageName = "WebViewRawImageForWin32";
    static constexpr int32_t SortingOrder = 32767;

    /// Makes every later web view of the process a desktop one with this browser service, and
    /// routes the web view configuration to ConfigWin32. Without a configured service nothing changes.
    static void UseBrowserService(const BrowserServiceSettings& settings);

    ~WebViewWin32() override;

    bool Visible() override { return visible_; }
    void SetVisible(bool visible) override;
    bool ScaleToFit() override { return scaleToFit_; }
    void SetScaleToFit(bool scaleToFit) override;
    bool CanGoBack() override;
    bool CanGoForward() override;
    /// With the disk cache.
    void Initialize(IWebViewMessageReceiver& receiver) override { Initialize(receiver, true); }
    void Initialize(IWebViewMessageReceiver& receiver, bool isCache) override;
    void LoadUrl(const std::string& url) override;
    void GoBack() override;
    void GoForward() override;
    void Reload() override;
    void EvaluateJs(const std::string& js) override;
    void SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void SetDefaultHeaders(const Headers& headers) override;
    void ClearCache() override;
    void Dispose() override;

    /// The picture, while initialised and not disposed.
    WebViewRawImageWin32* Image() const { return webViewRawImage_.Get(); }

private:
    engine::Ref<engine::Object> webviewCanvas_;
    bool visible_ = true;
    engine::Ref<WebViewRawImageWin32> webViewRawImage_;
    bool scaleToFit_ = false;
};

}  // namespace Tessera::Web
