/*
 * Checks that a login waits for the push token to be sent to the server, but never for longer than
 * a fixed time. Each test hands Init a continuation that counts its runs; a fake client delivers
 * its token after a chosen number of frames or not at all, and the request fixture answers the
 * token call. While the login waits, one indicator is on screen, and it goes when the login
 * continues. A run sends at most one token, whether the call succeeds, fails or comes late. The
 * last tests check the topic settings, which need no manager object.
 */
#include "shell/PushMessagingManager.h"

#include "net_request/RequestRoadFixture.h"
#include "platform/PushMessagingFake.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

/// The manager of the run against the development server, with a push client whose token takes
/// the frames a test gives it.
class PushMessagingManagerTest : public net_request_test::RequestRoadFixture {
protected:
    // Detaches the client before the base class tears down and before the fixture's share of it
    // goes, since the manager class holds only a plain pointer.
    void TearDown() override {
        PushMessagingManager::UseClient(nullptr);
        RequestRoadFixture::TearDown();
    }

    // Builds a client that yields its token after tokenFrames frames, or never for nullopt, has it
    // stepped with the runtime, and makes it the current client before the manager exists. The
    // fixture keeps the client alive.
    PushMessagingManager& Manager(std::optional<int> tokenFrames, std::string token = "token-1") {
        client = std::make_shared<platform::PushMessagingFake>(std::move(token), tokenFrames);
        platform::PushMessaging::StepEachFrame(client, runtime.runtime);
        PushMessagingManager::UseClient(client.get());
        return runtime.Create("PushMessagingManager").AddComponent<PushMessagingManager>();
    }
    std::function<void()> Continue() {
        return [this] { ++continued; };
    }
    // Reads the token back out of the JSON body that was sent. A request must exist, so callers
    // wait for the login to go on or check TokenRequest first.
    static std::string SentToken(const PushMessagingManager& manager) {
        const auto& body = manager.TokenRequest()->Request()->GetRawBody();
        return nlohmann::json::parse(body->begin(), body->end()).at("Token").get<std::string>();
    }
    // Created minus dismissed, so 0 means either that none was shown or that each one has gone.
    int IndicatorsOnScreen() const { return seams.popups.indicators.created - seams.popups.indicators.disappearCalls; }

    std::shared_ptr<platform::PushMessagingFake> client;
    int continued = 0;
};

TEST_F(PushMessagingManagerTest, TheFirstLoginWaitsBehindTheIndicatorUntilTheTokenHasBeenSent) {
    SignIn();
    PushMessagingManager& manager = Manager(3);
    manager.Init(Continue());
    EXPECT_TRUE(manager.Waiting());
    EXPECT_EQ(IndicatorsOnScreen(), 1);
    EXPECT_EQ(continued, 0);
    ASSERT_TRUE(StepUntil([&] { return continued > 0; }, 20));
    EXPECT_TRUE(manager.Initialized());
    EXPECT_FALSE(manager.Waiting());
    ASSERT_NE(manager.TokenRequest(), nullptr);
    EXPECT_EQ(manager.TokenRequest()->ErrorCode(), NetworkErrorCode::None);
    EXPECT_EQ(SentToken(manager), "token-1");
    EXPECT_EQ(IndicatorsOnScreen(), 0);
    // Further frames must not run the continuation a second time.
    runtime.Step(5);
    EXPECT_EQ(continued, 1);
}

TEST_F(PushMessagingManagerTest, AFailedTokenCallContinuesTheLoginAndIsNotSentAgain) {
    SignIn();
    // The server answers the token call with result 1, which arrives as UnknownError. The login
    // goes on all the same, and the manager counts as initialized.
    SetFault({{"path", "push_notification/setToken"}, {"result", 1}});
    PushMessagingManager& manager = Manager(1);
    manager.Init(Continue());
    ASSERT_TRUE(StepUntil([&] { return continued > 0; }, 20));
    EXPECT_EQ(manager.TokenRequest()->ErrorCode(), NetworkErrorCode::UnknownError);
    EXPECT_TRUE(manager.Initialized());
    const auto first = manager.TokenRequest();
    manager.Init(Continue());
    EXPECT_EQ(continued, 2);
    // The same request object as before, so the second Init sent nothing.
    EXPECT_EQ(manager.TokenRequest(), first);
}

TEST_F(PushMessagingManagerTest, ALaterLoginOfTheRunGoesOnAtOnceAndARefreshedTokenIsNotSent) {
    SignIn();
    PushMessagingManager& manager = Manager(1);
    manager.Init(Continue());
    ASSERT_TRUE(StepUntil([&] { return continued > 0; }, 20));
    const auto first = manager.TokenRequest();
    const int indicators = seams.popups.indicators.created;
    // The client now has a different token, but the run has already sent one, so neither this
    // change nor the next Init makes a request.
    client->RefreshToken("token-2");
    manager.Init(Continue());
    EXPECT_EQ(continued, 2);
    EXPECT_FALSE(manager.Waiting());
    runtime.Step(5);
    EXPECT_EQ(manager.TokenRequest(), first);
    EXPECT_EQ(seams.popups.indicators.created, indicators);
}

TEST_F(PushMessagingManagerTest, WithoutATokenTheLoginGoesOnAfterTheBoundedWait) {
    runtime.clock.SetFrameStep(0.25);
    PushMessagingManager& manager = Manager(std::nullopt);
    manager.Init(Continue());
    // With a quarter of a second per frame, each second of the wait takes four frames. One frame
    // short of the limit the login still waits; two frames later, one past the limit, it has gone
    // on.
    const int frames = static_cast<int>(PushMessagingManager::TokenWaitSeconds / 0.25f);
    runtime.Step(frames - 1);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(IndicatorsOnScreen(), 1);
    runtime.Step(2);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(manager.Waiting());
    // Giving up does not count as initialized, since no token was sent, yet the next Init
    // continues at once.
    EXPECT_FALSE(manager.Initialized());
    EXPECT_EQ(IndicatorsOnScreen(), 0);
    // The device evidently has no push service: a later login does not wait again.
    manager.Init(Continue());
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(IndicatorsOnScreen(), 0);
}

TEST_F(PushMessagingManagerTest, ATokenAfterTheWaitIsStillSentOnceWithoutContinuingTheLoginAgain) {
    SignIn();
    runtime.clock.SetFrameStep(0.25);
    // Sixty frames of 0.25 seconds are 15 seconds, longer than the bounded wait, so the login has
    // gone on before the token arrives.
    PushMessagingManager& manager = Manager(60);
    manager.Init(Continue());
    runtime.Step(static_cast<int>(PushMessagingManager::TokenWaitSeconds / 0.25f) + 1);
    ASSERT_EQ(continued, 1);
    EXPECT_EQ(manager.TokenRequest(), nullptr);
    runtime.clock.SetFrameStep(0);
    ASSERT_TRUE(StepUntil([&] { return manager.TokenRequest() && manager.TokenRequest()->Finished(); }, 20));
    EXPECT_EQ(SentToken(manager), "token-1");
    // The late token is sent, but the continuation was used up when the wait ended.
    EXPECT_EQ(continued, 1);
}

TEST_F(PushMessagingManagerTest, WithoutAPushClientTheLoginGoesOnAtOnce) {
    // Made without the Manager helper, so no client is set and Init continues within the call,
    // without an indicator.
    auto& manager = runtime.Create("PushMessagingManager").AddComponent<PushMessagingManager>();
    manager.Init(Continue());
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(seams.popups.indicators.created, 0);
}

TEST_F(PushMessagingManagerTest, ASecondInitWhileWaitingKeepsOneIndicatorAndRunsOnlyTheLastContinuation) {
    SignIn();
    PushMessagingManager& manager = Manager(5);
    int first = 0;
    manager.Init([&] { ++first; });
    // Replaces the waiting continuation instead of adding to it: the first one never runs, and the
    // indicator already on screen is kept.
    manager.Init(Continue());
    EXPECT_EQ(IndicatorsOnScreen(), 1);
    ASSERT_TRUE(StepUntil([&] { return continued > 0; }, 20));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(IndicatorsOnScreen(), 0);
}

struct TopicCase {
    const char* what;
    // A pointer to the static setter under test, so one test body serves both the news and the
    // event setting.
    void (*set)(bool);
    bool subscribe;
    const char* call;
};

class PushMessagingManagerTopics : public testing::TestWithParam<TopicCase> {
protected:
    void SetUp() override { PushMessagingManager::UseClient(&client); }
    void TearDown() override { PushMessagingManager::UseClient(nullptr); }
    platform::PushMessagingFake client;
};

TEST_P(PushMessagingManagerTopics, FollowTheSetting) {
    GetParam().set(GetParam().subscribe);
    // Compares the whole call list, so one setting must cause exactly one call, for its own topic
    // only.
    EXPECT_EQ(client.Calls(), (Names{GetParam().call}));
}

INSTANTIATE_TEST_SUITE_P(
    NewsAndEvents, PushMessagingManagerTopics,
    testing::Values(TopicCase{"NewsOn", &PushMessagingManager::SetNewsSubscription, true, "subscribe announce"},
                    TopicCase{"NewsOff", &PushMessagingManager::SetNewsSubscription, false, "unsubscribe announce"},
                    TopicCase{"EventsOn", &PushMessagingManager::SetEventSubscription, true, "subscribe event"},
                    TopicCase{"EventsOff", &PushMessagingManager::SetEventSubscription, false, "unsubscribe event"}),
    testing_support::NameFromWhat{});

}  // namespace
