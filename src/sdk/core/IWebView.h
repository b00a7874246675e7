#pragma once
// One platform back-end of the in-app browser.

#include <cstdint>
#include <map>
#include <string>

namespace Tessera::Web {

class IWebViewMessageReceiver;

class IWebView {
public:
    using Headers = std::map<std::string, std::string>;

    virtual ~IWebView() = default;
    virtual bool Visible() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool ScaleToFit() = 0;
    virtual void SetScaleToFit(bool scaleToFit) = 0;
    virtual bool CanGoBack() = 0;
    virtual bool CanGoForward() = 0;
    /// The receiver must outlive the back-end. Without isCache the back-end picks its own default.
    virtual void Initialize(IWebViewMessageReceiver& receiver) = 0;
    virtual void Initialize(IWebViewMessageReceiver& receiver, bool isCache) = 0;
    virtual void LoadUrl(const std::string& url) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void Reload() = 0;
    virtual void EvaluateJs(const std::string& js) = 0;
    /// Screen pixels inward from each edge.
    virtual void SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    virtual void SetDefaultHeaders(const Headers& headers) = 0;
    virtual void ClearCache() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Tessera::Web
