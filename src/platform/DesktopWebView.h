#pragma once
// The desktop's web view: there is no browser to embed, so every page load reports a failure to the
// receiver (start, then failure, by engine message), and the game shows its error in place of the page.

#include "platform/WebViewAdapter.h"

namespace engine {
class MessageRouter;
}

namespace platform {

class DesktopWebView final : public WebViewAdapter {
public:
    /// The router must outlive the web view.
    explicit DesktopWebView(engine::MessageRouter& router) : router_(router) {}

    void initialize(const std::string& receiverName, bool isCache) override;
    void loadUrl(const std::string& url) override;
    bool canGoBack() override { return false; }
    bool canGoForward() override { return false; }
    void goBack() override {}
    void goForward() override {}
    void reload() override;
    void setMargins(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void setScaleToFit(bool) override {}
    void setVisibility(bool) override {}
    void evaluateJs(const std::string&) override {}
    void setDefaultHeaders(const NativeMap&) override {}
    void fireKeyDownEvent(std::int16_t) override {}
    void ClearCache() override {}
    void destroy() override;

private:
    engine::MessageRouter& router_;
    std::string receiver_;
    std::string url_;
};

}  // namespace platform
