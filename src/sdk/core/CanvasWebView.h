#pragma once
// Places the web view of its object over the screen area its own rectangle covers, and keeps the
// margins in step when the rectangle changes size. Calls before Initialize are ignored.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "sdk/core/IWebView.h"
#include "sdk/core/WebView.h"

#include <memory>

namespace Tessera {
class ILogger;
}

namespace Tessera::Web {


class CanvasWebView final : public engine::Component {
public:
    ~CanvasWebView() override;

    // Scene settings.
    void SetInitializeOnStart(bool initializeOnStart) { initializeOnStart_ = initializeOnStart; }
    void SetScaleToFitOnInitialize(bool scaleToFit) { scaleToFitOnInitialize_ = scaleToFit; }
    void SetIsCache(bool isCache) { isCache_ = isCache; }

    /// Anchors in the unit square. Needs a RectTransform and a WebView on the same object.
    CanvasWebView& Initialize(engine::Vector2 anchorMin, engine::Vector2 anchorMax);
    CanvasWebView& Initialize(engine::Vector2 anchorMin, engine::Vector2 anchorMax, bool isCache);

    bool AutoResizing() const { return autoResizing_; }
    void SetAutoResizing(bool autoResizing);
    /// Margins from the anchors, in whole screen pixels (halves to even).
    void UpdateSize();

    bool Visible();
    void SetVisible(bool visible);
    void LoadUrl(const std::string& url);
    void GoBack();
    void GoForward();
    void Reload();
    void EvaluateJs(const std::string& js);
    void SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void SetDefaultHeaders(const IWebView::Headers& headers);
    void ClearCache();

protected:
    void Start() override;
    void OnDestroy() override;

private:

    bool autoResizing_ = false;
    bool initializeOnStart_ = false;
    bool scaleToFitOnInitialize_ = false;
    bool isCache_ = false;
    engine::Ref<WebView> webview_;
    engine::Ref<engine::RectTransform> rectTransform_;
    std::shared_ptr<ILogger> logger_;
};

}  // namespace Tessera::Web
