#include "platform/DesktopWebView.h"

#include "engine/Log.h"
#include "engine/MessageRouter.h"

namespace platform {

void DesktopWebView::initialize(const std::string& receiverName, bool /*isCache*/) { receiver_ = receiverName; }

void DesktopWebView::loadUrl(const std::string& url) {
    url_ = url;
    if (receiver_.empty()) return;
    engine::Log(engine::LogLevel::Info, "web view: no embedded browser on this desktop; the page load fails");
    router_.Send(receiver_, "HandleStartLoad", url);
    router_.Send(receiver_, "HandleFailureLoad", url);
}

void DesktopWebView::reload() {
    if (!url_.empty()) loadUrl(url_);
}

void DesktopWebView::destroy() {
    receiver_.clear();
    url_.clear();
}

}  // namespace platform
