/*
 * Accepts local-notification calls without keeping or showing anything, and answers with fixed
 * values.
 */
#pragma once
// The stand-in back-end of local notifications for runs without the native part: scheduling
// succeeds and nothing is shown.

#include "sdk/core/NotificationUserInfo.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Tessera::Notification {

// A declaration is enough, as the type is only taken by reference.
class IosNotificationType;

class EditorNotification {
public:
    static bool SetLocalNotification(int32_t, const std::string&, const std::string&,
                                     std::chrono::system_clock::time_point, int32_t, const std::string&,
                                     const UserInfo&) {
        // True whatever the arguments, even for a time in the past, so calling code goes on as
        // after a real success.
        return true;
    }
    static bool SetLocalNotificationRepeatable(int32_t, const std::string&, const std::string&, std::chrono::weekday,
                                               int32_t, int32_t, int32_t, const std::string&, const UserInfo&) {
        return true;
    }
    static void CancelLocalNotification(int32_t) {}
    static void CancelAllLocalNotifications() {}
    // Stays false although scheduling succeeds, so code that asks first takes notifications as
    // switched off.
    static bool IsEnabledByUser() { return false; }
    static void RegisterNotification(const IosNotificationType&) {}
    static void SetApplicationIconBadgeNumber(int32_t) {}
};

}  // namespace Tessera::Notification
