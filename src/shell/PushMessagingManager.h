#pragma once
// Registers the device's push token with the game server once per process, during the first login,
// and keeps the topic subscriptions in line with the player's push settings.

#include "engine/Component.h"
#include "engine/Event.h"

#include <functional>
#include <memory>
#include <string>

class NetworkIndicator;
class NetworkIndicatorUIOnly;
namespace platform {
class PushMessaging;
struct PushMessage;
}  // namespace platform

/// The login finds the one manager of the run and calls Init. Main thread only.
class PushMessagingManager final : public engine::Component {
public:
    static constexpr const char* TOPIC_NAME_NEWS = "announce";
    static constexpr const char* TOPIC_NAME_EVENT = "event";
    /// Seconds (unscaled frame time) the first login waits for the token before it goes on without.
    static constexpr float TokenWaitSeconds = 10;

    /// The client the managers and the subscriptions use; nullptr: a device without push service.
    /// The client must outlive its registration.
    static void UseClient(platform::PushMessaging* client);

    static void SetNewsSubscription(bool isSubscribe);
    static void SetEventSubscription(bool isSubscribe);
    /// Logs the flag and the topic and asks the client; no result is awaited.
    static void SendTopicSubscription(const std::string& topicName, bool isSubscribe);

    /// The continuation runs once: after "push_notification/setToken" has completed (succeeded or
    /// failed) on the first call of the process, at once on later calls, and without a token when
    /// none arrives within TokenWaitSeconds or there is no client.
    void Init(std::function<void()> successAction);
    void OnTokenReceived(const std::string& token);
    void OnTokenReceivedRequestSuccess(NetworkIndicator& indicator);
    void OnTokenReceiveReqeustError(NetworkIndicator& indicator);
    void OnMessageReceived(const platform::PushMessage& message);

    /// Whether the first token has been taken (and sent); never reset while the process runs.
    bool Initialized() const { return init_; }
    /// Whether the wait for the token is on.
    bool Waiting() const { return waiting_; }
    /// The "push_notification/setToken" call once it has been made; nullptr before.
    const std::shared_ptr<NetworkIndicator>& TokenRequest() const { return tokenRequest_; }

protected:
    /// Counts the wait.
    void Update() override;
    void OnDestroy() override;

private:
    void Listen(platform::PushMessaging& client);
    void CloseIndicator();
    void RunSuccessAction();

    std::function<void()> successAction_;
    std::shared_ptr<NetworkIndicatorUIOnly> networkIndicator_;
    std::shared_ptr<NetworkIndicator> tokenRequest_;
    bool init_ = false;
    platform::PushMessaging* listenedClient_ = nullptr;
    engine::Event<const std::string&>::Token tokenListener_ = 0;
    engine::Event<const platform::PushMessage&>::Token messageListener_ = 0;
    bool waiting_ = false;
    bool gaveUp_ = false;
    float waitedSeconds_ = 0;
};
