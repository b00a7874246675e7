#pragma once
// What the native part calls back during a permission request. Calls come on a native thread.

#include <cstdint>
#include <string>

namespace platform {

class PermissionListener {
public:
    virtual ~PermissionListener() = default;
    virtual void requestPermissionGranted() = 0;
    virtual void requestPermissionDenied() = 0;
    virtual void requestPermissionNeedExplain(std::int32_t kind, const std::string& permission) = 0;
};

}  // namespace platform
