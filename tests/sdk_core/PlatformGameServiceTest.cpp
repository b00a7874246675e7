/*
 * Drives the game service facade with a client whose sign-in and report results the tests complete
 * by hand. Achievement reports enter a queue that advances with the frames: one starts, and the
 * next waits until it has completed, failed or timed out. Initialize must run before reports are
 * accepted, and its callbacks serve as defaults for later sign-ins. Results are gathered as text
 * in the fixture's events, so their order can be compared as well.
 */
#include "sdk/core/PlatformGameService.h"

#include "LogRecorder.h"
#include "platform/GameServicesClient.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tessera::Social::GameService;

struct PlatformGameServiceTest : sdk_core_test::RecordedLog {
    testing_support::TestRuntime runtime;
    // Shared with the facade, so that a test can answer the calls the facade has made.
    std::shared_ptr<platform::GameServicesClient> client = std::make_shared<platform::GameServicesClient>();
    std::vector<std::string> events;

    // Supplies the client first and then initializes. The first call decides the default callbacks
    // and flags; calling it on an initialized facade leaves those as they were.
    PlatformGameService& Initialized() {
        PlatformGameService& facade = PlatformGameService::Instance();
        facade.SetClient(client);
        facade.Initialize([this] { events.push_back("default success"); }, nullptr, true, true);
        return facade;
    }
    // Builds a report without sending it; that takes Execute(). The callbacks hold the id by value
    // because they run frames later, when the caller's string may be gone.
    std::shared_ptr<ReportAchievementContext> Unlock(const std::string& id) {
        return ReportAchievementContext::CreateUnlockContext(id)
            ->OnSuccessReport([this, id] { events.push_back("reported " + id); })
            ->OnFailureReport([this, id](const GameServiceError& e) { events.push_back(id + " failed: " + e.Message()); });
    }
};

TEST_F(PlatformGameServiceTest, SigningOutBeforeInitializeDoesNothingAndAfterwardsSignsOut) {
    PlatformGameService& facade = PlatformGameService::Instance();
    // Must return quietly, unlike ShowAchievements, which throws before Initialize.
    facade.SignOut();
    client->SetSignedIn(true);
    Initialized().SignOut();
    EXPECT_FALSE(client->IsSignedIn());
    EXPECT_FALSE(facade.IsSignedIn());
}

TEST_F(PlatformGameServiceTest, InstanceIsOnePersistentObject) {
    PlatformGameService& facade = PlatformGameService::Instance();
    EXPECT_EQ(&facade, &PlatformGameService::Instance());
    EXPECT_EQ(facade.GetObject().Name(), "PlatformGameService");
    EXPECT_FALSE(facade.IsInitialized());
}

TEST_F(PlatformGameServiceTest, CallsBeforeInitializeFailOrAreDropped) {
    PlatformGameService& facade = PlatformGameService::Instance();
    // A call that shows something fails loudly, with an exception and a log entry, whereas a
    // report executed too early is dropped.
    EXPECT_THROW(facade.ShowAchievements(), std::logic_error);
    EXPECT_EQ(recorder->Messages(Tessera::LogLevel::Error), std::vector<std::string>{PlatformGameService::NotInitializedMessage});
    Unlock("a1")->Execute();
    runtime.Step(3);
    // Neither callback ran within three frames: a dropped report isn't announced as a failure.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(facade.IsSignedIn());
}

TEST_F(PlatformGameServiceTest, ASecondInitializeKeepsTheFirstDefaults) {
    PlatformGameService& facade = Initialized();
    facade.Initialize([this] { events.push_back("second defaults"); }, nullptr, false, false);
    EXPECT_EQ(recorder->Messages(Tessera::LogLevel::Debug).back(), "Already initialized");
    // Without callbacks of its own, this sign-in falls back to the defaults, and the event shows
    // they are those of the first Initialize.
    facade.Authenticate();
    client->CompleteSignIn(true);
    EXPECT_EQ(events, std::vector<std::string>{"default success"});
    // Saved games stay enabled although the second call passed false for both flags.
    EXPECT_TRUE(client->SavedGames());
}

TEST_F(PlatformGameServiceTest, PlayerIdentifierIsEmptyWhileSignedOutAndValidInTheSignInCallback) {
    PlatformGameService& facade = Initialized();
    client->SetPlayer("g-77");
    EXPECT_EQ(facade.PlayerIdentifier(), "");
    EXPECT_EQ(recorder->Messages(Tessera::LogLevel::Warn), std::vector<std::string>{"PlayerIdentifier is empty: Not SignedIn"});
    std::string seen;
    facade.Authenticate([&] { seen = facade.PlayerIdentifier(); }, nullptr);
    client->CompleteSignIn(true);
    // By the time the callback runs, the facade already counts as signed in, so the identifier can
    // be read there without waiting for another frame.
    EXPECT_EQ(seen, "g-77");
}

TEST_F(PlatformGameServiceTest, ReportsStartOnePerFrameAndOnlyAfterThePreviousCompleted) {
    Initialized();
    client->SetSignedIn(true);
    for (const char* id : {"a1", "a2", "a3"}) Unlock(id)->Execute();
    // Execute() only queues: the client hears nothing until a frame runs.
    EXPECT_TRUE(client->Calls().empty());
    runtime.Step();
    EXPECT_EQ(client->Calls().size(), 1u);
    runtime.Step(3);
    // Three further frames start nothing, because a1 is still waiting for its completion.
    EXPECT_EQ(client->Calls().size(), 1u);
    client->CompleteReport(true);
    // Completing a1 doesn't start a2 by itself; that happens in the next frame.
    EXPECT_EQ(client->Calls().size(), 1u);
    runtime.Step();
    // Unlocking is sent to the client as progress of 100.
    EXPECT_EQ(client->Calls(), (std::vector<std::string>{"progress a1 100", "progress a2 100"}));
    client->CompleteReport(false);
    runtime.Step();
    client->CompleteReport(true);
    // The failure of a2 is reported to its own callback and doesn't hold up a3.
    EXPECT_EQ(events, (std::vector<std::string>{"reported a1", "a2 failed: ReportAchievementFinishedEvent : Failed", "reported a3"}));
}

TEST_F(PlatformGameServiceTest, SignedOutReportsFailInTheQueueOnePerFrame) {
    Initialized();
    Unlock("a1")->Execute();
    Unlock("a2")->Execute();
    runtime.Step();
    // The sign-in check happens when a report's turn comes, not in Execute(). A failed check uses
    // up the frame, so a2 has to wait for the next step.
    EXPECT_EQ(events, std::vector<std::string>{"a1 failed: Is not SignedIn"});
    runtime.Step();
    EXPECT_EQ(events.back(), "a2 failed: Is not SignedIn");
}

TEST_F(PlatformGameServiceTest, AReportWithoutCompletionTimesOutSoLaterReportsGoOn) {
    PlatformGameService& facade = Initialized();
    facade.SetReportTimeoutFrames(5);
    client->SetSignedIn(true);
    Unlock("a1")->Execute();
    Unlock("a2")->Execute();
    runtime.Step(5);  // a1 starts, then waits four frames
    EXPECT_TRUE(events.empty());
    runtime.Step();  // the fifth frame in flight gives a1 up and starts a2
    EXPECT_EQ(events, std::vector<std::string>{"a1 failed: ReportAchievementFinishedEvent : Timeout"});
    EXPECT_EQ(client->Calls().size(), 2u);
    // The client has two calls pending and answers the older one first. a1 was already given up,
    // so its answer must neither reach a callback nor be taken for that of a2, which is in flight
    // now.
    client->CompleteReport(true);  // the late completion of a1
    EXPECT_EQ(events.size(), 1u);
    // This answer belongs to a2 and produces its event.
    client->CompleteReport(true);
    EXPECT_EQ(events.back(), "reported a2");
}

TEST_F(PlatformGameServiceTest, CallbacksAttachedByCopyKeepTheFactoryId) {
    auto made = ReportAchievementContext::CreateUnlockContext("a1");
    auto extended = made->OnSuccessReport([] {})->OnFailureReport([](const GameServiceError&) {});
    EXPECT_EQ(extended->Id(), made->Id());
    // Attaching a callback returns another context and leaves the original without one, so a
    // caller who ignores the returned context loses the callback.
    EXPECT_FALSE(made->SuccessReport());
    EXPECT_TRUE(extended->SuccessReport());
    EXPECT_EQ(extended->GetReportingAchievement(), made->GetReportingAchievement());
}

TEST_F(PlatformGameServiceTest, DestroyingTheObjectLeavesAFreshFacadeForTheNextUse) {
    PlatformGameService& first = Initialized();
    // After this the reference first refers to a destroyed object; the facade has to be fetched
    // again through Instance(), which makes a new one that isn't initialized.
    runtime.runtime.DestroyImmediate(first.GetObject());
    EXPECT_FALSE(PlatformGameService::Instance().IsInitialized());
}

}  // namespace
