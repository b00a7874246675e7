#pragma once
// The desktop web view's picture: an image that shows the frames a browser service process renders,
// runs the request loop with that service and turns the process's output lines into page reports.

#include "engine/PointerEvents.h"
#include "engine/RawImage.h"
#include "sdk/core/BrowserServiceSettings.h"
#include "sdk/core/IWebView.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class ChildProcess;
}

namespace Tessera {
class ILogger;
}

namespace Tessera::Web {

class BrowserServiceClient;
class IWebViewMessageReceiver;
struct BrowserRenderFrame;

class WebViewRawImageWin32 final : public engine::RawImage,
                                   public engine::PointerDownHandler,
                                   public engine::PointerUpHandler,
                                   public engine::PointerClickHandler {
public:
    /// Entries in order: "name", "value", "domain", "path" and, with an expiry, "expires".
    using Cookie = std::vector<std::pair<std::string, std::string>>;

    /// Settings and state shared by every image of the process. Main thread only.
    struct SharedState {
        BrowserServiceSettings settings;
        std::vector<std::string> allowingUrls;  // a set kept in insertion order
        std::vector<Cookie> cookies;            // waiting to be sent
        std::string defaultUserAgent;
        std::optional<std::string> pluginScheme;
        std::optional<std::string> pluginScript;
        int32_t currentPort = -1;
    };
    static SharedState& Shared();
    /// Back to no service and no settings (the client's end, tests).
    static void ResetShared();

    /// Takes the next port of the settings' range, from the lowest again after the highest.
    static int32_t NextPort();
    /// JSON texts of the service's fields.
    static std::string Dictionary2JsonString(const std::vector<std::pair<std::string, std::string>>& entries);
    static std::string Enumerable2JsonString(const std::vector<std::string>& items);

    WebViewRawImageWin32();
    ~WebViewRawImageWin32() override;

    /// The receiver must outlive the image or be forgotten by Detach first.
    void Initialize(IWebViewMessageReceiver& receiver, bool isCache);
    /// Stops the browser and reports nothing more.
    void Detach();
    void SetDefaultHeaders(const IWebView::Headers& headers) { headers_ = headers; }
    void SetScaleToFit(bool scaleToFit) { scaleToFit_ = scaleToFit; }
    bool ScaleToFit() const { return scaleToFit_; }
    bool CanGoBack() const { return canGoBack_; }
    bool CanGoForward() const { return canGoForward_; }
    uint16_t Port() const { return port_; }
    bool ProcessIsReady() const;

    /// Only the last URL requested before the loop picks it up is opened. A service that could not
    /// start, or ended before it was ready, reports the URL as failed.
    void LoadUrl(const std::string& url);
    /// Sent at once when the service is ready, dropped before.
    void SendGoBack();
    void SendGoForward();
    void SendReloadPage();
    void SendEvaluateJs(const std::string& js);
    /// Points measured from the image's top-left corner.
    void SendMouseDown(float x, float y);
    void SendMouseUp(float x, float y);
    void SendClickPage(float x, float y);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;

    std::string GetPhantomJSActionURL(const std::string& action) const;

protected:
    void SetUp() override;
    /// Hiding stops the request loop; showing resumes it, with a URL requested meanwhile.
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Link;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    void StartLoop();
    void FailWaitingUrl();
    engine::Routine UpdateTextureLoop();
    engine::Routine Send(std::string action, std::optional<Fields> fields, bool applyRender = false);
    engine::Routine SendPendingSettings();
    void PassOverTakenPorts();
    bool StartProcess();
    void StopProcess();
    void SendCommand(const std::string& action, std::optional<Fields> fields = std::nullopt);
    void SendPoint(const std::string& action, float x, float y);
    engine::Vector2 FromTopLeft(engine::Vector2 screenPoint) const;
    Fields BrowserInformation();
    void ApplyRender(const BrowserRenderFrame& frame);
    void HandleOutputLine(const std::string& line);
    void OpenExternal(const std::string& url);

    std::shared_ptr<ILogger> logger_;
    std::shared_ptr<Link> link_;
    std::unique_ptr<platform::ChildProcess> process_;
    std::unique_ptr<BrowserServiceClient> loopClient_;
    std::unique_ptr<BrowserServiceClient> commandClient_;
    std::optional<std::string> requestedUrl_;
    std::vector<std::string> allowingUrls_;
    IWebView::Headers headers_;
    uint16_t port_ = 0;
    IWebViewMessageReceiver* receiver_ = nullptr;
    bool isCache_ = true;
    engine::Vector2 scrollDelta_;
    bool loopRunning_ = false;
    bool startFailed_ = false;
    bool rejectionLogged_ = false;
    bool canGoBack_ = false;
    bool canGoForward_ = false;
    bool scaleToFit_ = false;
};

}  // namespace Tessera::Web
