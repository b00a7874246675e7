#pragma once
// A web view back-end for desktop runs without a browser service: it fetches each page with a GET
// through the SDK's HTTP layer (with its TLS settings and the view's default headers), reports a 2xx
// answer as a page loaded and anything else as a failed load, and draws nothing.

#include "sdk/core/IWebView.h"

#include <memory>
#include <string>

namespace Tessera::Web {

/// Main thread only. The start of a load is reported at once; its end is posted through the
/// main-thread dispatcher, so it arrives in a later frame and never inside LoadUrl. A load replaced
/// by another, or ended by Dispose, reports nothing more.
class FetchingWebView final : public IWebView {
public:
    FetchingWebView();
    ~FetchingWebView() override;

    bool Visible() override { return visible_; }
    void SetVisible(bool visible) override { visible_ = visible; }
    bool ScaleToFit() override { return scaleToFit_; }
    void SetScaleToFit(bool scaleToFit) override { scaleToFit_ = scaleToFit; }
    /// No history: there is no earlier or later page.
    bool CanGoBack() override { return false; }
    bool CanGoForward() override { return false; }
    void Initialize(IWebViewMessageReceiver& receiver) override { receiver_ = &receiver; }
    void Initialize(IWebViewMessageReceiver& receiver, bool) override { receiver_ = &receiver; }
    void LoadUrl(const std::string& url) override;
    void GoBack() override {}
    void GoForward() override {}
    /// Fetches the last page again.
    void Reload() override;
    void EvaluateJs(const std::string&) override {}
    void SetMargins(int32_t, int32_t, int32_t, int32_t) override {}
    void SetDefaultHeaders(const Headers& headers) override { headers_ = headers; }
    void ClearCache() override {}
    void Dispose() override;

private:
    /// What a fetch's handlers reach; it goes when its load is replaced or the view disposed.
    struct Link {
        IWebViewMessageReceiver* receiver;
    };
    static void PostEnd(const std::weak_ptr<Link>& link, const std::string& url, bool loaded);

    IWebViewMessageReceiver* receiver_ = nullptr;
    Headers headers_;
    std::string url_;
    bool visible_ = false;
    bool scaleToFit_ = false;
    std::shared_ptr<Link> link_;
};

}  // namespace Tessera::Web
