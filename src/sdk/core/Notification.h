#pragma once
// The game's entry to local notifications: shown by the phone while the game is not in front.
// Forwards to the Android back-end.

#include "sdk/core/NotificationUserInfo.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Tessera::Notification {

class Notification {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Once, afterSeconds from now (0 or less: at once). The badge is accepted and not used.
    static bool SetLocalNotification(int32_t id, const std::string& title, const std::string& msg, int32_t afterSeconds,
                                     int32_t badge = 0, const std::string& soundName = {},
                                     const UserInfo& userInfo = {});
    static bool SetLocalNotification(int32_t id, const std::string& title, const std::string& msg, int32_t afterSeconds,
                                     const std::string& soundName, const UserInfo& userInfo = {});
    static bool SetLocalNotification(int32_t id, const std::string& title, const std::string& msg, int32_t afterSeconds,
                                     const UserInfo& userInfo);
    /// Once, at fireDate (a date in the past: at once).
    static bool SetLocalNotification(int32_t id, const std::string& title, const std::string& msg, TimePoint fireDate,
                                     int32_t badge = 0, const std::string& soundName = {},
                                     const UserInfo& userInfo = {});
    static bool SetLocalNotification(int32_t id, const std::string& title, const std::string& msg, TimePoint fireDate,
                                     const std::string& soundName, const UserInfo& userInfo = {});
    static bool SetLocalNotification(int32_t id, const std::string& title, const std::string& msg, TimePoint fireDate,
                                     const UserInfo& userInfo);

    /// Every week on the day at hour:minutes, local time.
    static bool SetLocalNotificationRepeatable(int32_t id, const std::string& title, const std::string& msg,
                                               std::chrono::weekday dayOfWeek, int32_t hour, int32_t minutes,
                                               int32_t badge = 0, const std::string& soundName = {},
                                               const UserInfo& userInfo = {});
    static bool SetLocalNotificationRepeatable(int32_t id, const std::string& title, const std::string& msg,
                                               std::chrono::weekday dayOfWeek, int32_t hour, int32_t minutes,
                                               const std::string& soundName, const UserInfo& userInfo = {});
    static bool SetLocalNotificationRepeatable(int32_t id, const std::string& title, const std::string& msg,
                                               std::chrono::weekday dayOfWeek, int32_t hour, int32_t minutes,
                                               const UserInfo& userInfo);

    static void CancelLocalNotification(int32_t id);
    static void CancelAllLocalNotifications();
};

}  // namespace Tessera::Notification
