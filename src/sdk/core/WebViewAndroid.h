#pragma once
// The Android web view back-end: every operation is one call on the native part's WebViewAdapter.

#include "sdk/core/IWebView.h"

#include <cstdint>
#include <memory>

namespace platform {
class WebViewAdapter;
}

namespace Tessera::Web {

class WebViewAndroid final : public IWebView {
public:
    static constexpr const char* WebViewClass = "com.orvik.tessera.web.WebViewAdapter";

    /// Makes the native web view (NativeBridge::Get; InvalidOperationException without a native part).
    WebViewAndroid();
    /// Disposes first when that was not done.
    ~WebViewAndroid() override;
    WebViewAndroid(const WebViewAndroid&) = delete;
    WebViewAndroid& operator=(const WebViewAndroid&) = delete;

    /// The last value written, whatever the native view shows.
    bool Visible() override { return visible_; }
    void SetVisible(bool visible) override;
    bool ScaleToFit() override { return scaleToFit_; }
    void SetScaleToFit(bool scaleToFit) override;
    /// Asked of the native view each time.
    bool CanGoBack() override;
    bool CanGoForward() override;
    /// The receiver must be a component (ArgumentException otherwise, before any native call).
    /// Without isCache: no disk cache. Registers with the key dispatcher.
    void Initialize(IWebViewMessageReceiver& receiver) override { Initialize(receiver, false); }
    void Initialize(IWebViewMessageReceiver& receiver, bool isCache) override;
    void LoadUrl(const std::string& url) override;
    void GoBack() override;
    void GoForward() override;
    void Reload() override;
    void EvaluateJs(const std::string& js) override;
    void SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void SetDefaultHeaders(const Headers& headers) override;
    void FireKeyDownEvent(int16_t keyCode);
    void ClearCache() override;
    /// Destroys the native view and unregisters; every later operation does nothing.
    void Dispose() override;

private:
    std::unique_ptr<platform::WebViewAdapter> instance_;
    bool visible_ = false;
    bool scaleToFit_ = false;
};

}  // namespace Tessera::Web
