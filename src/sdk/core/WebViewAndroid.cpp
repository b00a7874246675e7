#include "sdk/core/WebViewAndroid.h"

#include "engine/Component.h"
#include "platform/Native.h"
#include "platform/WebViewAdapter.h"
#include "sdk/core/IWebViewMessageReceiver.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/core/WebViewAndroidInputDispatcher.h"
#include "sdk/storage/ArgumentException.h"

namespace Tessera::Web {

WebViewAndroid::WebViewAndroid() : instance_(NativeBridge::Get().CreateWebViewAdapter()) {}

WebViewAndroid::~WebViewAndroid() { Dispose(); }

void WebViewAndroid::SetVisible(bool visible) {
    visible_ = visible;
    if (instance_) instance_->setVisibility(visible);
}

void WebViewAndroid::SetScaleToFit(bool scaleToFit) {
    scaleToFit_ = scaleToFit;
    if (instance_) instance_->setScaleToFit(scaleToFit);
}

bool WebViewAndroid::CanGoBack() { return instance_ && instance_->canGoBack(); }
bool WebViewAndroid::CanGoForward() { return instance_ && instance_->canGoForward(); }

void WebViewAndroid::Initialize(IWebViewMessageReceiver& receiver, bool isCache) {
    // The native part reports to the receiver's scene object by name, so it must be a component.
    if (!dynamic_cast<engine::Component*>(&receiver))
        throw ArgumentException("The receiver needs to inherit engine::Component.", "receiver");
    if (!instance_) return;
    instance_->initialize(receiver.ReceiverName(), isCache);
    WebViewAndroidInputDispatcher::AddHandler(this);
}

void WebViewAndroid::LoadUrl(const std::string& url) {
    if (instance_) instance_->loadUrl(url);
}
void WebViewAndroid::GoBack() {
    if (instance_) instance_->goBack();
}
void WebViewAndroid::GoForward() {
    if (instance_) instance_->goForward();
}
void WebViewAndroid::Reload() {
    if (instance_) instance_->reload();
}
void WebViewAndroid::EvaluateJs(const std::string& js) {
    if (instance_) instance_->evaluateJs(js);
}

void WebViewAndroid::SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (instance_) instance_->setMargins(left, top, right, bottom);
}

void WebViewAndroid::SetDefaultHeaders(const Headers& headers) {
    if (instance_) instance_->setDefaultHeaders(platform::NativeMap(headers.begin(), headers.end()));
}

void WebViewAndroid::FireKeyDownEvent(int16_t keyCode) {
    if (instance_) instance_->fireKeyDownEvent(keyCode);
}

void WebViewAndroid::ClearCache() {
    if (instance_) instance_->ClearCache();
}

void WebViewAndroid::Dispose() {
    if (!instance_) return;
    std::unique_ptr<platform::WebViewAdapter> instance = std::move(instance_);
    WebViewAndroidInputDispatcher::RemoveHandler(this);
    instance->destroy();
}

}  // namespace Tessera::Web
