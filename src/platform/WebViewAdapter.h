#pragma once
// One native web view. It reports to the scene object named at initialize, by engine message:
// HandleStartLoad, HandleSuccessLoad, HandleFailureLoad (the URL) and HandleReceiveMessage (the text).

#include "platform/NativeMap.h"

#include <cstdint>
#include <string>

namespace platform {

/// Main thread only. Every call may throw NativeError.
class WebViewAdapter {
public:
    virtual ~WebViewAdapter() = default;
    virtual void initialize(const std::string& receiverName, bool isCache) = 0;
    virtual void loadUrl(const std::string& url) = 0;
    virtual bool canGoBack() = 0;
    virtual bool canGoForward() = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void reload() = 0;
    virtual void setMargins(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) = 0;
    virtual void setScaleToFit(bool scaleToFit) = 0;
    virtual void setVisibility(bool visible) = 0;
    virtual void evaluateJs(const std::string& js) = 0;
    virtual void setDefaultHeaders(const NativeMap& headers) = 0;
    virtual void fireKeyDownEvent(std::int16_t keyCode) = 0;
    virtual void ClearCache() = 0;
    virtual void destroy() = 0;
};

}  // namespace platform
