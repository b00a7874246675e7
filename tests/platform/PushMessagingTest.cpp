/*
 * Drives push-messaging clients by stepping a test runtime and collects the tokens they announce.
 * StepEachFrame ties a client to the runtime's frames, Listen subscribes the fixture, and the
 * token goes out in a later step once it is due and someone listens.
 */
#include "platform/PushMessaging.h"

#include "platform/PushMessagingDesktop.h"
#include "platform/PushMessagingFake.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Tokens = std::vector<std::string>;

class PushMessagingTest : public testing::Test {
protected:
    void Listen(platform::PushMessaging& client) {
        client.TokenReceived().Add([this](const std::string& token) { tokens.push_back(token); });
    }

    testing_support::TestRuntime test;
    Tokens tokens;
};

TEST_F(PushMessagingTest, TheTokenArrivesOnceAfterItsFramesWhileSomeoneListens) {
    auto client = std::make_shared<platform::PushMessagingFake>("abc", 3);
    platform::PushMessaging::StepEachFrame(client, test.runtime);
    Listen(*client);
    test.Step(2);
    EXPECT_TRUE(tokens.empty());
    test.Step();
    EXPECT_EQ(tokens, (Tokens{"abc"}));
    test.Step(10);
    EXPECT_EQ(tokens, (Tokens{"abc"}));
    EXPECT_TRUE(client->TokenDelivered());
}

TEST_F(PushMessagingTest, ATokenThatFellDueWithoutListenersGoesToTheFirstOneInItsNextStep) {
    auto client = std::make_shared<platform::PushMessagingFake>("abc", 1);
    platform::PushMessaging::StepEachFrame(client, test.runtime);
    // The token is due after one frame, but with nobody listening it is held, not lost or marked
    // delivered; the step after Listen hands it over.
    test.Step(5);
    EXPECT_FALSE(client->TokenDelivered());
    Listen(*client);
    test.Step();
    EXPECT_EQ(tokens, (Tokens{"abc"}));
}

TEST_F(PushMessagingTest, ADeviceWithoutServiceNeverRegisters) {
    // With std::nullopt in place of a frame count no token falls due, however many frames pass.
    auto client = std::make_shared<platform::PushMessagingFake>("abc", std::nullopt);
    platform::PushMessaging::StepEachFrame(client, test.runtime);
    Listen(*client);
    test.Step(100);
    EXPECT_TRUE(tokens.empty());
}

TEST_F(PushMessagingTest, AGoneClientIsNoLongerStepped) {
    auto client = std::make_shared<platform::PushMessagingFake>("abc", 1);
    platform::PushMessaging::StepEachFrame(client, test.runtime);
    // This drops the test's only reference. There is nothing to expect afterwards: the steps just
    // have to run without the client.
    client.reset();
    test.Step(3);
}

TEST_F(PushMessagingTest, TheDesktopClientRegistersWithATokenOfItsOwnAndKeepsItsTopics) {
    auto client = std::make_shared<platform::PushMessagingDesktop>();
    platform::PushMessaging::StepEachFrame(client, test.runtime);
    Listen(*client);
    test.Step(platform::PushMessagingDesktop::TokenFrames);
    ASSERT_EQ(tokens.size(), 1u);
    // rfind from position 0 matches at the start only. The 8 characters of "desktop-" and 32 more
    // make up the 40 of the token.
    EXPECT_EQ(tokens[0].rfind("desktop-", 0), 0u);
    EXPECT_EQ(tokens[0].size(), 8u + 32u);
    client->Subscribe("announce");
    client->Subscribe("event");
    client->Unsubscribe("announce");
    EXPECT_EQ(client->Topics(), (std::set<std::string>{"event"}));
}

}  // namespace
