#include "platform/FakeWebView.h"

#include "platform/FakeNative.h"

namespace platform {
FakeWebView::~FakeWebView() { native_.Forget(this); }

void FakeWebView::initialize(const std::string& receiverName, bool isCache) {
    native_.Record("initialize", {receiverName, FakeNative::Text(isCache)});
    receiver_ = receiverName;
}

void FakeWebView::loadUrl(const std::string& url) {
    native_.Record("loadUrl", {url});
    url_ = url;
}

bool FakeWebView::canGoBack() {
    native_.Record("canGoBack");
    return native_.answers.canGoBack;
}

bool FakeWebView::canGoForward() {
    native_.Record("canGoForward");
    return native_.answers.canGoForward;
}

void FakeWebView::goBack() { native_.Record("goBack"); }
void FakeWebView::goForward() { native_.Record("goForward"); }
void FakeWebView::reload() { native_.Record("reload"); }

void FakeWebView::setMargins(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    native_.Record("setMargins",
                   {std::to_string(left), std::to_string(top), std::to_string(right), std::to_string(bottom)});
}

void FakeWebView::setScaleToFit(bool scaleToFit) { native_.Record("setScaleToFit", {FakeNative::Text(scaleToFit)}); }

void FakeWebView::setVisibility(bool visible) {
    native_.Record("setVisibility", {FakeNative::Text(visible)});
    visible_ = visible;
}

void FakeWebView::evaluateJs(const std::string& js) { native_.Record("evaluateJs", {js}); }
void FakeWebView::setDefaultHeaders(const NativeMap& headers) {
    native_.Record("setDefaultHeaders", {FakeNative::Joined(headers)});
}
void FakeWebView::fireKeyDownEvent(std::int16_t keyCode) {
    native_.Record("fireKeyDownEvent", {std::to_string(keyCode)});
}
void FakeWebView::ClearCache() { native_.Record("ClearCache"); }

void FakeWebView::destroy() {
    native_.Record("destroy");
    receiver_.clear();
}

}  // namespace platform
