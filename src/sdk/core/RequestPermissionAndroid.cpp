/*
 * Runs one runtime-permission request and turns its results into the app's callbacks. The
 * constructor registers three handlers with AndroidRequestPermission, StartRequestPermission
 * begins the request, and each result reaches the app with actions that ask again, open the
 * settings or end the flow. Dispose removes the handlers and finishes the request.
 */
#include "sdk/core/RequestPermissionAndroid.h"

#include "engine/Log.h"
#include "sdk/core/RequestPermissionService.h"

#include <exception>
#include <utility>

namespace Tessera {

// The handlers capture this object, so it must not be moved or destroyed while they are
// registered; the stored results of the Add calls are what Dispose uses to remove them. The app's
// callbacks must not be empty, because they are called without a test.
RequestPermissionAndroid::RequestPermissionAndroid(GrantedPermissionDelegate defaultGrantedPermission,
                                                   NeedExplainPermissionDelegate defaultNeedExplainPermission,
                                                   DeniedPermissionDelegate defaultDeniedPermission,
                                                   std::string permission)
    : permission_(std::move(permission)),
      defaultGrantedPermission_(std::move(defaultGrantedPermission)),
      defaultNeedExplainPermission_(std::move(defaultNeedExplainPermission)),
      defaultDeniedPermission_(std::move(defaultDeniedPermission)),
      granted_(AndroidRequestPermission::AddGrantedRequestPermission([this] { OnGranted(); })),
      denied_(AndroidRequestPermission::AddDeniedRequestPermission([this] { OnDenied(); })),
      needExplain_(AndroidRequestPermission::AddNeedExplainRequestPermission(
          [this](int32_t kind, const std::string&) { OnNeedExplain(kind); })) {}

RequestPermissionAndroid::~RequestPermissionAndroid() {
    // An exception that left a destructor would end the program, so a failure of Dispose is only
    // logged.
    try {
        Dispose();
    } catch (const std::exception& e) {
        engine::Log(engine::LogLevel::Error, std::string("RequestPermissionAndroid: ") + e.what());
    }
}

void RequestPermissionAndroid::StartRequestPermission() { AndroidRequestPermission::StartRequestPermission(permission_); }

void RequestPermissionAndroid::Dispose() {
    if (disposed_) return;
    // Set before the removals, so a nested or later call, such as the one from the destructor,
    // does not repeat them.
    disposed_ = true;
    AndroidRequestPermission::RemoveGrantedRequestPermission(granted_);
    AndroidRequestPermission::RemoveDeniedRequestPermission(denied_);
    AndroidRequestPermission::RemoveNeedExplainRequestPermission(needExplain_);
    AndroidRequestPermission::Finish();
}

// The callbacks run from copies and the continuations capture by value: the app may end the request,
// which destroys this object, while its callback runs or later.

void RequestPermissionAndroid::OnGranted() {
    // Ending the request destroys this object: keep the callback.
    const GrantedPermissionDelegate granted = defaultGrantedPermission_;
    // The request ends before the app hears of the grant, so the callback may start a new one.
    RequestPermissionService::Dispose();
    granted();
}

void RequestPermissionAndroid::OnDenied() {
    // Offers the app a second step: deniedAfter asks for an explanation of type AppFinish, whose
    // ok action requests the permission again and whose cancel action finishes. The other action
    // given to the app ends the request at once.
    auto deniedAfter = [needExplain = defaultNeedExplainPermission_, permission = permission_] {
        needExplain(PermissionExplainType::AppFinish,
                    [permission] { AndroidRequestPermission::RequestPermission(permission); },
                    [] { AndroidRequestPermission::Finish(); });
    };
    const DeniedPermissionDelegate denied = defaultDeniedPermission_;
    denied(std::move(deniedAfter), [] { RequestPermissionService::Dispose(); });
}

void RequestPermissionAndroid::OnNeedExplain(int32_t kind) {
    // The range matches the enumerators, 1 to 3, so the cast yields a named value; any other kind
    // is ignored and the app is not called.
    if (kind < 1 || kind > 3) return;
    const auto type = static_cast<PermissionExplainType>(kind);
    PermissionAction ok = [permission = permission_] { AndroidRequestPermission::RequestPermission(permission); };
    // For kind 3 the ok action opens the settings instead of requesting again; kinds 1 and 2 keep
    // the request.
    if (type == PermissionExplainType::OpenSettings) ok = [] { AndroidRequestPermission::OpenSettings(); };
    const NeedExplainPermissionDelegate needExplain = defaultNeedExplainPermission_;
    needExplain(type, std::move(ok), [] { AndroidRequestPermission::Finish(); });
}

}  // namespace Tessera
