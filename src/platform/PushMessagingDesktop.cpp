#include "platform/PushMessagingDesktop.h"

#include "engine/Log.h"

#include <fmt/format.h>

#include <random>

namespace platform {

namespace {

/// "desktop-" and 32 hex digits, new for each run as a fresh installation's token would be.
std::string NewToken() {
    std::random_device device;
    std::string token = "desktop-";
    for (int i = 0; i < 4; ++i) token += fmt::format("{:08x}", device());
    return token;
}

}  // namespace

PushMessagingDesktop::PushMessagingDesktop() : PushMessaging(NewToken(), TokenFrames) {}

void PushMessagingDesktop::Subscribe(const std::string& topic) {
    topics_.insert(topic);
    engine::Log(engine::LogLevel::Info, "push: subscribed to " + topic);
}

void PushMessagingDesktop::Unsubscribe(const std::string& topic) {
    topics_.erase(topic);
    engine::Log(engine::LogLevel::Info, "push: unsubscribed from " + topic);
}

}  // namespace platform
