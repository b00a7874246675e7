// The tutorial's reports against the development server: what is sent, and that rows change and end
// actions run only after the server has taken a report.
#include "settings/tutorial/TutorialManager.h"

#include "net_request/RequestRoadFixture.h"
#include "net/request/NetworkIndicator.h"
#include "shell/InputListener.h"
#include "state/GameConfig.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "support/RecordedDescriptionPopups.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// Rows numbered from 1, each marked active and done up to the given step. Steps(2) gives "1" and
// "2" as done and "3" to "10" as still due; ids and marks are strings, as on the wire.
net::wire::List<net::wire::TutorialProgress> Steps(int doneUpTo, int rows = 10) {
    net::wire::List<net::wire::TutorialProgress> list;
    for (int step = 1; step <= rows; ++step)
        list.push_back({std::to_string(step), step <= doneUpTo ? "1" : "0", "1"});
    return list;
}

// Runs the manager against the development server. No frame passes until Settle, so a check before
// it sees the state while the report is still unanswered, and a check after it sees the result.
class TutorialManagerRequestTest : public net_request_test::RequestRoadFixture {
protected:
    void SetUp() override {
        RequestRoadFixture::SetUp();
        // The back key's release flag is static and would otherwise carry over from one test to
        // the next; TearDown clears it again.
        InputListener::Reset();
        // The component belongs to its object in the runtime; the fixture only keeps a plain
        // pointer and must not delete it.
        manager = &runtime.Create("TutorialManager").AddComponent<TutorialManager>();
        SignIn();
        ClearRequests();
    }
    void TearDown() override {
        InputListener::Reset();
        RequestRoadFixture::TearDown();
    }

    /// Steps until no request indicator is left waiting.
    void Settle() { ASSERT_TRUE(StepUntil([] { return !NetworkIndicator::AnyShown(); }, 20)); }

    httplib::Client Control() { return httplib::Client(Host, GameConfig::Port()); }
    void ClearRequests() { Control().Post("/control/requests/clear", "{}", "application/json"); }
    /// The tutorial calls the server received since the last clear: path and body.
    std::vector<std::pair<std::string, nlohmann::json>> TutorialCalls() {
        std::vector<std::pair<std::string, nlohmann::json>> calls;
        const auto answer = Control().Get("/control/requests");
        if (!answer) return calls;
        for (const auto& entry : nlohmann::json::parse(answer->body)) {
            const std::string path = entry["path"];
            // Signing in and other traffic are left out, so counts cover the tutorial's own
            // reports.
            if (!path.starts_with("tutorial/")) continue;
            const std::string body = entry["body"];
            // A call without a body is listed with a JSON null, which the test for the end of the
            // tutorial relies on.
            calls.emplace_back(path, body.empty() ? nlohmann::json() : nlohmann::json::parse(body));
        }
        return calls;
    }
    // The refusal applies to the given path only, so other calls are still answered normally.
    void FailNext(const std::string& path) { SetFault({{"path", path}, {"result", 700}}); }

    TutorialManager* manager = nullptr;
    // Stands in for the description popups: it lists the ids opened and keeps the end action until
    // a test runs it.
    testing_support::RecordedDescriptionPopups popups;
};

TEST_F(TutorialManagerRequestTest, TheSetupReportsThePendingStartStepBeforeItsEndActionRuns) {
    manager->SetActivetutorialList(Steps(0));
    bool ended = false;
    manager->SetupTutorial([&] {
        ended = true;
        // A step counts as playable while its row is not done. False inside the action means that
        // the row was changed first, so an action may ask for the next step.
        EXPECT_FALSE(manager->IsPlayTutorial(TutorialType::TutorialStart)) << "marked before the action";
    });
    EXPECT_FALSE(ended);
    Settle();
    EXPECT_TRUE(ended);
    const auto calls = TutorialCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "tutorial/setTutorialProgress");
    // Id and mark travel as strings, and the active flag is sent as null rather than left out.
    EXPECT_EQ(calls[0].second, nlohmann::json::parse(R"({"tutorial_id":"1","done":"1","active_flag":null})"));
}

TEST_F(TutorialManagerRequestTest, TheSetupOfADoneStartStepRunsItsActionAtOnce) {
    manager->SetActivetutorialList(Steps(1));
    bool ended = false;
    // With nothing to report there is no answer to wait for, so the action has run by the time the
    // call returns.
    manager->SetupTutorial([&] { ended = true; });
    EXPECT_TRUE(ended);
    Settle();
    EXPECT_TRUE(TutorialCalls().empty());
}

TEST_F(TutorialManagerRequestTest, ARefusedReportLeavesTheStepUndoneAndRunsOnlyTheFailureAction) {
    manager->SetActivetutorialList(Steps(2));
    FailNext("tutorial/setTutorialProgress");
    bool ended = false, failed = false;
    // The third argument is the action for a refused report; exactly one of the two may run.
    manager->PlayTutorial(TutorialType::EpisodeFirstHarf, [&] { ended = true; }, [&] { failed = true; });
    Settle();
    EXPECT_FALSE(ended);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(manager->IsPlayTutorial(TutorialType::EpisodeFirstHarf)) << "offered again";
}

TEST_F(TutorialManagerRequestTest, TheSecondHalfOfTheEpisodeReleasesTheBackKeyOnceStepTenIsDue) {
    // Steps 1 to 7 are done and 9 is added below, so once this report is taken, step 10 is the
    // next one due.
    auto rows = Steps(7);
    rows[8].done = "1";  // step 9 comes done from the server
    manager->SetActivetutorialList(rows);
    // The flag must start out false, or finding it true at the end would say nothing about this
    // report.
    ASSERT_FALSE(InputListener::m_AndroidBackButtonEndTutorial);
    manager->PlayTutorial(TutorialType::EpisodeSecondHarf, {});
    EXPECT_FALSE(InputListener::m_AndroidBackButtonEndTutorial) << "not before the answer";
    Settle();
    EXPECT_TRUE(manager->IsPlayTutorial(TutorialType::HowToPlayPopup));
    EXPECT_TRUE(InputListener::m_AndroidBackButtonEndTutorial);
}

TEST_F(TutorialManagerRequestTest, AQuestClearedAfterTheTutorialReportsStepFourAndLeavesTheBackKey) {
    // Every row is already done, yet PlayTutorial still sends its report. Skipping a done step is
    // something SetupTutorial does, not this method.
    manager->SetActivetutorialList(Steps(10));
    InputListener::m_AndroidBackButtonEndTutorial = false;
    bool ended = false;
    manager->PlayTutorial(TutorialType::TutorialBattleDone, [&] { ended = true; });
    Settle();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(InputListener::m_AndroidBackButtonEndTutorial);
    ASSERT_EQ(TutorialCalls().size(), 1u);
}

TEST_F(TutorialManagerRequestTest, TheEndOfTheTutorialRunsItsActionThenReplacesTheWholeUserRecord) {
    manager->SetActivetutorialList(Steps(9));
    // Holding the old record keeps it alive, so comparing pointers later really tells whether the
    // record was replaced.
    const auto before = std::make_shared<SaveUser>();
    before->Comment = "kept only in the old record";
    SaveData::User() = before;
    bool ended = false;
    manager->TutorialEnd([&] {
        ended = true;
        // The action can still read the old record; the new one takes its place afterwards.
        EXPECT_EQ(SaveData::User(), before) << "the action runs first";
    });
    Settle();
    EXPECT_TRUE(ended);
    ASSERT_NE(SaveData::User(), before);
    EXPECT_EQ(SaveData::User()->Tutorial, 1);
    EXPECT_EQ(SaveData::User()->Name, "テスト") << "the name the account registered with";
    // The comment existed only in the local record. If fields were merged into it instead of the
    // whole record being replaced, the comment would survive.
    EXPECT_NE(SaveData::User()->Comment, before->Comment);
    EXPECT_TRUE(InputListener::m_AndroidBackButtonEndTutorial) << "step 10 is the one to play";
    const auto calls = TutorialCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "tutorial/tutorialDone");
    EXPECT_TRUE(calls[0].second.is_null()) << "no body record";
}

TEST_F(TutorialManagerRequestTest, ARefusedEndRunsNothingAndKeepsTheUserRecord) {
    manager->SetActivetutorialList(Steps(9));
    const auto before = std::make_shared<SaveUser>();
    SaveData::User() = before;
    FailNext("tutorial/tutorialDone");
    bool ended = false;
    manager->TutorialEnd([&] { ended = true; });
    Settle();
    EXPECT_FALSE(ended);
    // Without the server's consent the very same record stays in place, not merely an equal one.
    EXPECT_EQ(SaveData::User(), before);
}

TEST_F(TutorialManagerRequestTest, ADueDescriptionOpensItsPopupAndIsReportedOnItsOwn) {
    manager->SetActivetutorialList(Steps(10));
    // Two descriptions are due, so the test can tell whether reporting row 3 also touches row 9.
    manager->SetDescriptionOfFunctionProgressList({{"3", "0", "1"}, {"9", "0", "1"}});
    bool ended = false;
    EXPECT_TRUE(manager->OpenDescriptionOfFunctionPopup(DescriptionOfFunctionType::TutorialDone, [&] { ended = true; }));
    EXPECT_EQ(popups.opened, std::vector<int32_t>{3});
    Settle();
    // The report is answered and the row marked while the popup is still open; the end action
    // depends on the popup alone.
    EXPECT_FALSE(ended) << "the action waits for the popup";
    EXPECT_FALSE(manager->IsPlayDescriptionOfFunction(DescriptionOfFunctionType::TutorialDone));
    EXPECT_TRUE(manager->IsPlayDescriptionOfFunction(DescriptionOfFunctionType::Alchemy)) << "only its own row";
    // Plays the part of the popup being closed.
    popups.pendingEnd();
    EXPECT_TRUE(ended);
    const auto calls = TutorialCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "tutorial/setDescriptionOfFunctionProgress");
    EXPECT_EQ(calls[0].second,
              nlohmann::json::parse(R"({"description_of_function_id":"3","done":"1","active_flag":null})"));
}

TEST_F(TutorialManagerRequestTest, ADoneDescriptionOpensNothingAndRunsNothing) {
    manager->SetDescriptionOfFunctionProgressList({{"3", "1", "1"}});
    bool ended = false;
    // False tells the caller that no popup was opened. The end action is dropped in that case, so
    // the caller has to continue by itself.
    EXPECT_FALSE(manager->OpenDescriptionOfFunctionPopup(DescriptionOfFunctionType::TutorialDone, [&] { ended = true; }));
    Settle();
    EXPECT_FALSE(ended);
    EXPECT_TRUE(popups.opened.empty());
    EXPECT_TRUE(TutorialCalls().empty());
}

TEST_F(TutorialManagerRequestTest, ARefusedDescriptionReportLeavesItDue) {
    manager->SetDescriptionOfFunctionProgressList({{"9", "0", "1"}});
    FailNext("tutorial/setDescriptionOfFunctionProgress");
    bool ended = false;
    // This reports the row without opening a popup, and its action waits for the server, unlike
    // the one given to the popup above.
    manager->PlayDescriptionOfFunction(DescriptionOfFunctionType::Alchemy, [&] { ended = true; });
    Settle();
    EXPECT_FALSE(ended);
    EXPECT_TRUE(manager->IsPlayDescriptionOfFunction(DescriptionOfFunctionType::Alchemy));
}

TEST_F(TutorialManagerRequestTest, TheServerAnswersTheReportedRowsAtTheNextLogin) {
    manager->SetActivetutorialList(Steps(0));
    // An empty action is accepted by both calls; only what the server keeps matters here.
    manager->PlayTutorial(TutorialType::TutorialStart, {});
    manager->PlayDescriptionOfFunction(DescriptionOfFunctionType::Map, {});
    Settle();
    // A fresh login shows the rows as the server stored them, independent of the manager's own
    // lists.
    const auto login = Login();
    ASSERT_TRUE(login->ReceivedData());
    const net::wire::ResponseData& data = *login->ReceivedData();
    ASSERT_EQ(data.TutorialProgress.size(), 10u) << "the starter's ten rows";
    ASSERT_EQ(data.DescriptionOfFunctionProgress.size(), 10u);
    // Rows are looked up by id, so the test does not depend on the order in which the server sends
    // them.
    const auto step = std::find_if(data.TutorialProgress.begin(), data.TutorialProgress.end(),
                                   [](const auto& row) { return row.tutorial_id == "1"; });
    ASSERT_NE(step, data.TutorialProgress.end());
    EXPECT_EQ(step->done, "1");
    // The report carried a null active flag, and the stored flag is still "1": null leaves it
    // unchanged.
    EXPECT_EQ(step->active_flag, "1");
    const auto map = std::find_if(data.DescriptionOfFunctionProgress.begin(), data.DescriptionOfFunctionProgress.end(),
                                  [](const auto& row) { return row.description_of_function_id == "4"; });
    ASSERT_NE(map, data.DescriptionOfFunctionProgress.end());
    EXPECT_EQ(map->done, "1");
}

}  // namespace
