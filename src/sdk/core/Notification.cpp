/*
 * Narrows the overloads for local notifications down to one full call per kind and passes that on
 * to AndroidNotification. The shorter overloads fill in badge 0 and, where none is given, an empty
 * sound name; a delay in seconds becomes a fire date before it goes further. One-time
 * notifications thus meet in the TimePoint overload with a badge, and weekly ones in the
 * repeatable overload with a badge. The class holds no state of its own, and the back-end's bool
 * comes back unchanged.
 */
#include "sdk/core/Notification.h"

#include "sdk/core/AndroidNotification.h"

namespace Tessera::Notification {

bool Notification::SetLocalNotification(int32_t id, const std::string& title, const std::string& msg,
                                        int32_t afterSeconds, int32_t badge, const std::string& soundName,
                                        const UserInfo& userInfo) {
    // The delay counts from this call: 90 gives a date 90 seconds ahead by the system clock, and a
    // negative value gives one in the past.
    const TimePoint fireDate = std::chrono::system_clock::now() + std::chrono::seconds(afterSeconds);
    return SetLocalNotification(id, title, msg, fireDate, badge, soundName, userInfo);
}

bool Notification::SetLocalNotification(int32_t id, const std::string& title, const std::string& msg,
                                        int32_t afterSeconds, const std::string& soundName, const UserInfo& userInfo) {
    // The 0 is the badge and also selects the overload: without it the arguments would match this
    // same method and the call would never end.
    return SetLocalNotification(id, title, msg, afterSeconds, 0, soundName, userInfo);
}

bool Notification::SetLocalNotification(int32_t id, const std::string& title, const std::string& msg,
                                        int32_t afterSeconds, const UserInfo& userInfo) {
    return SetLocalNotification(id, title, msg, afterSeconds, 0, std::string(), userInfo);
}

bool Notification::SetLocalNotification(int32_t id, const std::string& title, const std::string& msg,
                                        TimePoint fireDate, int32_t badge, const std::string& soundName,
                                        const UserInfo& userInfo) {
    // Both ways of giving the time end here, so a change made at this point reaches the callers of
    // each one-time overload.
    return AndroidNotification::SetLocalNotification(id, title, msg, fireDate, badge, soundName, userInfo);
}

bool Notification::SetLocalNotification(int32_t id, const std::string& title, const std::string& msg,
                                        TimePoint fireDate, const std::string& soundName, const UserInfo& userInfo) {
    return SetLocalNotification(id, title, msg, fireDate, 0, soundName, userInfo);
}

bool Notification::SetLocalNotification(int32_t id, const std::string& title, const std::string& msg,
                                        TimePoint fireDate, const UserInfo& userInfo) {
    return SetLocalNotification(id, title, msg, fireDate, 0, std::string(), userInfo);
}

bool Notification::SetLocalNotificationRepeatable(int32_t id, const std::string& title, const std::string& msg,
                                                  std::chrono::weekday dayOfWeek, int32_t hour, int32_t minutes,
                                                  int32_t badge, const std::string& soundName,
                                                  const UserInfo& userInfo) {
    // Day, hour and minutes go on as given, without a range check at this level.
    return AndroidNotification::SetLocalNotificationRepeatable(id, title, msg, dayOfWeek, hour, minutes, badge,
                                                               soundName, userInfo);
}

bool Notification::SetLocalNotificationRepeatable(int32_t id, const std::string& title, const std::string& msg,
                                                  std::chrono::weekday dayOfWeek, int32_t hour, int32_t minutes,
                                                  const std::string& soundName, const UserInfo& userInfo) {
    // As with the one-time overloads, the 0 keeps this call from resolving to itself.
    return SetLocalNotificationRepeatable(id, title, msg, dayOfWeek, hour, minutes, 0, soundName, userInfo);
}

bool Notification::SetLocalNotificationRepeatable(int32_t id, const std::string& title, const std::string& msg,
                                                  std::chrono::weekday dayOfWeek, int32_t hour, int32_t minutes,
                                                  const UserInfo& userInfo) {
    return SetLocalNotificationRepeatable(id, title, msg, dayOfWeek, hour, minutes, 0, std::string(), userInfo);
}

void Notification::CancelLocalNotification(int32_t id) { AndroidNotification::CancelLocalNotification(id); }

void Notification::CancelAllLocalNotifications() { AndroidNotification::CancelAllLocalNotifications(); }

}  // namespace Tessera::Notification
