#pragma once
// A web view back-end that accepts every call, shows nothing and never reports a page event.

#include "sdk/core/IWebView.h"

namespace Tessera::Web {

class WebViewStub final : public IWebView {
public:
    bool Visible() override { return visible_; }
    void SetVisible(bool visible) override { visible_ = visible; }
    bool ScaleToFit() override { return scaleToFit_; }
    void SetScaleToFit(bool scaleToFit) override { scaleToFit_ = scaleToFit; }
    /// Throw NotImplementedException: the stub has no history.
    bool CanGoBack() override;
    bool CanGoForward() override;
    void Initialize(IWebViewMessageReceiver&) override {}
    void Initialize(IWebViewMessageReceiver&, bool) override {}
    void LoadUrl(const std::string&) override {}
    void GoBack() override {}
    void GoForward() override {}
    void Reload() override {}
    void EvaluateJs(const std::string&) override {}
    void SetMargins(int32_t, int32_t, int32_t, int32_t) override {}
    void SetDefaultHeaders(const Headers&) override {}
    void ClearCache() override {}
    void Dispose() override {}

private:
    bool visible_ = false;
    bool scaleToFit_ = false;
};

}  // namespace Tessera::Web
