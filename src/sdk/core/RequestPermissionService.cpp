/*
 * Keeps at most one permission request alive at a time, in a single static slot. LaunchGrantFlow
 * fills the slot and starts the request; only Dispose empties it, so a flow whose answer has
 * arrived still blocks the next launch until Dispose is called.
 */
#include "sdk/core/RequestPermissionService.h"

#include "sdk/core/PermissionException.h"
#include "sdk/core/RequestPermissionAndroid.h"

#include <memory>
#include <utility>

namespace Tessera {

namespace {

std::unique_ptr<RequestPermissionAndroid>& Active() {
    static std::unique_ptr<RequestPermissionAndroid> requestPermission;
    return requestPermission;
}

}  // namespace

void RequestPermissionService::LaunchGrantFlow(GrantedPermissionDelegate grantedPermission,
                                               NeedExplainPermissionDelegate needExplainPermission,
                                               DeniedPermissionDelegate deniedPermission,
                                               const std::string& permission) {
    if (Active()) throw PermissionException(AlreadyStartedMessage);
    // Stored before the start, so Dispose can reach the request even when StartRequestPermission
    // throws; a throwing constructor leaves the slot empty.
    Active() = std::make_unique<RequestPermissionAndroid>(std::move(grantedPermission), std::move(needExplainPermission),
                                                          std::move(deniedPermission), permission);
    Active()->StartRequestPermission();
}

void RequestPermissionService::Dispose() {
    // Forgotten before it ends, so that a failing end call leaves the service idle.
    std::unique_ptr<RequestPermissionAndroid> request = std::move(Active());
    if (request) request->Dispose();
}

bool RequestPermissionService::IsActive() { return Active() != nullptr; }

}  // namespace Tessera
