#pragma once
// The persistent object the native part calls by name when a local notification concerns the
// running game: it launched the application, or it arrived while the game runs.

#include "engine/Component.h"
#include "engine/Event.h"
#include "sdk/core/NotificationUserInfo.h"

#include <string>

namespace Tessera::Notification {

class IosNotificationType;

class NotificationReceiver final : public engine::Component {
public:
    using NotificationEvent = engine::Event<const std::string& /*message*/, const UserInfo& /*userInfo*/>;

    static constexpr const char* InvalidStateMessage = "Operation is not valid due to the current state of the object.";

    /// The single receiver; made on first use on an object "NotificationReceiver" that survives scene
    /// changes. Main thread, with a runtime.
    static NotificationReceiver& Instance();
    /// Tests only: destroys the receiver at once.
    static void Reset();

    NotificationEvent& LaunchedWithNotification() { return launchedWithNotification_; }
    NotificationEvent& ReceiveNotification() { return receiveNotification_; }

    /// Throws InvalidOperationException InvalidStateMessage while neither event has a handler.
    void Register(const IosNotificationType& types);

    /// The native part's messages: the notification as its JSON text.
    void OnLaunchedWithNotification(const std::string& message);
    void OnReceiveNotification(const std::string& message);

    /// The string members of the message's object "user_info" (other values as JSON text); empty
    /// when the message is no JSON object or has no such member.
    static UserInfo GetUserInfoDic(const std::string& message);

protected:
    void SetUp() override;

private:
    void Deliver(const char* entry, NotificationEvent& event, const std::string& message);

    NotificationEvent launchedWithNotification_;
    NotificationEvent receiveNotification_;
};

}  // namespace Tessera::Notification
