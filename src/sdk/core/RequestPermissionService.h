#pragma once
// The app's entry to runtime permissions: one flow at a time. Main thread.

#include "sdk/core/PermissionDelegates.h"

#include <string>

namespace Tessera {

class RequestPermissionService {
public:
    static constexpr const char* AlreadyStartedMessage = "StartRequestPermission() started.";

    /// Throws PermissionException AlreadyStartedMessage while a request is active. A failing start
    /// call reaches the caller and leaves the new request active until Dispose.
    static void LaunchGrantFlow(GrantedPermissionDelegate grantedPermission,
                                NeedExplainPermissionDelegate needExplainPermission,
                                DeniedPermissionDelegate deniedPermission, const std::string& permission);
    /// Ends and forgets the active request, if any.
    static void Dispose();
    static bool IsActive();
};

}  // namespace Tessera
