/*
 * Tests the achievement manager between a scripted source of achieved ids and a game services
 * client whose sign-in and reports the test completes by hand. The button road signs in if needed,
 * requests the ids, queues a report for each valid one and shows the achievements screen after the
 * last report has ended. The login road hands the ids over directly and shows no screen. Reports
 * leave the queue as frames are stepped, while the request is answered within the call.
 */
#include "shell/AchievementManager.h"

#include "platform/GameServicesClient.h"
#include "sdk/core/PlatformGameService.h"
#include "shell/AchievementSource.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Tessera::Social::GameService::PlatformGameService;

// Stands in for the game's side: it can be switched off, returns a preset list of ids and records
// each request it receives.
struct ScriptedSource final : AchievementSource {
    bool enabled = true;
    std::vector<int32_t> achieved;
    std::vector<std::string> requests;

    bool AchivementEnable() const override { return enabled; }
    // Builds 23 entries, with one filler in front so that the index equals the numeric id: id 3 is
    // "ach3" and the last usable id is 22.
    std::vector<std::string> AchievementIds() const override {
        std::vector<std::string> ids{""};
        for (int i = 1; i <= 22; ++i) ids.push_back("ach" + std::to_string(i));
        return ids;
    }
    // Records the request as limit/offset/target and answers before returning, so the reports are
    // already queued when the call that caused the request comes back.
    void RequestAchievedIds(int32_t limit, int32_t offset, int32_t target, Received received) override {
        requests.push_back(std::to_string(limit) + "/" + std::to_string(offset) + "/" + std::to_string(target));
        received(achieved);
    }
};

// The source is a member, so TearDown takes it out of the manager's reach before it is destroyed.
// The client is shared with the facade, and the fixture keeps its own pointer to complete sign-ins
// and reports.
struct AchievementManagerTest : testing::Test {
    testing_support::TestRuntime runtime;
    std::shared_ptr<platform::GameServicesClient> client = std::make_shared<platform::GameServicesClient>();
    ScriptedSource source;

    void SetUp() override {
        // Source and client are put in place before a test first calls
        // AchievementManager::Instance(), because creating the manager already initialises the
        // facade.
        SetAchievementSource(&source);
        PlatformGameService::Instance().SetClient(client);
    }
    void TearDown() override { SetAchievementSource(nullptr); }

    /// Steps frames, completing every report the client receives, until the queue is empty.
    void CompleteReports(const std::vector<bool>& outcomes) {
        for (bool outcome : outcomes) {
            // One frame sends one report. CompleteReport must then find it waiting, so a stalled
            // queue fails here rather than in a later count.
            runtime.Step();
            ASSERT_TRUE(client->CompleteReport(outcome));
        }
    }
};

// Signed in but switched off, the manager must neither request ids nor report those given to it,
// although the facade is initialised all the same.
TEST_F(AchievementManagerTest, CreationInitialisesTheFacadeEvenWhenSwitchedOff) {
    source.enabled = false;
    client->SetSignedIn(true);
    AchievementManager& manager = AchievementManager::Instance();
    EXPECT_TRUE(PlatformGameService::Instance().IsInitialized());
    EXPECT_FALSE(manager.GetLoginStatus());
    manager.ReportAndShowAchievements();
    manager.SetReceiveAchievementId({1, 2}, false);
    runtime.Step(3);
    EXPECT_TRUE(source.requests.empty());
    EXPECT_TRUE(client->Calls().empty());
}

TEST_F(AchievementManagerTest, TheButtonRoadSignsInRequestsUnlocksAndOpensTheScreenOnceAfterTheLastReport) {
    source.achieved = {3, 5};
    AchievementManager::Instance().ReportAndShowAchievements();
    EXPECT_TRUE(source.requests.empty());
    client->CompleteSignIn(true);
    // The limit of 22 is the number of named ids, without the filler entry.
    EXPECT_EQ(source.requests, std::vector<std::string>{"22/0/16"});
    // The first report fails on purpose: a failure still counts as ended, so the queue moves on to
    // ach5 and the screen opens after it.
    CompleteReports({false});
    EXPECT_EQ(client->AchievementsShown(), 0);
    CompleteReports({true});
    EXPECT_EQ(client->AchievementsShown(), 1);
    EXPECT_EQ(client->Calls(), (std::vector<std::string>{"progress ach3 100", "progress ach5 100"}));
}

TEST_F(AchievementManagerTest, AFailedSignInEndsTheButtonRoadSilently) {
    AchievementManager::Instance().ReportAndShowAchievements();
    client->CompleteSignIn(false);
    runtime.Step(2);
    EXPECT_TRUE(source.requests.empty());
    EXPECT_EQ(client->AchievementsShown(), 0);
}

TEST_F(AchievementManagerTest, AnEmptyListOpensTheScreenAtOnceOnlyOnTheButtonRoad) {
    client->SetSignedIn(true);
    AchievementManager& manager = AchievementManager::Instance();
    // The false marks this as the login road, where an empty list must not open the screen. The
    // button road below opens it without a single frame being stepped, since there is no report to
    // wait for.
    manager.SetReceiveAchievementId({}, false);
    EXPECT_EQ(client->AchievementsShown(), 0);
    manager.ReportAndShowAchievements();
    EXPECT_EQ(source.requests.size(), 1u);
    EXPECT_EQ(client->AchievementsShown(), 1);
}

TEST_F(AchievementManagerTest, IdsOutsideTheTableAreSkippedAndDoNotHoldTheScreenBack) {
    client->SetSignedIn(true);
    // Only 22 lies within 1 to 22. If the other three were counted too, the manager would wait for
    // four reports, get one, and not open the screen.
    source.achieved = {0, 23, -4, 22};
    AchievementManager::Instance().ReportAndShowAchievements();
    EXPECT_EQ(AchievementManager::Instance().ReportCountAll(), 1);
    CompleteReports({true});
    EXPECT_EQ(client->Calls(), std::vector<std::string>{"progress ach22 100"});
    EXPECT_EQ(client->AchievementsShown(), 1);
}

// While signed out, the two queued reports are dropped as failed without reaching the client, and
// the queue must end up empty so that they are not sent later.
TEST_F(AchievementManagerTest, LoginReportsWhileSignedOutFailInTheQueueWithoutTheScreen) {
    AchievementManager::Instance().SetReceiveAchievementId({1, 2}, false);
    runtime.Step(3);
    EXPECT_TRUE(client->Calls().empty());
    EXPECT_EQ(client->AchievementsShown(), 0);
    EXPECT_EQ(PlatformGameService::Instance().QueuedReports(), 0u);
}

}  // namespace
