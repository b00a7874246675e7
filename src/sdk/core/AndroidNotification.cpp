#include "sdk/core/AndroidNotification.h"

#include "platform/Native.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/NativeBridge.h"

#include <cmath>
#include <vector>

namespace Tessera::Notification {

namespace {

int32_t DelaySeconds(std::chrono::system_clock::time_point fireDate) {
    const std::chrono::duration<double> ahead = fireDate - std::chrono::system_clock::now();
    return ahead.count() > 0 ? static_cast<int32_t>(std::ceil(ahead.count())) : 0;
}

struct Arrays {
    explicit Arrays(const UserInfo& userInfo) {
        for (const auto& [key, value] : userInfo) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    std::vector<std::string> keys, values;
};

}  // namespace

bool AndroidNotification::SetLocalNotification(int32_t id, const std::string& title, const std::string& msg,
                                               std::chrono::system_clock::time_point fireDate, int32_t /*badge*/,
                                               const std::string& soundName, const UserInfo& userInfo) {
    const Arrays info(userInfo);
    return NativeBridge::Get().setLocalNotification(id, title, msg, DelaySeconds(fireDate), soundName, info.keys,
                                                    info.values);
}

bool AndroidNotification::SetLocalNotificationRepeatable(int32_t id, const std::string& title, const std::string& msg,
                                                         std::chrono::weekday dayOfWeek, int32_t hour, int32_t minutes,
                                                         int32_t /*badge*/, const std::string& soundName,
                                                         const UserInfo& userInfo) {
    const Arrays info(userInfo);
    const auto day = static_cast<int32_t>(dayOfWeek.c_encoding()) + 1;
    return NativeBridge::Get().setLocalNotificationRepeatable(id, title, msg, day, hour, minutes, soundName, info.keys,
                                                              info.values);
}

void AndroidNotification::CancelLocalNotification(int32_t id) { NativeBridge::Get().cancelLocalNotification(id); }

void AndroidNotification::CancelAllLocalNotifications() { NativeBridge::Get().cancelAllLocalNotifications(); }

bool AndroidNotification::IsEnabledByUser() {
    // Only an answer counts: a failed or dropped call must not pass for permission.
    bool enabled = false;
    (void)MainThreadDispatcher::SendAndWait([&enabled] { enabled = NativeBridge::Get().isEnabledNotificationByUser(); });
    return enabled;
}

}  // namespace Tessera::Notification
