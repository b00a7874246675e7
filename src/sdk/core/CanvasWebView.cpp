#include "sdk/core/CanvasWebView.h"

#include "engine/InputServices.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "sdk/core/Logger.h"
#include "sdk/core/WebView.h"

#include <cmath>
#include <sstream>

namespace Tessera::Web {

namespace {

/// Nearest whole pixel, halves to the even one (the default rounding mode).
int32_t Pixels(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

std::string Text(engine::Vector2 v) {
    std::ostringstream text;
    text << '(' << v.x << ", " << v.y << ')';
    return text.str();
}

}  // namespace

CanvasWebView::~CanvasWebView() = default;

CanvasWebView& CanvasWebView::Initialize(engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
    return Initialize(anchorMin, anchorMax, isCache_);
}

CanvasWebView& CanvasWebView::Initialize(engine::Vector2 anchorMin, engine::Vector2 anchorMax, bool isCache) {
    logger_ = Logger::Get<CanvasWebView>();
    const engine::RectTransform* previous = rectTransform_.Get();
    rectTransform_ = GetComponent<engine::RectTransform>();
    webview_ = GetComponent<WebView>();
    if (rectTransform_) {
        rectTransform_->SetAnchoredPosition({0, 0});
        rectTransform_->SetAnchors(anchorMin, anchorMax);
        rectTransform_->SetSizeDelta({1, 1});
        // Subscribed once per rectangle; a rectangle that outlives this component calls nobody.
        if (rectTransform_.Get() != previous)
            rectTransform_->Resized().Add([self = engine::Ref<CanvasWebView>(this)] {
                if (self && self->autoResizing_) self->UpdateSize();
            });
    }
    if (webview_) {
        webview_->Initialize(*webview_, isCache);
        webview_->SetScaleToFit(webview_->ScaleToFit() || scaleToFitOnInitialize_);
    }
    isCache_ = isCache;
    SetAutoResizing(true);
    UpdateSize();
    return *this;
}

void CanvasWebView::SetAutoResizing(bool autoResizing) {
    const bool turnedOn = autoResizing && !autoResizing_;
    autoResizing_ = autoResizing;
    if (turnedOn) UpdateSize();
}

void CanvasWebView::UpdateSize() {
    if (!rectTransform_ || !webview_) return;
    const engine::Vector2 min = rectTransform_->AnchorMin();
    const engine::Vector2 max = rectTransform_->AnchorMax();
    logger_->Debug("anchorMin:{0}, anchorMax:{1}", Text(min), Text(max));
    const engine::Screen& screen = GetRuntime().Service<engine::InputServices>().GetScreen();
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    webview_->SetMargins(Pixels(width * min.x), Pixels(height * (1 - max.y)), Pixels(width * (1 - max.x)),
                         Pixels(height * min.y));
}

bool CanvasWebView::Visible() { return webview_ && webview_->Visible(); }
void CanvasWebView::SetVisible(bool visible) {
    if (webview_) webview_->SetVisible(visible);
}
void CanvasWebView::LoadUrl(const std::string& url) {
    if (webview_) webview_->LoadUrl(url);
}
void CanvasWebView::GoBack() {
    if (webview_) webview_->GoBack();
}
void CanvasWebView::GoForward() {
    if (webview_) webview_->GoForward();
}
void CanvasWebView::Reload() {
    if (webview_) webview_->Reload();
}
void CanvasWebView::EvaluateJs(const std::string& js) {
    if (webview_) webview_->EvaluateJs(js);
}
void CanvasWebView::SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (webview_) webview_->SetMargins(left, top, right, bottom);
}
void CanvasWebView::SetDefaultHeaders(const IWebView::Headers& headers) {
    if (webview_) webview_->SetDefaultHeaders(headers);
}
void CanvasWebView::ClearCache() {
    if (webview_) webview_->ClearCache();
}

void CanvasWebView::Start() {
    if (initializeOnStart_) Initialize({0, 0}, {1, 1}, isCache_);
}

void CanvasWebView::OnDestroy() {
    if (!webview_) return;
    webview_->Dispose();
    webview_ = nullptr;
}

}  // namespace Tessera::Web
