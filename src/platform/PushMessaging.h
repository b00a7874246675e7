#pragma once
// The push-messaging client: the device's registration token, received messages and topic
// subscriptions. PushMessagingDesktop serves real runs on Linux, PushMessagingFake serves tests.

#include "engine/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace platform {

struct PushMessage {
    std::string from;
    std::string body;
};

/// Main thread only: both events are raised from Step or from the owner's calls.
class PushMessaging {
public:
    using TokenEvent = engine::Event<const std::string&>;
    using MessageEvent = engine::Event<const PushMessage&>;

    virtual ~PushMessaging() = default;
    PushMessaging(const PushMessaging&) = delete;
    PushMessaging& operator=(const PushMessaging&) = delete;

    TokenEvent& TokenReceived() { return tokenReceived_; }
    MessageEvent& MessageReceived() { return messageReceived_; }

    /// No result is reported.
    virtual void Subscribe(const std::string& topic) = 0;
    virtual void Unsubscribe(const std::string& topic) = 0;

    /// Once a frame. The registration falls due tokenFrames steps after construction; its token is
    /// raised once, in the first step from then on in which the token event has a listener.
    void Step();
    /// Steps the client at the start of every frame for as long as it lives.
    static void StepEachFrame(const std::shared_ptr<PushMessaging>& client, engine::Runtime& runtime);
    bool TokenDelivered() const { return delivered_; }

protected:
    /// No tokenFrames: the service never registers the device.
    PushMessaging(std::string token, std::optional<int> tokenFrames);

private:
    TokenEvent tokenReceived_;
    MessageEvent messageReceived_;
    std::string token_;
    std::optional<int> framesLeft_;
    bool delivered_ = false;
};

}  // namespace platform
