#pragma once
// The push-messaging client of a desktop run: no push service behind it. It registers the device
// with a token of its own shortly after start and keeps the subscribed topics, logging each change.

#include "platform/PushMessaging.h"

#include <set>
#include <string>

namespace platform {

class PushMessagingDesktop final : public PushMessaging {
public:
    /// Frames from start to the registration.
    static constexpr int TokenFrames = 15;

    PushMessagingDesktop();

    void Subscribe(const std::string& topic) override;
    void Unsubscribe(const std::string& topic) override;
    const std::set<std::string>& Topics() const { return topics_; }

private:
    std::set<std::string> topics_;
};

}  // namespace platform
