#include "sdk/core/WebView.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "sdk/core/Config.h"
#include "sdk/core/Logger.h"
#include "sdk/core/MessageEventArgs.h"
#include "sdk/core/NotImplementedException.h"
#include "sdk/core/WebEventArgs.h"
#include "sdk/core/WebViewStub.h"

#include <utility>

namespace Tessera::Web {

namespace {

WebView::BackEndFactory& Factory() {
    static WebView::BackEndFactory factory;
    return factory;
}

std::unique_ptr<IWebView> CreateBackEnd() {
    if (Factory()) return Factory()();
    return std::make_unique<WebViewStub>();
}

/// A back-end without a page history (the stub on the desktop) has no earlier or later page.
template <typename Ask>
bool HistoryAnswer(Ask&& ask) {
    try {
        return ask();
    } catch (const NotImplementedException&) {
        return false;
    }
}

}  // namespace

WebView::~WebView() { Dispose(); }

void WebView::SetBackEndFactory(BackEndFactory factory) { Factory() = std::move(factory); }

bool WebView::Visible() { return core_ && core_->Visible(); }
void WebView::SetVisible(bool visible) {
    if (core_) core_->SetVisible(visible);
}
bool WebView::ScaleToFit() { return core_ && core_->ScaleToFit(); }
void WebView::SetScaleToFit(bool scaleToFit) {
    if (core_) core_->SetScaleToFit(scaleToFit);
}
bool WebView::CanGoBack() { return core_ && HistoryAnswer([this] { return core_->CanGoBack(); }); }
bool WebView::CanGoForward() { return core_ && HistoryAnswer([this] { return core_->CanGoForward(); }); }

void WebView::Initialize() { Initialize(*this); }

template <typename Create>
void WebView::InitializeWith(Create&& initialize) {
    if (core_) core_->Dispose();
    core_ = CreateBackEnd();
    // A receiver the back-end refuses leaves it stored but without logger and margins.
    initialize(*core_);
    logger_ = Logger::Get<WebView>();
    SetMargins(0, 0, 0, 0);
}

void WebView::Initialize(IWebViewMessageReceiver& receiver) {
    InitializeWith([&](IWebView& core) { core.Initialize(receiver); });
}

void WebView::Initialize(IWebViewMessageReceiver& receiver, bool isCache) {
    InitializeWith([&](IWebView& core) { core.Initialize(receiver, isCache); });
}

void WebView::LoadUrl(const std::string& url) {
    if (!core_) return;
    Config::BootStrap();
    if (!Config::IsAllowedUrl(url)) {
        if (logger_) logger_->Warn("refused page outside the allowed list: " + url);
        // Whoever waits for the page learns that it will not come.
        HandleFailureLoad(url);
        return;
    }
    core_->LoadUrl(url);
}

void WebView::GoBack() {
    if (core_) core_->GoBack();
}
void WebView::GoForward() {
    if (core_) core_->GoForward();
}
void WebView::Reload() {
    if (core_) core_->Reload();
}
void WebView::EvaluateJs(const std::string& js) {
    if (core_) core_->EvaluateJs(js);
}

void WebView::SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (!core_) return;
    if (logger_) logger_->Debug("set mergins: {0} {1} {2} {3}", left, top, right, bottom);
    core_->SetMargins(left, top, right, bottom);
}

void WebView::SetDefaultHeaders(const Headers& headers) {
    if (core_) core_->SetDefaultHeaders(headers);
}
void WebView::ClearCache() {
    if (core_) core_->ClearCache();
}

void WebView::Dispose() {
    if (!core_) return;
    std::unique_ptr<IWebView> core = std::move(core_);
    core->Dispose();
}

void WebView::SetUp() {
    engine::MessageRouter& messages = GetRuntime().Messages();
    messages.Register(*this, "HandleStartLoad", [this](const std::string& url) { HandleStartLoad(url); });
    messages.Register(*this, "HandleSuccessLoad", [this](const std::string& url) { HandleSuccessLoad(url); });
    messages.Register(*this, "HandleFailureLoad", [this](const std::string& url) { HandleFailureLoad(url); });
    messages.Register(*this, "HandleReceiveMessage", [this](const std::string& text) { HandleReceiveMessage(text); });
}

void WebView::OnDestroy() { Dispose(); }

std::string WebView::ReceiverName() const { return GetObject().Name(); }

void WebView::HandleStartLoad(const std::string& url) {
    if (logger_) logger_->Debug("start loading: {0}", url);
    currentUrl_ = url;
    onStartLoad_.Raise(*this, WebEventArgs(url));
}

void WebView::HandleSuccessLoad(const std::string& url) {
    if (logger_) logger_->Debug("load success: {0}", url);
    currentUrl_ = url;
    onSuccessLoad_.Raise(*this, WebEventArgs(url));
}

void WebView::HandleFailureLoad(const std::string& url) {
    if (logger_) logger_->Debug("load failure: {0}", url);
    onFailureLoad_.Raise(*this, WebEventArgs(url));
}

void WebView::HandleReceiveMessage(const std::string& parameters) {
    if (logger_) logger_->Debug("receive message: {0}", parameters);
    if (!Config::IsAllowedUrl(currentUrl_)) {
        if (logger_) logger_->Warn("dropped message from a page outside the allowed list: " + currentUrl_);
        return;
    }
    onReceiveMessage_.Raise(*this, MessageEventArgs(parameters));
}

}  // namespace Tessera::Web
