#pragma once
// One runtime-permission request: listens to the bridge's answers and turns each into the app's
// callback, with the continuations that ask again, open the settings or end the flow. Main thread.

#include "sdk/core/AndroidRequestPermission.h"
#include "sdk/core/PermissionDelegates.h"

#include <string>

namespace Tessera {

class RequestPermissionAndroid {
public:
    /// Subscribes to the bridge's three events.
    RequestPermissionAndroid(GrantedPermissionDelegate defaultGrantedPermission,
                             NeedExplainPermissionDelegate defaultNeedExplainPermission,
                             DeniedPermissionDelegate defaultDeniedPermission, std::string permission);
    /// Disposes unless disposed.
    ~RequestPermissionAndroid();
    RequestPermissionAndroid(const RequestPermissionAndroid&) = delete;
    RequestPermissionAndroid& operator=(const RequestPermissionAndroid&) = delete;

    void StartRequestPermission();
    /// Once: unsubscribes and ends the native flow; later calls do nothing.
    void Dispose();

private:
    void OnGranted();
    void OnDenied();
    void OnNeedExplain(int32_t kind);

    bool disposed_ = false;
    std::string permission_;
    GrantedPermissionDelegate defaultGrantedPermission_;
    NeedExplainPermissionDelegate defaultNeedExplainPermission_;
    DeniedPermissionDelegate defaultDeniedPermission_;
    AndroidRequestPermission::Token granted_, denied_, needExplain_;
};

}  // namespace Tessera
