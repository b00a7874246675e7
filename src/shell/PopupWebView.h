#pragma once
// One game-server web page inside a popup: the SDK's web view laid over the scene object that marks
// the page's place, loading the page of a WebViewType, and the common communication-error message
// when the load fails.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "shell/WebViewType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Object;
}
namespace Tessera::Web {
class WebView;
}

/// Screen pixels inward from each edge.
struct WebViewMargins {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    friend bool operator==(const WebViewMargins&, const WebViewMargins&) = default;
};

/// Owned by the popup screen that made it; main thread only. Never reused for another page.
class PopupWebView {
public:
    using Action = std::function<void()>;
    static constexpr const char* OsTypeHeader = "X-OS-TYPE";
    static constexpr const char* LoadedLine = "終了";
    static constexpr const char* FailedLine = "失敗終了";

    /// Adds a web view to attachNode, which it lives and dies with, covers the node's rectangle with
    /// it and starts loading the page of the type. Only INFOMATION and EVENT_INFO read the link.
    static std::unique_ptr<PopupWebView> Create(engine::Object& attachNode, WebViewType type, const std::string& link);
    /// GameConfig::GetBaseUrl() followed by the type's page path.
    static std::string PageUrl(WebViewType type, const std::string& link);
    /// Whether the type's page gets the OS-type header.
    static bool SendsOsType(WebViewType type);
    /// The margins that make a view on a screen of screenSize pixels cover a node of nodeSize canvas
    /// units at the vertical local position nodeY, centred horizontally, on a canvas of canvasSize
    /// units. A canvas without area gives zero margins (logged).
    static WebViewMargins MarginsFor(engine::Vector2 canvasSize, engine::Vector2 nodeSize, float nodeY,
                                     engine::Vector2 screenSize);

    /// Run first when the page fails to load; replaces any earlier action.
    void SetFailureAction(Action act);
    /// Disposes the platform view while the web view still exists; nothing otherwise.
    void Close();
    /// The web view, or nullptr once its node is gone.
    Tessera::Web::WebView* WebView() const { return m_WebView.Get(); }

private:
    PopupWebView() = default;

    engine::Ref<Tessera::Web::WebView> m_WebView;
    /// Shared with the failure handler, which finds it gone once this object is.
    std::shared_ptr<Action> m_FailureAction = std::make_shared<Action>();
};
