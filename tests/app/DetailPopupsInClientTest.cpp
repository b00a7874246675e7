// The detail popups in the assembled client, opened by long presses as a player would: the home
// screen's standing character with its voices and picture, and a party card of the quest entry form
// with its member's element stone.
#include "ClientLoginFixture.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterQuestGroup.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "home/MainMenu.h"
#include "home/MainMenuRightArea.h"
#include "home/MyPage.h"
#include "quest/entry/QuestEntryForm.h"
#include "quest/entry/QuestEntryFormPartyListItem.h"
#include "quest/map/Map.h"
#include "roster/detail/CharacterDetail.h"
#include "shell/ImageViewer.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x205.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

// Finds popups by their type below the common popup parent, so the test can wait for each one to
// open or to go without knowing its path. The waits matter because popups appear and disappear
// over several frames.
class DetailPopupsInClientTest : public app_test::ClientLoginFixture {
protected:
    template <typename View>
    static View* OpenPopup() {
        // Gives null when there is no popup parent, no popup of the type, or one that is already
        // disappearing. A closing popup is still in the tree for a while and must not be taken for
        // an open one.
        engine::Object* root = PopupBase::ParentNode();
        View* view = root ? root->GetComponentInChildren<View>() : nullptr;
        return view && !view->IsRunningDisappearEnumeartor() ? view : nullptr;
    }
    /// Steps until a popup of the type has appeared and takes input.
    template <typename View>
    View* StepUntilShown() {
        // The search is repeated on each step because the popup does not exist yet when the wait
        // begins. A popup found without an input listener is not accepted yet, since a tap on it
        // would come too early.
        View* shown = nullptr;
        StepUntil([&] {
            shown = OpenPopup<View>();
            return shown && shown->GetInputListener() != nullptr;
        });
        return shown;
    }
    /// Steps until no popup of the type is left, its disappear sequence ended.
    template <typename View>
    bool StepUntilClosed() {
        // A popup still playing its disappear sequence counts as present here, in contrast to
        // OpenPopup. The wait therefore ends only when the object itself has left the tree.
        return StepUntil([] {
            const engine::Object* root = PopupBase::ParentNode();
            return !root || !root->GetComponentInChildren<View>(true);
        });
    }
    /// The common voices of the character that a voice player plays now.
    static std::vector<std::string> PlayingCommonVoices(const std::string& resourceId) {
        // Looks through the voice players with keys 1 to 32 and adds one entry for each player and
        // cue that is sounding. The same cue on two players would appear twice, and without a
        // sound manager the list is empty.
        std::vector<std::string> playing;
        const SoundManager* sound = SoundManager::Instance();
        for (int key = 1; sound && key <= 32; ++key)
            if (const SoundPlayer* player = sound->VoicePlayer(key))
                for (int number = 1; number <= 3; ++number) {
                    // For "c10002" and number 2 this gives "vo_c10002_common_chara_act_02".
                    const std::string cue = "vo_" + resourceId + "_common_chara_act_0" + std::to_string(number);
                    if (player->IsPlaying(cue)) playing.push_back(cue);
                }
        return playing;
    }
};

TEST_F(DetailPopupsInClientTest, TheStandingCharacterAndAPartyCardOpenTheirDetailsByALongPress) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    MyPage* page = nullptr;
    // The page is looked up afresh on each step, as it may not exist yet. It must also have
    // arrived and have its listener before the long press can reach it.
    ASSERT_TRUE(StepUntil([&] {
        page = app->Runtime().FindObjectOfType<MyPage>();
        return page && page->Arrived() && page->GetInputListener();
    })) << "the home screen takes input";
    ASSERT_TRUE(page->NodeGroup().CharacterDetaileButton);
    ASSERT_NO_FATAL_FAILURE(LongPressOn(*page->NodeGroup().CharacterDetaileButton));

    // The standing member is the first of the current team: the starter's c10002.
    CharacterDetail* detail = StepUntilShown<CharacterDetail>();
    ASSERT_NE(detail, nullptr) << "the long press opens the standing character's detail";
    ASSERT_EQ(detail->MasterCharacter()->id(), 10002);
    EXPECT_TRUE(detail->NodeGroup().ProfileRoot->ActiveSelf());
    EXPECT_NE(detail->NodeGroup().MiniCharaPosition->Find("c10002"), nullptr) << "the figure after the in-animation";
    // Each tap moves on to the next voice. The list must hold that cue alone, so the second tap
    // also has to stop the first voice.
    for (const char* cue : {"vo_c10002_common_chara_act_01", "vo_c10002_common_chara_act_02"}) {
        ASSERT_NO_FATAL_FAILURE(TapOn(detail->NodeGroup().VoiceButton->GetObject()));
        EXPECT_EQ(PlayingCommonVoices("c10002"), std::vector<std::string>{cue});
    }
    ASSERT_NO_FATAL_FAILURE(TapOn(detail->NodeGroup().ImageButton->GetObject()));
    ImageViewer* viewer = StepUntilShown<ImageViewer>();
    ASSERT_NE(viewer, nullptr) << "the magnifier opens the picture viewer";
    ASSERT_NO_FATAL_FAILURE(TapOn(viewer->NodeGroup().CloseButton->GetObject()));
    // The viewer lies over the detail, so it must be gone before the detail's own close button is
    // tapped.
    ASSERT_TRUE(StepUntilClosed<ImageViewer>());
    ASSERT_NO_FATAL_FAILURE(TapOn(detail->NodeGroup().CloseButton->GetObject()));
    ASSERT_TRUE(StepUntilClosed<CharacterDetail>());
    // The second voice was started above and nothing else has stopped it since, so an empty list
    // is the effect of closing.
    EXPECT_TRUE(PlayingCommonVoices("c10002").empty()) << "the close button stops the voices";

    // The quest map, then the entry form of episode 1's first group over its route map.
    MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
    ASSERT_NE(menu, nullptr);
    app->Step(15);
    // The episode is written to the shared session data before the tap, so that it is in place
    // when the quest map is entered.
    TemporaryData::QuestData().episode_id = 1;
    ASSERT_NO_FATAL_FAILURE(TapOn(menu->RightArea()->NodeGroup().QuestButton->GetObject()));
    ASSERT_TRUE(ReachScene(Scene::QuestMap));
    Map* map = Map::Instance(app->Runtime());
    ASSERT_NE(map, nullptr);
    const auto& groups = MasterData::questGroup();
    // The row is searched by its id, so the test does not depend on the order of the master data.
    const auto group = std::find_if(groups.begin(), groups.end(), [](const auto& row) { return row->id() == 1; });
    ASSERT_NE(group, groups.end());
    app->Step(60);
    // The form is opened by a direct call instead of a tap on the map, so the test stores the
    // selected group itself, and does so before the call.
    TemporaryData::QuestData().selected_group_id = 1;
    map->OpenQuestEntryForm(*group);
    QuestEntryForm* form = nullptr;
    // A selected party item is needed as well as the listener, because the cards are read from
    // that item next.
    ASSERT_TRUE(StepUntil([&] {
        form = QuestEntryForm::Instance(app->Runtime());
        return form && form->GetInputListener() && form->SelectedPartyListItem();
    })) << "the entry form takes input";
    app->Step(30);
    Thum205x205* card = nullptr;
    // Passes over empty slots, members that are not the player's own and members without a stone.
    // There is no early exit, so the last card that fits is the one pressed.
    for (const auto& member : form->SelectedPartyListItem()->MemberCharacterThums())
        if (member && member->ReferencedParty() && member->ReferencedParty()->GetOwnner() == PartyOwner::Self &&
            member->ReferencedParty()->GetElementStone())
            card = member.Get();
    ASSERT_NE(card, nullptr) << "an own member with a stone on the selected party";
    ASSERT_NO_FATAL_FAILURE(LongPressOn(*card->NodeGroup().SetNode));

    CharacterDetail* row = StepUntilShown<CharacterDetail>();
    ASSERT_NE(row, nullptr) << "the card's long press opens its team row's detail";
    // The popup must show the character of the very card that was pressed, whichever one the loop
    // chose.
    EXPECT_EQ(row->MasterCharacter()->id(), card->ReferencedParty()->GetCharacter()->chara_id);
    // Opened from a party card, the detail shows the equipment part in place of the profile part
    // seen from the home screen.
    EXPECT_FALSE(row->NodeGroup().ProfileRoot->ActiveSelf());
    EXPECT_TRUE(row->NodeGroup().EquipmentRoot->ActiveSelf());
    const Thum205x115* stone = row->NodeGroup().ElementStonePosition->GetComponentInChildren<Thum205x115>();
    ASSERT_NE(stone, nullptr) << "the member's stone";
    // Compares the stone's save data with that of the pressed member, so a stone belonging to
    // another member would fail.
    EXPECT_EQ(stone->ReferenceSaveElementStoneData(), card->ReferencedParty()->GetElementStone());
    for (const auto& holder : row->NodeGroup().EquipmentPositions)
        EXPECT_EQ(holder->GetComponentInChildren<Thum205x115>(), nullptr) << "no fixture wears equipment yet";
    ASSERT_NO_FATAL_FAILURE(TapOn(row->NodeGroup().CloseButton->GetObject()));
    ASSERT_TRUE(StepUntilClosed<CharacterDetail>());
    EXPECT_NE(QuestEntryForm::Instance(app->Runtime()), nullptr) << "the form stays below";
    StopClient();
}

}  // namespace
