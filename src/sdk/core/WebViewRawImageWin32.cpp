#include "sdk/core/WebViewRawImageWin32.h"

#include "engine/Asset.h"
#include "engine/InputServices.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "platform/ChildProcess.h"
#include "platform/Native.h"
#include "sdk/core/BrowserRenderFrame.h"
#include "sdk/core/BrowserServiceClient.h"
#include "sdk/core/BrowserServiceHttp.h"
#include "sdk/core/IWebViewMessageReceiver.h"
#include "sdk/core/Logger.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/core/TrimWhiteSpace.h"
#include "sdk/core/Uri.h"
#include "sdk/core/UriHelper.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <random>

namespace Tessera::Web {

namespace {

constexpr const char* ReadyLine = "service: isReady";
constexpr const char* TokenVariable = "BROWSER_SERVICE_TOKEN";
/// A loopback connection is refused or accepted at once; a listener past its backlog may not answer.
constexpr int PortProbeMs = 100;

std::string Decimal(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Whole(float value) { return std::to_string(static_cast<int64_t>(std::floor(value))); }

std::string Dump(const nlohmann::ordered_json& json) {
    // Text that is not UTF-8 must not throw out of a frame.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string NewToken() {
    std::random_device device;
    std::string token;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", device());
        token += part;
    }
    return token;
}

// Built outside the routines: g++ 12 rejects braced lists of string literals inside a coroutine.
std::vector<std::pair<std::string, std::string>> OneField(std::string name, std::string value) {
    std::vector<std::pair<std::string, std::string>> fields;
    fields.emplace_back(std::move(name), std::move(value));
    return fields;
}

std::string Joined(const std::string& folder, const char* name) {
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace

struct WebViewRawImageWin32::Link {
    WebViewRawImageWin32* image = nullptr;  // main thread only
    bool loopRunning = false;               // main thread only
    std::atomic<bool> ready{false};         // set by the output reader
    std::atomic<bool> ended{false};         // set by the output reader after the last line
};

WebViewRawImageWin32::SharedState& WebViewRawImageWin32::Shared() {
    static SharedState state;
    return state;
}

void WebViewRawImageWin32::ResetShared() { Shared() = SharedState{}; }

int32_t WebViewRawImageWin32::NextPort() {
    SharedState& shared = Shared();
    const BrowserServiceSettings& settings = shared.settings;
    if (shared.currentPort < settings.portMin || shared.currentPort >= settings.portMax)
        shared.currentPort = settings.portMin;
    else
        ++shared.currentPort;
    return shared.currentPort;
}

std::string WebViewRawImageWin32::Dictionary2JsonString(const std::vector<std::pair<std::string, std::string>>& entries) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries) json[key] = value;
    return Dump(json);
}

std::string WebViewRawImageWin32::Enumerable2JsonString(const std::vector<std::string>& items) {
    return Dump(nlohmann::ordered_json(items));
}

WebViewRawImageWin32::WebViewRawImageWin32() : link_(std::make_shared<Link>()) { link_->image = this; }

WebViewRawImageWin32::~WebViewRawImageWin32() {
    link_->image = nullptr;
    StopProcess();
}

void WebViewRawImageWin32::SetUp() {
    engine::RawImage::SetUp();
    logger_ = Logger::Get<WebViewRawImageWin32>();
    port_ = static_cast<uint16_t>(NextPort());
    auto blank = std::make_shared<engine::Texture>();
    blank->width = blank->height = 1;
    blank->rgba = {255, 255, 255, 255};
    SetTexture(std::move(blank));
}

void WebViewRawImageWin32::Update() {
    engine::RawImage::Update();
    scrollDelta_ = scrollDelta_ + GetRuntime().Service<engine::InputServices>().GetInput().MouseWheel();
}

void WebViewRawImageWin32::OnDestroy() {
    link_->image = nullptr;
    StopProcess();
    engine::RawImage::OnDestroy();
}

void WebViewRawImageWin32::Initialize(IWebViewMessageReceiver& receiver, bool isCache) {
    receiver_ = &receiver;
    isCache_ = isCache;
}

void WebViewRawImageWin32::Detach() {
    receiver_ = nullptr;
    StopProcess();
}

bool WebViewRawImageWin32::ProcessIsReady() const { return link_->ready.load(); }

std::string WebViewRawImageWin32::GetPhantomJSActionURL(const std::string& action) const {
    return "http://" + Shared().settings.hostName + ":" + std::to_string(port_) + "/" + action;
}

void WebViewRawImageWin32::LoadUrl(const std::string& url) {
    requestedUrl_ = url;
    if (startFailed_) FailWaitingUrl();
    else StartLoop();
}

void WebViewRawImageWin32::FailWaitingUrl() {
    if (!requestedUrl_) return;
    // Reported from the dispatcher's next drain, as the service's own lines are, not inside LoadUrl.
    MainThreadDispatcher::Post([link = link_, url = *requestedUrl_] {
        if (link->image && link->image->receiver_) link->image->receiver_->HandleFailureLoad(url);
    });
    requestedUrl_.reset();
}

void WebViewRawImageWin32::OnEnable() {
    engine::RawImage::OnEnable();
    if (requestedUrl_ || process_) StartLoop();
}

void WebViewRawImageWin32::StartLoop() {
    // A hidden picture runs no routines; the loop starts when it is shown.
    if (link_->loopRunning || startFailed_ || !IsActiveAndEnabled()) return;
    StartRoutine(UpdateTextureLoop());
}

void WebViewRawImageWin32::PassOverTakenPorts() {
    const BrowserServiceSettings& settings = Shared().settings;
    const int32_t ports = std::max(1, settings.portMax - settings.portMin + 1);
    // Another program on the port, another client's browser service say, would answer in place of
    // this one's: the next free port of the range is taken instead, the port itself when none is.
    for (int32_t tried = 1; tried < ports && BrowserServiceHttp::Listening(settings.hostName, port_, PortProbeMs); ++tried) {
        const int32_t next = NextPort();
        logger_->Debug("port {0} is taken, trying {1}", port_, next);
        port_ = static_cast<uint16_t>(next);
    }
}

bool WebViewRawImageWin32::StartProcess() {
    PassOverTakenPorts();
    const BrowserServiceSettings& settings = Shared().settings;
    const std::string token = NewToken();
    // Each argument is its own argv entry, so paths with blanks need no quotes.
    std::vector<std::string> arguments{
        std::string("--disk-cache=") + (isCache_ ? "yes" : "no"),
        isCache_ ? "--disk-cache-path=" + Joined(settings.cacheFolder, "WebCache") : std::string(),
        "--cookies-file=" + Joined(settings.dataFolder, "cookies.txt"),
        settings.script,
        "host=" + settings.hostName + ":" + std::to_string(port_),
    };

    std::shared_ptr<Link> link = link_;
    platform::ChildProcess::Handlers handlers;
    handlers.output = [link](const std::string& raw) {
        std::string line(TrimWhiteSpace(raw));
        if (line == ReadyLine) link->ready.store(true);
        MainThreadDispatcher::Send([link, line] {
            if (link->image) link->image->HandleOutputLine(line);
        });
    };
    handlers.error = [link](const std::string& line) {
        MainThreadDispatcher::Send([link, line] {
            if (link->image) link->image->logger_->Error("<color=#caa691>PhantomJS(stderr):</color> {0}", line);
        });
    };
    handlers.exited = [link] {
        link->ended.store(true);
        MainThreadDispatcher::Send([link] {
            if (link->image) link->image->logger_->Debug("<color=#2b59c3>PhantomJS:</color> Exited");
        });
    };

    auto process = std::make_unique<platform::ChildProcess>();
    if (!process->Start(settings.program, arguments, {std::string(TokenVariable) + "=" + token}, std::move(handlers))) {
        logger_->Error("cannot start the browser service: " + settings.program);
        startFailed_ = true;
        return false;
    }
    process_ = std::move(process);
    loopClient_ = std::make_unique<BrowserServiceClient>(settings.hostName, port_, token);
    commandClient_ = std::make_unique<BrowserServiceClient>(settings.hostName, port_, token);
    return true;
}

void WebViewRawImageWin32::StopProcess() {
    // The process goes first, so that a request in flight fails at once.
    process_.reset();
    loopClient_.reset();
    commandClient_.reset();
}

engine::Routine WebViewRawImageWin32::UpdateTextureLoop() {
    std::shared_ptr<Link> link = link_;
    link->loopRunning = true;
    struct Running {
        std::shared_ptr<Link> link;
        ~Running() { link->loopRunning = false; }
    } running{link};

    if (!process_ && !StartProcess()) {
        FailWaitingUrl();
        co_return;
    }
    for (;;) {
        // Plain pointers in awaited lambdas: g++ 12 destroys non-trivial captures of co_await temporaries twice.
        co_await engine::WaitUntil{[link = link.get()] { return link->ready.load() || link->ended.load(); }};
        if (!loopClient_) co_return;
        if (!link->ready.load()) {
            // A service that ended before its ready line never answers: the page waiting for it failed.
            logger_->Error("the browser service ended before it was ready: " + Shared().settings.program);
            startFailed_ = true;
            FailWaitingUrl();
            co_return;
        }
        co_await SendPendingSettings();
        if (requestedUrl_) {
            Fields fields = OneField("url", *requestedUrl_);
            requestedUrl_.reset();
            for (auto& field : BrowserInformation()) fields.push_back(std::move(field));
            co_await Send(std::string("open"), std::move(fields));
        }
        while (!requestedUrl_ && loopClient_) {
            co_await SendPendingSettings();
            co_await Send(std::string("render"), BrowserInformation(), true);
        }
    }
}

engine::Routine WebViewRawImageWin32::SendPendingSettings() {
    SharedState& shared = Shared();
    if (!shared.cookies.empty()) {
        nlohmann::ordered_json cookies = nlohmann::ordered_json::array();
        for (const Cookie& cookie : shared.cookies) {
            nlohmann::ordered_json entry = nlohmann::ordered_json::object();
            for (const auto& [key, value] : cookie) entry[key] = value;
            cookies.push_back(std::move(entry));
        }
        shared.cookies.clear();
        co_await Send(std::string("cookies"), OneField("cookies", Dump(cookies)));
    }
    if (shared.allowingUrls != allowingUrls_) {
        allowingUrls_ = shared.allowingUrls;
        co_await Send(std::string("allowingurls"), OneField("allowingurls", Enumerable2JsonString(allowingUrls_)));
    }
}

engine::Routine WebViewRawImageWin32::Send(std::string action, std::optional<Fields> fields, bool applyRender) {
    if (!loopClient_) co_return;
    // A render answer is decoded on the client's thread: the frame here only swaps the picture in. One
    // request is in flight at a time and each is applied before the next goes out, so frames keep
    // their order; the decode holds only its own frame, and may outlive this image.
    std::shared_ptr<BrowserRenderFrame> frame;
    BrowserServiceClient::Digest digest;
    if (applyRender) {
        frame = std::make_shared<BrowserRenderFrame>();
        digest = [frame](const std::string& body) { *frame = BrowserRenderFrame::Decode(body); };
    }
    std::shared_ptr<const BrowserServiceClient::Pending> pending =
        loopClient_->Request(action, std::move(fields), std::move(digest));
    // At least a frame per request, however fast the service answers.
    co_await engine::NextFrame{};
    co_await engine::WaitUntil{[request = pending.get()] { return request->Done(); }};
    if (pending->Rejected() && !rejectionLogged_) {
        rejectionLogged_ = true;
        logger_->Warn("ignored answers on port {0} that lack the browser service's token", port_);
    }
    if (frame) ApplyRender(*frame);
}

void WebViewRawImageWin32::ApplyRender(const BrowserRenderFrame& frame) {
    if (frame.texture) SetTexture(frame.texture);
    else if (!frame.error.empty()) logger_->Debug("render: " + frame.error);
    if (frame.canGoBack) canGoBack_ = *frame.canGoBack;
    if (frame.canGoForward) canGoForward_ = *frame.canGoForward;
}

WebViewRawImageWin32::Fields WebViewRawImageWin32::BrowserInformation() {
    const auto* rect = GetObject().GetComponent<engine::RectTransform>();
    const engine::Vector2 size = rect ? rect->Size() : engine::Vector2{};
    const float scale = scaleToFit_ && size.x > 0 ? 320.0f / size.x : 1.0f;
    const engine::Vector2 mouse = FromTopLeft(GetRuntime().Service<engine::InputServices>().GetInput().MousePosition());
    Fields fields{
        {"scale", Decimal(scale)},
        {"viewportwidth", std::to_string(static_cast<int64_t>(size.x * scale))},
        {"viewportheight", std::to_string(static_cast<int64_t>(size.y * scale))},
        {"width", std::to_string(static_cast<int64_t>(size.x))},
        {"height", std::to_string(static_cast<int64_t>(size.y))},
        {"headers", Dictionary2JsonString({headers_.begin(), headers_.end()})},
        {"useragent", Shared().defaultUserAgent},
        {"mousex", Whole(mouse.x)},
        {"mousey", Whole(mouse.y)},
        {"scrolldx", Decimal(scrollDelta_.x)},
        {"scrolldy", Decimal(scrollDelta_.y)},
    };
    scrollDelta_ = {};
    return fields;
}

engine::Vector2 WebViewRawImageWin32::FromTopLeft(engine::Vector2 screenPoint) const {
    const auto* rect = GetObject().GetComponent<engine::RectTransform>();
    if (!rect) return screenPoint;
    const engine::Vector3 lowerLeft = rect->WorldCorners()[0];
    return {screenPoint.x - lowerLeft.x, rect->Size().y - (screenPoint.y - lowerLeft.y)};
}

void WebViewRawImageWin32::SendCommand(const std::string& action, std::optional<Fields> fields) {
    if (!ProcessIsReady() || !commandClient_) return;
    (void)commandClient_->Request(action, std::move(fields));
}

void WebViewRawImageWin32::SendGoBack() { SendCommand("goback"); }
void WebViewRawImageWin32::SendGoForward() { SendCommand("goforward"); }
void WebViewRawImageWin32::SendReloadPage() { SendCommand("reload"); }
void WebViewRawImageWin32::SendEvaluateJs(const std::string& js) { SendCommand("evaluatejs", Fields{{"js", js}}); }

void WebViewRawImageWin32::SendPoint(const std::string& action, float x, float y) {
    SendCommand(action, Fields{{"x", Whole(x)}, {"y", Whole(y)}});
}

void WebViewRawImageWin32::SendMouseDown(float x, float y) { SendPoint("mousedown", x, y); }
void WebViewRawImageWin32::SendMouseUp(float x, float y) { SendPoint("mouseup", x, y); }
void WebViewRawImageWin32::SendClickPage(float x, float y) { SendPoint("click", x, y); }

void WebViewRawImageWin32::OnPointerDown(engine::PointerEventData& event) {
    const engine::Vector2 point = FromTopLeft(event.position);
    SendMouseDown(point.x, point.y);
}

void WebViewRawImageWin32::OnPointerUp(engine::PointerEventData& event) {
    const engine::Vector2 point = FromTopLeft(event.position);
    SendMouseUp(point.x, point.y);
}

void WebViewRawImageWin32::OnPointerClick(engine::PointerEventData& event) {
    const engine::Vector2 point = FromTopLeft(event.position);
    SendClickPage(point.x, point.y);
}

void WebViewRawImageWin32::HandleOutputLine(const std::string& line) {
    if (line == ReadyLine) return;
    const auto after = [&](std::string_view prefix) -> std::optional<std::string> {
        if (!line.starts_with(prefix)) return std::nullopt;
        return line.substr(prefix.size());
    };
    const std::optional<std::string>& scheme = Shared().pluginScheme;
    std::optional<std::string> rest;
    if (!receiver_) {
        logger_->Debug("<color=#ffeecf>PhantomJS(stdout):</color> {0}", line);
    } else if (scheme && (rest = after("alert: " + *scheme))) {
        receiver_->HandleReceiveMessage(UriHelper::Unescape(*rest));
    } else if ((rest = after("started: "))) {
        receiver_->HandleStartLoad(*rest);
    } else if ((rest = after("finished: "))) {
        receiver_->HandleSuccessLoad(*rest);
        if (Shared().pluginScript) SendEvaluateJs(*Shared().pluginScript);
    } else if ((rest = after("failed: "))) {
        receiver_->HandleFailureLoad(*rest);
    } else if ((rest = after("external: "))) {
        OpenExternal(*rest);
    } else {
        logger_->Debug("<color=#ffeecf>PhantomJS(stdout):</color> {0}", line);
    }
}

void WebViewRawImageWin32::OpenExternal(const std::string& url) {
    auto uri = Uri::ParseAbsolute(url);
    const std::string scheme = uri ? uri->Scheme() : std::string();
    platform::Native* native = NativeBridge::Current();
    if ((scheme != "http" && scheme != "https") || !native) {
        logger_->Warn("refused to open a link outside http and https: {0}", url);
        return;
    }
    native->OpenUrl(url);
}

}  // namespace Tessera::Web
