// A new player's first quest with a recommended player's support through the whole client against the
// development server: the entry form's friend button, the selection's Fire page, the candidate on the
// form; the quest on automatic play, the results, the follow offer, the follow and its message, the
// quest map once; the map's next support list has the player followed.
#include "BattleRoadFixture.h"

#include "battle/flow/AutoUI.h"
#include "battle/flow/Battle.h"
#include "battle/party/AutoPanelAction.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "home/MainMenu.h"
#include "home/MainMenuRightArea.h"
#include "home/friends/FriendFollowConfirmAfterQuest.h"
#include "home/friends/FriendListItem.h"
#include "home/friends/FriendSelect.h"
#include "quest/entry/QuestEntryForm.h"
#include "quest/results/QuestResult.h"
#include "scenario/view/Avg.h"
#include "shell/CommonPopup.h"
#include "shell/CommonPopupNodes.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

/// The fixture's recommended player whom a new user does not follow, and their name.
constexpr const char* SupportFollowPlayer = "500000201";
// The name is compared with the texts of the entry form and the follow offer, so it has to match
// the server's data for the id above.
constexpr const char* SupportFollowName = "ミオ";
// Frames between two taps on a story: while the tap area is visible, taps fall on its frames 15,
// 30, 45 and so on.
constexpr int SupportFollowStoryTapFrames = 15;

// Battle fixture with helpers for the parts of the road outside the fight: passing stories,
// telling when a button can be tapped, counting requests and finding the recommended player in the
// client's support list.
class SupportFollowRoadTest : public app_test::BattleRoadFixture {
protected:
    /// Steps until the condition holds, tapping through the story scenes that come.
    bool StepPastStories(const std::function<bool()>& condition) {
        int frame = 0;
        return StepUntil([&] {
            // The story is looked up anew on every step, because several may come and go during
            // one wait and a kept pointer could outlive its scene.
            const engine::Object* root = PopupBase::ParentNode();
            const Avg* story = root ? root->GetComponentInChildren<Avg>() : nullptr;
            const engine::Object* tapArea = story ? story->GetObject().Find("TapArea") : nullptr;
            const auto middle = tapArea && tapArea->ActiveInHierarchy() ? ScreenMiddle(*tapArea) : std::nullopt;
            // The counter moves only while a tap area is on screen. The condition is checked after
            // the tap, so a wait without any story works as a plain StepUntil.
            if (middle && ++frame % SupportFollowStoryTapFrames == 0) app->Tap(*middle);
            return condition();
        });
    }
    // A button counts as shown only when it exists, takes input and its whole parent chain is
    // active; a tap sent earlier could be lost.
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->Interactable() && button->GetObject().ActiveInHierarchy();
    }
    // Counts from the last ClearRequests on, by exact path.
    int Count(const std::string& path) {
        const std::vector<std::string> paths = Paths(Requests());
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
    static std::shared_ptr<SaveFriendDetail> Candidate() {
        // Reads the current list on each call, so a newly fetched list is seen. The result is null
        // until the list holds the player, which is why the test waits for it before using it.
        for (const auto& candidate : SaveData::HelperUserList())
            if (candidate->FriendMaster->SearchId == SupportFollowPlayer) return candidate;
        return nullptr;
    }
};

TEST_F(SupportFollowRoadTest, ACandidateChosenOnTheFirePageFightsIsFollowedAfterTheQuestAndTheMapsNextListHasThemFollowed) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    const auto* manager = Talvane::SceneManager::Instance();
    MainMenu* home = manager && manager->MainMenu() ? manager->MainMenu()->GetComponent<MainMenu>() : nullptr;
    ASSERT_NE(home, nullptr);
    engine::Button& questButton = *home->RightArea()->NodeGroup().QuestButton;
    ASSERT_TRUE(StepUntil([&] { return questButton.Interactable() && questButton.GetObject().ActiveInHierarchy(); }));
    app->Step(15);
    // Has to be set before the quest button is tapped, as the map is opened from there.
    TemporaryData::QuestData().episode_id = 1;
    TapOn(questButton.GetObject());
    ASSERT_TRUE(ReachScene(Scene::QuestMap));
    ASSERT_TRUE(StepUntil([] { return Candidate() != nullptr; })) << "the map's start fetches the support candidates";
    // The starting point for the last check: without it, a player already followed would make the
    // end of the road prove nothing.
    EXPECT_FALSE(Candidate()->IsFollowUser());

    // The first episode's route map and its first group's entry form, as the battle icon opens it.
    QuestEntryForm* form = OpenEntryForm(1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Shown(form->NodeGroup().FriendSelectButton); }));

    // The friend button, the Fire page, the candidate.
    TapOn(form->NodeGroup().FriendSelectButton->GetObject());
    FriendSelect* select = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        // Searched on each step until it is ready. The selection may exist before it takes input
        // or has a page, and the pointer kept is the one that passed all the checks.
        select = app->Runtime().FindObjectOfType<FriendSelect>();
        return select && select->GetInputListener() && !select->IsUpdatingPage() && select->Page();
    })) << "the friend button opens the selection";
    // The reference turns false once the selection is destroyed, which the raw pointer cannot
    // show. The wait for the closing depends on it.
    const engine::Ref<FriendSelect> selection(select);
    TapOn(select->NodeGroup().AttributeButtons.at(PartyAttribute::Fire)->GetObject());
    FriendListItem* row = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        FriendSelectPage* page = selection ? selection->Page() : nullptr;
        // While the page is being changed the earlier one can still be found, so rows are taken
        // only from a settled page of the Fire attribute.
        if (!page || selection->IsUpdatingPage() || page->PartyAttribute() != PartyAttribute::Fire) return false;
        // The row must hold the very object of the support list, and its appearing must be over,
        // so that the tap meets a row at rest.
        for (FriendListItem* item : page->ListItemInstances())
            if (item->FriendDetail() == Candidate() && !item->IsRunningAppearEnumeartor()) row = item;
        return row != nullptr;
    })) << "the Fire page shows the candidate";
    TapOn(row->GetObject());
    ASSERT_TRUE(StepUntil([&] { return !selection; })) << "the choice closes the selection";
    EXPECT_EQ(TemporaryData::QuestData().SelectedFriendDetail(), Candidate());
    EXPECT_EQ(TemporaryData::QuestData().SelectedFriendPartyAttribute(), PartyAttribute::Fire);
    ASSERT_TRUE(form->NodeGroup().FriendUserName);
    EXPECT_EQ(form->NodeGroup().FriendUserName->GetText(), SupportFollowName) << "the form shows the candidate";

    // The quest, on automatic play.
    ASSERT_TRUE(StepUntil([&] { return Shown(form->NodeGroup().StartButton); }));
    // Cleared just before the start, so the request counts below leave out the support list
    // fetched when the map was first opened.
    ClearRequests();
    TapOn(form->NodeGroup().StartButton->GetObject());
    ASSERT_TRUE(StepPastStories([&] { return app->ActiveScene() == Scene::Battle && !app->SwitchingScene(); }))
        << "the stories and the walk lead to the battle";
    ASSERT_NO_FATAL_FAILURE(Automatic());
    ASSERT_TRUE(StepFramesUntil([] { return State() == Battle::Status::Clear; }, FightFrames)) << "automatic play clears the quest";
    QuestResult* results = nullptr;
    // The pointer is assigned inside the condition and the button read only once it is set; the
    // results are ready when OK can be tapped.
    ASSERT_TRUE(StepUntil([&] { return (results = QuestResult::Instance()) != nullptr && Shown(results->NodeGroup().OkButton); }));
    TapOn(results->NodeGroup().OkButton->GetObject());

    // The offer, the follow, its message.
    FriendFollowConfirmAfterQuest* offer = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        offer = app->Runtime().FindObjectOfType<FriendFollowConfirmAfterQuest>();
        return offer && offer->GetInputListener();
    })) << "OK opens the follow offer";
    // The offer comes up while the battle scene is still active; the quest map follows only after
    // the message is closed.
    EXPECT_EQ(app->ActiveScene(), Scene::Battle);
    ASSERT_TRUE(offer->NodeGroup().HelperNameText);
    EXPECT_EQ(offer->NodeGroup().HelperNameText->GetText(), SupportFollowName);
    TapOn(offer->NodeGroup().FollowButton->GetObject());
    CommonPopup* message = nullptr;
    // The kind of popup is checked too, so another common popup on screen is not taken for the
    // follow's message.
    ASSERT_TRUE(StepUntil([&] {
        message = app->Runtime().FindObjectOfType<CommonPopup>();
        return message && message->SmallNode() == CommonPopupSmallNode::FriendFollow && message->GetInputListener();
    })) << "the follow's message";
    EXPECT_EQ(Count("friend/follow"), 1);
    engine::Object* ok = message->ActiveNode()->Find(CommonPopup::OkButtonName);
    ASSERT_NE(ok, nullptr);
    TapOn(*ok);
    ASSERT_TRUE(ReachScene(Scene::QuestMap)) << "OK leaves the battle for the quest map";
    // Stories may come on the way back to the map, so this wait taps through them too.
    ASSERT_TRUE(StepPastStories([] { return Candidate() != nullptr && Candidate()->IsFollowUser(); }))
        << "the map's next support list has the player followed";
    // The extra steps give a second follow or a second loading of the map time to appear before
    // the counts are compared.
    app->Step(30);
    EXPECT_EQ(app->ActiveScene(), Scene::QuestMap);
    EXPECT_EQ(Count("friend/follow"), 1);
    // One list request since the quest was started: the one made by the return to the map.
    EXPECT_EQ(Count("friend/list"), 1) << "the map came once";
    StopClient();
}

}  // namespace
