#pragma once
// The Android back-end of local notifications: one call of the native part's notification bridge
// each. Scheduling and cancelling call on the calling thread and let the bridge's failures through.

#include "sdk/core/NotificationUserInfo.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Tessera::Notification {

class IosNotificationType;

class AndroidNotification {
public:
    /// The badge is not passed on. The delay is the seconds from now to fireDate, rounded up; 0
    /// when fireDate is not in the future.
    static bool SetLocalNotification(int32_t id, const std::string& title, const std::string& msg,
                                     std::chrono::system_clock::time_point fireDate, int32_t badge,
                                     const std::string& soundName, const UserInfo& userInfo);
    /// Every week at the local time; the native part counts Sunday 1 to Saturday 7.
    static bool SetLocalNotificationRepeatable(int32_t id, const std::string& title, const std::string& msg,
                                               std::chrono::weekday dayOfWeek, int32_t hour, int32_t minutes,
                                               int32_t badge, const std::string& soundName, const UserInfo& userInfo);
    static void CancelLocalNotification(int32_t id);
    static void CancelAllLocalNotifications();
    /// Asked on the main thread (a worker waits for it); false when the call fails or cannot run.
    static bool IsEnabledByUser();
    /// Nothing to register on this platform.
    static void RegisterNotification(const IosNotificationType&) {}
};

}  // namespace Tessera::Notification
