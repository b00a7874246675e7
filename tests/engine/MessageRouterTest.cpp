/*
 * Checks that messages addressed by object name and method name are queued by Send and reach their
 * handlers when a frame steps or Deliver is called. A small component records the payloads it
 * gets.
 */
#include "engine/MessageRouter.h"

#include "engine/Log.h"

#include "engine/Object.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct Receiver : engine::Component {
    std::vector<std::string> received;
    void SetUp() override {
        GetRuntime().Messages().Register(*this, "OnNotify", [this](const std::string& a) { received.push_back(a); });
    }
};

TEST(MessageRouterTest, DeliversMessagesFromOtherThreadsInTheNextFrame) {
    testing_support::TestRuntime test;
    auto& receiver = test.Create("NativeReceiver").AddComponent<Receiver>();
    std::thread sender([&] { test.runtime.Messages().Send("NativeReceiver", "OnNotify", "payload"); });
    // Joining first makes the send complete, so the empty list below proves queueing and not a
    // slow thread.
    sender.join();
    EXPECT_TRUE(receiver.received.empty());
    test.Step();
    EXPECT_EQ(receiver.received, (std::vector<std::string>{"payload"}));
}

TEST(MessageRouterTest, DropsMessagesWithoutAnActiveReceiver) {
    testing_support::TestRuntime test;
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    auto& receiver = test.Create("NativeReceiver").AddComponent<Receiver>();
    test.runtime.Messages().Send("NativeReceiver", "OtherMethod", "x");
    test.runtime.Messages().Send("Nobody", "OnNotify", "x");
    receiver.GetObject().SetActive(false);
    test.runtime.Messages().Send("NativeReceiver", "OnNotify", "x");
    // Nothing counts as delivered: one message has an unknown method, one an unknown object, and
    // one an inactive receiver.
    EXPECT_EQ(test.runtime.Messages().Deliver(test.runtime), 0);
    engine::SetLogSink({});
    EXPECT_TRUE(receiver.received.empty());
}

}  // namespace
