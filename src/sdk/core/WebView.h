#pragma once
// The in-app browser component: lays a native web view over the screen, loads pages and raises page
// loads and page messages as events. Does nothing before Initialize. Main thread only.

#include "engine/Component.h"
#include "engine/Event.h"
#include "sdk/core/IWebView.h"
#include "sdk/core/IWebViewMessageReceiver.h"

#include <functional>
#include <memory>

namespace Tessera {
class ILogger;
}

namespace Tessera::Web {

class MessageEventArgs;
class WebEventArgs;

class WebView : public engine::Component, public IWebView, public IWebViewMessageReceiver {
public:
    using BackEndFactory = std::function<std::unique_ptr<IWebView>()>;
    using LoadEvent = engine::Event<WebView&, const WebEventArgs&>;
    using MessageEvent = engine::Event<WebView&, const MessageEventArgs&>;

    ~WebView() override;

    /// The back-end every later Initialize creates; none restores the platform's own.
    static void SetBackEndFactory(BackEndFactory factory);

    bool Visible() override;
    void SetVisible(bool visible) override;
    bool ScaleToFit() override;
    void SetScaleToFit(bool scaleToFit) override;
    /// False before Initialize, and with a back-end that keeps no page history.
    bool CanGoBack() override;
    bool CanGoForward() override;
    /// Reports to the facade itself.
    void Initialize();
    void Initialize(IWebViewMessageReceiver& receiver) override;
    void Initialize(IWebViewMessageReceiver& receiver, bool isCache) override;
    /// Runs the configuration's bootstrap first. A page outside the allowed list is not loaded: it
    /// raises OnFailureLoad with its address instead.
    void LoadUrl(const std::string& url) override;
    void GoBack() override;
    void GoForward() override;
    void Reload() override;
    void EvaluateJs(const std::string& js) override;
    void SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void SetDefaultHeaders(const Headers& headers) override;
    void ClearCache() override;
    void Dispose() override;

    std::string ReceiverName() const override;
    void HandleStartLoad(const std::string& url) override;
    void HandleSuccessLoad(const std::string& url) override;
    void HandleFailureLoad(const std::string& url) override;
    /// Dropped unless the page that is loading or shown is on the allowed list.
    void HandleReceiveMessage(const std::string& parameters) override;

    LoadEvent& OnStartLoad() { return onStartLoad_; }
    LoadEvent& OnSuccessLoad() { return onSuccessLoad_; }
    LoadEvent& OnFailureLoad() { return onFailureLoad_; }
    MessageEvent& OnReceiveMessage() { return onReceiveMessage_; }

    bool IsInitialized() const { return core_ != nullptr; }

protected:
    /// Registers the four Handle operations as engine messages of its object, as native reports arrive.
    void SetUp() override;
    void OnDestroy() override;

private:
    template <typename Create> void InitializeWith(Create&& initialize);

    std::shared_ptr<ILogger> logger_;
    std::unique_ptr<IWebView> core_;
    std::string currentUrl_;
    LoadEvent onStartLoad_;
    LoadEvent onSuccessLoad_;
    LoadEvent onFailureLoad_;
    MessageEvent onReceiveMessage_;
};

}  // namespace Tessera::Web
