/*
 * Drives a page load through a GET request and reports its start and end to the receiver. LoadUrl
 * makes a new Link for each load, and the request's handlers hold it only weakly. Replacing or
 * dropping link_ therefore silences the older load without cancelling its transfer.
 */
#include "sdk/net/FetchingWebView.h"

#include "sdk/core/IWebViewMessageReceiver.h"
#include "sdk/core/Logger.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/net/Get.h"
#include "sdk/net/HTTPResponse.h"

#include <exception>

namespace Tessera::Web {

namespace {

// 204 counts as loaded, 304 does not.
bool Is2xx(Network::HTTPStatus status) {
    const auto code = static_cast<std::int32_t>(status);
    return code >= 200 && code <= 299;
}

}  // namespace

FetchingWebView::FetchingWebView() = default;

FetchingWebView::~FetchingWebView() { Dispose(); }

// Static, so a handler that outlives the view never touches it. The link is checked when the
// posted task runs, which also silences a load replaced after its answer came.
void FetchingWebView::PostEnd(const std::weak_ptr<Link>& link, const std::string& url, bool loaded) {
    MainThreadDispatcher::Post([link, url, loaded] {
        // The receiver may dispose this view while it handles the report: the link stays held here.
        const std::shared_ptr<Link> held = link.lock();
        if (!held || !held->receiver) return;
        if (loaded) held->receiver->HandleSuccessLoad(url);
        else held->receiver->HandleFailureLoad(url);
    });
}

void FetchingWebView::LoadUrl(const std::string& url) {
    if (!receiver_) return;
    url_ = url;
    link_ = std::make_shared<Link>(Link{receiver_});
    receiver_->HandleStartLoad(url);
    const std::weak_ptr<Link> link = link_;
    try {
        auto request = std::make_shared<Network::Get>(url, Network::HTTPRequestType::Text);
        for (const auto& [name, value] : headers_) request->SetHeader(name, value);
        request->SetResponseHandler([link, url](Network::HTTPRequest&, const Network::HTTPResponse& response) {
            // An answer with an error status, such as 404, becomes a failed load here.
            PostEnd(link, url, Is2xx(response.Status()));
        });
        request->SetErrorHandler([link, url](Network::HTTPRequest&, const Network::HTTPResponse&) {
            PostEnd(link, url, false);
        });
        request->Send();
    } catch (const std::exception& error) {
        Logger::Get<FetchingWebView>()->Warn("the page could not be requested: " + std::string(error.what()));
        // A malformed URL makes the Get constructor throw; the receiver, already told of the
        // start, still gets an end.
        PostEnd(link, url, false);
    }
}

void FetchingWebView::Reload() {
    if (!url_.empty()) LoadUrl(url_);
}

void FetchingWebView::Dispose() {
    // A fetch under way runs to its end unheard: its handlers find the link gone.
    link_.reset();
    receiver_ = nullptr;
}

}  // namespace Tessera::Web
