#pragma once
// A push-messaging client for tests: the token and its delay are the test's, subscriptions are
// recorded, and messages and refreshed tokens arrive when the test sends them.

#include "platform/PushMessaging.h"

#include <string>
#include <vector>

namespace platform {

class PushMessagingFake final : public PushMessaging {
public:
    /// No tokenFrames: a device without push service.
    explicit PushMessagingFake(std::string token = "fake-push-token", std::optional<int> tokenFrames = 1)
        : PushMessaging(std::move(token), tokenFrames) {}

    void Subscribe(const std::string& topic) override { calls_.push_back("subscribe " + topic); }
    void Unsubscribe(const std::string& topic) override { calls_.push_back("unsubscribe " + topic); }

    /// Raises the token event at once, as a refresh of the registration does.
    void RefreshToken(const std::string& token) { TokenReceived().Raise(token); }
    void Receive(const PushMessage& message) { MessageReceived().Raise(message); }
    /// "subscribe <topic>" and "unsubscribe <topic>", in order.
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    std::vector<std::string> calls_;
};

}  // namespace platform
