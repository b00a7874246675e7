#pragma once
// The app's callbacks of a runtime-permission flow. The actions they receive continue the flow.

#include "sdk/core/PermissionExplainType.h"

#include <functional>

namespace Tessera {

using PermissionAction = std::function<void()>;
/// The permission was granted.
using GrantedPermissionDelegate = std::function<void()>;
/// Show an explanation of the type, then call okAction or cancelAction.
using NeedExplainPermissionDelegate =
    std::function<void(PermissionExplainType type, PermissionAction okAction, PermissionAction cancelAction)>;
/// The permission was denied; call deniedAfterAction (explain and ask again) or finishAction.
using DeniedPermissionDelegate = std::function<void(PermissionAction deniedAfterAction, PermissionAction finishAction)>;

}  // namespace Tessera
