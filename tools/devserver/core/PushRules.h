#pragma once
// The user's push notification choices and device token, as the settings screen reads and sends
// them.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

namespace devserver {

class PushRules {
public:
    static constexpr std::int32_t IllegalRequest = 302;

    static bool Serves(std::string_view path);
    /// The payload of the call over the user's "PushNotificationConfig" {is_receive_announce,
    /// is_receive_event, is_receive_ap} (each true while never set) and "DeviceToken":
    /// - "push_notification/getConfig": the choices as "UserPushNotificationConfig";
    /// - "push_notification/setConfig" {ReceiveAnnounce, ReceiveEvent, ReceiveAp}: 1 on, any other
    ///   number off; the choices stored;
    /// - "user/setting" {DeviceToken}: the token stored, the empty text as none (the member removed).
    /// Fails, the state untouched, for a body it cannot read.
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body, nlohmann::json& state);
};

}  // namespace devserver
