#include "sdk/core/GameServiceAndroid.h"

#include "LogRecorder.h"
#include "platform/GameServicesClient.h"
#include "sdk/core/GameServiceIos.h"
#include "sdk/core/GameServiceSharedData.h"
#include "sdk/core/ReportingLeaderboard.h"
#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/ArgumentNullException.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tessera::Social::GameService;
using platform::GameServicesClient;
using platform::GameServicesStatus;

struct GameServiceAndroidTest : sdk_core_test::RecordedLog {
    std::shared_ptr<GameServicesClient> client = std::make_shared<GameServicesClient>();
    std::vector<std::string> events;
    GameServiceAndroid service{client, [this] { events.push_back("default success"); },
                               [this](const GameServiceError& e) { events.push_back("default failure: " + e.ToString()); },
                               true};

    std::shared_ptr<ReportAchievementContext> Observed(std::shared_ptr<ReportAchievementContext> context) {
        return context->OnSuccessReport([this] { events.push_back("reported"); })
            ->OnFailureReport([this](const GameServiceError& e) { events.push_back("failed: " + e.Message()); });
    }
};

TEST_F(GameServiceAndroidTest, ConstructionConfiguresAndActivatesTheClientWithSavedGames) {
    EXPECT_TRUE(client->Active());
    EXPECT_TRUE(client->SavedGames());
}

TEST_F(GameServiceAndroidTest, SigningOutSignsTheClientOut) {
    client->SetSignedIn(true);
    service.SignOut();
    EXPECT_FALSE(client->IsSignedIn());
    EXPECT_FALSE(service.IsSignedIn());
}

TEST_F(GameServiceAndroidTest, ASignInWithItsOwnPairCallsOnlyThatPair) {
    service.Authenticate([this] { events.push_back("own success"); }, [this](const GameServiceError&) { events.push_back("own failure"); });
    client->CompleteSignIn(true);
    EXPECT_EQ(events, std::vector<std::string>{"own success"});
    EXPECT_EQ(recorder->Messages(Tessera::LogLevel::Debug).back(), "AuthenticationFinishedEvent : Succeeded");
}

TEST_F(GameServiceAndroidTest, ASignInWithoutCallbacksAnswersThroughTheDefaultPair) {
    service.Authenticate();
    client->CompleteSignIn(false);
    EXPECT_EQ(events, std::vector<std::string>{"default failure: FailedAuthentication: AuthenticationFinishedEvent : Failed"});
}

TEST_F(GameServiceAndroidTest, ANewSignInPairReplacesThePendingOneWhichIsNeverCalled) {
    service.Authenticate([this] { events.push_back("first"); }, nullptr);
    service.Authenticate([this] { events.push_back("second"); }, nullptr);
    client->CompleteSignIn(true);
    client->CompleteSignIn(true);
    EXPECT_EQ(events, (std::vector<std::string>{"second", "default success"}));
}

struct ReportCase {
    const char* name;
    std::shared_ptr<ReportAchievementContext> (*make)();
    const char* call;
};

class GameServiceAndroidReportTest : public GameServiceAndroidTest, public testing::WithParamInterface<ReportCase> {};

TEST_P(GameServiceAndroidReportTest, ExecuteChoosesTheClientOperationOfTheRecord) {
    client->SetSignedIn(true);
    service.Execute(Observed(GetParam().make()));
    EXPECT_EQ(client->Calls(), std::vector<std::string>{GetParam().call});
    EXPECT_FALSE(service.CanExecute(*GetParam().make()));
    client->CompleteReport(true);
    EXPECT_EQ(events, std::vector<std::string>{"reported"});
    EXPECT_TRUE(service.CanExecute(*GetParam().make()));
}

INSTANTIATE_TEST_SUITE_P(Operations, GameServiceAndroidReportTest,
    testing::Values(
        ReportCase{"Unlock", [] { return ReportAchievementContext::CreateUnlockContext("a1"); }, "progress a1 100"},
        ReportCase{"Reveal", [] { return ReportAchievementContext::CreateRevealContext("a1"); }, "progress a1 0"},
        ReportCase{"Steps", [] { return ReportAchievementContext::CreateStepReportContext("a1", 3, 5); }, "increment a1 2"},
        ReportCase{"RevealWinsOverUnlock", [] {
            auto context = ReportAchievementContext::CreateUnlockContext("a1");
            context->GetReportingAchievement()->SetRevealFlag(true);
            return context;
        }, "progress a1 0"}),
    [](const testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

TEST_F(GameServiceAndroidTest, ExecuteWhileSignedOutFailsAtOnceAndLeavesNoReportInFlight) {
    service.Execute(Observed(ReportAchievementContext::CreateUnlockContext("a1")));
    EXPECT_EQ(events, std::vector<std::string>{"failed: Is not SignedIn"});
    EXPECT_EQ(service.CurrentReportAchievementContext(), nullptr);
    EXPECT_TRUE(client->Calls().empty());
}

TEST_F(GameServiceAndroidTest, ExecuteRejectsAMissingContextOrRecord) {
    EXPECT_THROW(service.Execute(nullptr), Tessera::ArgumentNullException);
    auto bare = std::make_shared<ReportAchievementContext>(nullptr, nullptr, nullptr);
    try {
        service.Execute(bare);
        FAIL() << "no error";
    } catch (const Tessera::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Expected AchievementId was not null");
    }
    EXPECT_EQ(service.CurrentReportAchievementContext(), nullptr);
}

TEST_F(GameServiceAndroidTest, ACompletionOfAnAbandonedReportDoesNotFinishTheNextOne) {
    client->SetSignedIn(true);
    service.Execute(Observed(ReportAchievementContext::CreateUnlockContext("a1")));
    service.AbandonReport("gave up");
    service.Execute(Observed(ReportAchievementContext::CreateUnlockContext("a2")));
    client->CompleteReport(true);
    EXPECT_EQ(events, std::vector<std::string>{"failed: gave up"});
    client->CompleteReport(false);
    EXPECT_EQ(events, (std::vector<std::string>{"failed: gave up", "failed: ReportAchievementFinishedEvent : Failed"}));
}

TEST_F(GameServiceAndroidTest, AScoreReportAnswersWithTheScoreAndBoard) {
    std::string answer;
    service.ReportLeaderboardScore(42, "board", [&](const ReportingLeaderboard& r) { answer = r.BoardId() + std::to_string(r.Score()); },
                                   [&](const GameServiceError& e) { answer = e.Message(); });
    client->CompleteReport(true);
    EXPECT_EQ(answer, "board42");
    service.ReportLeaderboardScore(1, "board", nullptr, [&](const GameServiceError& e) { answer = e.Message(); });
    client->CompleteReport(false);
    EXPECT_EQ(answer, "failed to report score");
}

TEST_F(GameServiceAndroidTest, SharedDataRoundTripsThroughItsSnapshot) {
    std::shared_ptr<GameServiceSharedData> loaded;
    auto keep = [&](std::shared_ptr<GameServiceSharedData> data) { loaded = std::move(data); };
    service.LoadSharedData("save", keep, nullptr);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->Dictionary().IsEmpty());
    ASSERT_TRUE(loaded->MetaData());
    loaded->Dictionary().insert_or_assign("gems", Tessera::StoredValue::Of(int32_t{120}));
    loaded->Dictionary().insert_or_assign("name", Tessera::StoredValue::Of(std::string("Ann")));
    loaded->SetDescription("slot one");
    bool saved = false;
    loaded->Save([&] { saved = true; }, nullptr);
    ASSERT_TRUE(saved);

    loaded.reset();
    service.LoadSharedData("save", keep, nullptr);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Description(), "slot one");
    EXPECT_EQ(loaded->Dictionary().Count(), 2);
    EXPECT_EQ(*loaded->Dictionary()["gems"].As<int32_t>(), 120);
}

TEST_F(GameServiceAndroidTest, ASaveAfterItsBackEndIsGoneFailsWithoutReachingIt) {
    auto backEnd = std::make_unique<GameServiceAndroid>(client, [] {}, [](const GameServiceError&) {}, true);
    std::shared_ptr<GameServiceSharedData> loaded;
    backEnd->LoadSharedData("save", [&](std::shared_ptr<GameServiceSharedData> data) { loaded = std::move(data); },
                            nullptr);
    ASSERT_TRUE(loaded);
    backEnd.reset();
    bool saved = false;
    std::optional<GameServiceError> error;
    loaded->Save([&] { saved = true; }, [&](const GameServiceError& e) { error = e; });
    EXPECT_FALSE(saved);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->IsFailedSaveSharedData());
    EXPECT_EQ(error->Message(), "failed to save : no game service");
    loaded->Save([&] { saved = true; }, nullptr);  // without a failure callback it only does nothing
    EXPECT_FALSE(saved);
}

TEST_F(GameServiceAndroidTest, AFailedSnapshotOpenNamesTheStatus) {
    client->SetSnapshotStatus(GameServicesStatus::Timeout);
    std::string message;
    service.LoadSharedData("save", [](std::shared_ptr<GameServiceSharedData>) { FAIL(); },
                           [&](const GameServiceError& e) { message = e.Message(); EXPECT_TRUE(e.IsFailedLoadSharedData()); });
    EXPECT_EQ(message, "failed to load : Timeout");
}

TEST(GameServiceIosTest, IsInertAndHasNoSharedData) {
    bool called = false;
    GameServiceIos service([&] { called = true; }, [&](const GameServiceError&) { called = true; }, true);
    service.Authenticate();
    EXPECT_FALSE(service.IsSignedIn());
    EXPECT_EQ(service.PlayerIdentifier(), "");
    EXPECT_FALSE(called);
    GameServiceErrorType type = GameServiceErrorType::FailedAuthentication;
    service.LoadSharedData("save", nullptr, [&](const GameServiceError& e) { type = e.Type(); });
    EXPECT_EQ(type, GameServiceErrorType::NotImplemented);
}

}  // namespace
