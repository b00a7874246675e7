// The title without a server: the session reset of the mirror and the session holders, the search id, the abandoned start given back by
// "Return", and the back key's quit confirmation.
#include "shell/scenes/Title.h"

#include "SceneTestSupport.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "net/request/ResultScreens.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryGachaGroup.h"
#include "state/session/TemporaryQuestData.h"
#include "state/session/TemporaryTreasureHunt.h"
#include "support/PointerScript.h"

namespace {

using Tessera::Accounts::StoredPreferences;

// Brings up the title through the real splash and scene manager, then checks what it shows, resets
// and does on touches and the back key. Requests get no further than their indicator, which never
// finishes appearing, so the tests count indicators instead of waiting for answers. ReachedTitle
// builds the scenes, so stored preferences and session data that the title should find have to be
// set before it is called.
class TitleTest : public scenes_testing::SceneTest {
protected:
    Title& ReachedTitle() {
        ReachTitle();
        return *manager->SceneView(SceneList::Scene::Title)->GetComponent<Title>();
    }
    scenes_testing::HeldIndicators indicators;
};

TEST_F(TitleTest, ShowsTheStoredSearchIdUnlessItIsZero) {
    StoredPreferences::SetString(Title::SearchIdKey(), "123456789");
    Title& title = ReachedTitle();
    EXPECT_EQ(title.NodeGroup().PlayerId->GetText(), "123456789");
    EXPECT_EQ(title.TermVersion(), "0");
    StoredPreferences::SetString(Title::SearchIdKey(), "0");
    // A marker text: if UpdateSearchId wrote "0" or cleared the label, it would be gone. Seeing it
    // again proves that the label was left alone.
    title.NodeGroup().PlayerId->SetText("template");
    title.UpdateSearchId();
    EXPECT_EQ(title.NodeGroup().PlayerId->GetText(), "template");
}

TEST_F(TitleTest, BuildingTheTitleForgetsThePreviousAccountsSession) {
    // These holders are static, so they are filled before the title exists; finding them empty
    // afterwards is then the title's doing.
    TemporaryData::QuestData().episode_id = 3;
    TemporaryData::QuestData().quest_group_id = 31;
    TemporaryData::QuestData().prev_quest_group_id = 30;
    TemporaryData::SetTreasureHuntList(
        std::make_shared<TemporaryTreasureHunt>(5, "2026-01-01 00:00:00", "2027-01-01 00:00:00"));
    TemporaryData::SetGachaGroupList({TemporaryGachaGroup{}});
    TemporaryData::SetGachaHistoryList({TemporaryGachaHistory{}});
    ReachedTitle();
    EXPECT_EQ(TemporaryData::QuestData().episode_id, 0);
    EXPECT_EQ(TemporaryData::QuestData().quest_group_id, 0);
    EXPECT_EQ(TemporaryData::QuestData().prev_quest_group_id, 0);
    EXPECT_EQ(TemporaryData::TreasureHunt(), nullptr);
    EXPECT_EQ(TemporaryData::GachaGroupList(), nullptr);
    EXPECT_EQ(TemporaryData::GachaHistoryList(), nullptr);
    // The fixture's TearDown does not touch this static data, so the test clears it for those that
    // follow.
    TemporaryData::Reset();
}

TEST_F(TitleTest, TheStartTouchDisablesTheButtonAndReturnGivesItBack) {
    Title& title = ReachedTitle();
    engine::Button& start = *title.NodeGroup().TouchToStart;
    start.OnClick().Raise();
    EXPECT_FALSE(start.Interactable());
    // One touch sends one request; its indicator is held, so the start stays abandoned halfway
    // with the button disabled.
    EXPECT_EQ(indicators.created, 1) << "other/term";
    EXPECT_EQ(StoredPreferences::GetString(Title::SearchIdKey()), "0");
    EXPECT_EQ(title.GetObject().GetComponent<engine::Animator>()->CurrentStateName(), "Out");
    // What the handlers of a failed start (bad signature, broken backup, maintenance) call.
    GetResultScreens().PlayTitleReturn();
    EXPECT_TRUE(start.Interactable());
    EXPECT_EQ(title.GetObject().GetComponent<engine::Animator>()->CurrentStateName(), "Return");
    // A second indicator shows that the title really begins again, beyond the button merely
    // looking enabled.
    start.OnClick().Raise();
    EXPECT_EQ(indicators.created, 2) << "the start works again";
}

TEST_F(TitleTest, TheBackKeyOffersToQuitOnlyWithoutPopups) {
    testing_support::PointerScript pointer(test);
    ReachedTitle();
    engine::Object& popupRoot = *PopupBase::ParentNode();
    pointer.Source().KeyPress(engine::KeyCode::Escape);
    test.Step();
    ASSERT_EQ(popupRoot.GetComponentsInChildren<CommonPopup>().size(), 1u);
    CommonPopup* confirm = popupRoot.GetComponentInChildren<CommonPopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->SmallNode(), CommonPopupSmallNode::AppQuitConfirm);
    // Gives the popup a few frames, then presses the key again: the count must stay at one,
    // neither a second confirmation nor a closed one.
    test.Step(5);
    pointer.Source().KeyPress(engine::KeyCode::Escape);
    test.Step();
    EXPECT_EQ(popupRoot.GetComponentsInChildren<CommonPopup>().size(), 1u) << "an open popup keeps the title's back key quiet";
    // Answers yes through the popup's own event, without a tap. Quitting is only a request to the
    // runtime, so the test can go on and read it.
    confirm->InvokeClickYesEvent();
    EXPECT_TRUE(test.runtime.QuitRequested());
}

TEST_F(TitleTest, IsReportedAsTheActiveSceneToTheResultHandlers) {
    ReachedTitle();
    EXPECT_EQ(GetResultScreens().ActiveScene(), ResultScreens::SceneTitle);
    GetResultScreens().NextSceneTitle();
    // Read straight after the call, with no step in between in which the switch could end.
    EXPECT_TRUE(manager->Switching()) << "forced, though the title is shown";
}

}  // namespace
