#pragma once
// A web view of FakeNative: logs its calls in the fake's call log and remembers its receiver.

#include "platform/WebViewAdapter.h"

namespace platform {

class FakeNative;

class FakeWebView final : public WebViewAdapter {
public:
    explicit FakeWebView(FakeNative& native) : native_(native) {}
    ~FakeWebView() override;

    /// The scene object it reports to; empty before initialize and after destroy.
    const std::string& ReceiverName() const { return receiver_; }
    const std::string& Url() const { return url_; }
    bool Visible() const { return visible_; }

    void initialize(const std::string& receiverName, bool isCache) override;
    void loadUrl(const std::string& url) override;
    bool canGoBack() override;
    bool canGoForward() override;
    void goBack() override;
    void goForward() override;
    void reload() override;
    void setMargins(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
    void setScaleToFit(bool scaleToFit) override;
    void setVisibility(bool visible) override;
    void evaluateJs(const std::string& js) override;
    void setDefaultHeaders(const NativeMap& headers) override;
    void fireKeyDownEvent(std::int16_t keyCode) override;
    void ClearCache() override;
    void destroy() override;

private:
    FakeNative& native_;
    std::string receiver_;
    std::string url_;
    bool visible_ = false;
};

}  // namespace platform
