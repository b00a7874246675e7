// The results popup in the whole client: the sample boss quest cleared on automatic play, the
// development server's "quest/end", the popup over the battle scene and its OK back to the quest map.
#include "ClientLoginFixture.h"

#include "battle/flow/AutoUI.h"
#include "battle/flow/Battle.h"
#include "battle/party/AutoPanelAction.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "quest/results/QuestResult.h"
#include "shell/scenes/SceneManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

/// Frames of 1/30 s the boss quest may take up to its clear, and a step of the popup.
constexpr int QuestResultFightFrames = 30 * 360;
constexpr int QuestResultStepFrames = 1800;

bool QuestResultShows(const engine::Ref<engine::Button>& button) {
    return button && button->GetObject().ActiveInHierarchy();
}

class QuestResultInClientTest : public app_test::ClientLoginFixture {
protected:
    /// The sample boss quest taken up at login by a new client, with the sample party on automatic play.
    void BossQuestOnAutomatic() {
        ASSERT_NO_FATAL_FAILURE(BossQuestInProgress());
        ASSERT_TRUE(StepUntil([] { return Battle::Instance() != nullptr; }));
        ASSERT_TRUE(StepFramesUntil(
            [&] {
                const auto* party = app->Runtime().FindObjectOfType<BattlePartyBehaviour>();
                return app->ActiveScene() == Scene::Battle && !app->SwitchingScene() && party &&
                       !party->GetMainMemberList().empty() && app->Runtime().FindObjectOfType<AutoPanelAction>();
            },
            300));
        app->Runtime().FindObjectOfType<AutoUI>()->On();
        ASSERT_TRUE(app->Runtime().FindObjectOfType<AutoPanelAction>()->On());
    }
};

TEST_F(QuestResultInClientTest, TheClearedQuestsResultsShowAgainstTheServersQuestEndAndOkLeadsToTheQuestMap) {
    ASSERT_NO_FATAL_FAILURE(BossQuestOnAutomatic());
    ClearRequests();
    ASSERT_TRUE(StepFramesUntil([] { return Battle::Instance() && Battle::Instance()->State() == Battle::Status::Clear; },
                                QuestResultFightFrames));
    // "quest/end" travels to the server in real time.
    ASSERT_TRUE(StepUntil([] { return QuestResult::Instance() != nullptr; }));
    const auto paths = Paths(Requests());
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "quest/end"), 1);
    EXPECT_EQ(app->ActiveScene(), Scene::Battle);
    const QuestResult_NodeGroup& nodes = QuestResult::Instance()->NodeGroup();
    ASSERT_TRUE(nodes.QuestTitle);
    EXPECT_EQ(nodes.QuestTitle->GetText(), "奥深き森");
    EXPECT_FALSE(QuestResultShows(nodes.OkButton)) << "the buttons wait for the gauges and the skill views";

    ASSERT_TRUE(StepFramesUntil([&] { return QuestResultShows(nodes.OkButton); }, QuestResultStepFrames));
    EXPECT_TRUE(QuestResultShows(nodes.RetryButton));
    EXPECT_FALSE(QuestResultShows(nodes.ScreenTouchDetectArea));
    TapOn(nodes.OkButton->GetObject());
    ASSERT_TRUE(ReachScene(Scene::QuestMap));
    EXPECT_EQ(QuestResult::Instance(), nullptr);
    StopClient();
}

}  // namespace
