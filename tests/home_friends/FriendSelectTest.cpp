// The support selection on the base scene, opened through the registered support friend choice: the
// first page, the attribute wrap, taps lost during a switch, the display carried to the next page, the
// choice handing back the page's attribute, the empty text and the back key.

#include "home/friends/FriendSelect.h"
#include "home/friends/HomeFriendsViews.h"

#include "PossessionRows.h"
#include "ViewTestSupport.h"
#include "content/MasterData.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "shell/InputListener.h"
#include "shell/SupportFriendChoice.h"
#include "shell/TimeUtil.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"
#include "support/PointerScript.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Opens the support selection popup over candidates built in memory and checks its pages, its rows
// and the answer it hands back. Tests put their candidates into SaveData's helper list first and
// then call Open, which goes through the registered choice and records each answer in a vector. A
// page switch takes several steps, so Settle has to run after each one before the page is read.
// SaveData, MasterData and the registered choice are shared by the whole process, so the fixture
// resets them around every test.
constexpr int32_t SelectLeaderChara = 7201;

struct FriendSelectTest : shell_testing::ViewTest {
    // The base class may skip the test, and then nothing further is set up. The choice is
    // registered last, once the views it opens are known to the registry.
    void SetUp() override {
        ViewTest::SetUp();
        if (IsSkipped()) return;
        SaveData::Reset();
        MasterData::Reset();
        RegisterUiViews(test.runtime.Registry());
        RegisterHomeFriendsViews(test.runtime.Registry());
        possession_rows::AddChara(SelectLeaderChara, 100, Attribute::Fire);
        SetSupportFriendChoice(&choice);
    }
    // The registered choice is a member of this fixture and dies with it, so the global pointer is
    // cleared before anything else.
    void TearDown() override {
        SetSupportFriendChoice(nullptr);
        ViewTest::TearDown();
        SaveData::Reset();
        MasterData::Reset();
        TimeUtil::Reset();
    }
    /// A candidate with a party of every number 1 to 6, its leader's level 10 times the number.
    static std::shared_ptr<SaveFriendDetail> Candidate(int n) {
        // The parts are linked by number: party 3 names leader 3 through user_character_id, and
        // that leader has level 30. The leaders share one character, so the level is what tells
        // the pages apart.
        auto player = std::make_shared<SaveFriendDetail>();
        player->FriendMaster->Name = "C" + std::to_string(n);
        player->FriendMaster->SearchId = std::to_string(1000 + n);
        for (int32_t number = 1; number <= 6; ++number) {
            auto leader = std::make_shared<SaveCharacter>();
            leader->id = number;
            leader->chara_id = SelectLeaderChara;
            leader->lv = 10 * number;
            player->FriendCharacterList.push_back(leader);
            auto party = std::make_shared<SaveParty>();
            party->party_number = number;
            party->user_character_id = number;
            party->FriendDetail = player;
            player->FriendPartyList.push_back(party);
        }
        return player;
    }
    /// Opened through the registered choice; stepped until the first page stands.
    FriendSelect* Open(PartyAttribute attribute) {
        // The callback stores both the chosen player and the attribute it was given, so a test can
        // check what came back and how often.
        GetSupportFriendChoice().Open(nullptr, attribute, [this](const std::shared_ptr<SaveFriendDetail>& chosen,
                                                                 PartyAttribute asked) {
            choices.emplace_back(chosen, asked);
        });
        // The call hands no popup to the test, so the popup is looked up by its type.
        FriendSelect* popup = test.runtime.FindObjectOfType<FriendSelect>();
        EXPECT_TRUE(popup);
        if (popup) {
            EXPECT_TRUE(Settle(*popup));
        }
        return popup;
    }
    // Tests the condition before each step, so a popup that is already settled costs no time. It
    // gives up after 60 steps. The Ref keeps the condition false if the popup is destroyed on the
    // way.
    bool Settle(FriendSelect& popup) {
        const engine::Ref<FriendSelect> held(&popup);
        for (int i = 0; i < 60; ++i) {
            if (held && held->GetInputListener() && !held->IsUpdatingPage() && held->Page()) return true;
            test.Step();
        }
        return false;
    }
    // Raises the click event directly, without a pointer. A failed ASSERT here leaves this helper
    // but not the test that called it.
    static void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->OnClick().Raise();
    }
    // Collects every attribute whose focus is shown, so comparing with a one-element vector proves
    // both that the right focus is on and that the others are off.
    static std::vector<PartyAttribute> ShownFocuses(const FriendSelect& popup) {
        std::vector<PartyAttribute> shown;
        for (const auto& [attribute, focus] : popup.NodeGroup().AttributeFocuses)
            if (focus && focus->ActiveSelf()) shown.push_back(attribute);
        return shown;
    }

    FriendSelectChoice choice;
    std::vector<std::pair<std::shared_ptr<SaveFriendDetail>, PartyAttribute>> choices;
};

// Invalid names no page, so the popup falls back to Wind. Wind is number 6 and Free_1 number 1,
// which makes this the place to test the wrap: next goes from 6 to 1, and previous goes from 1
// back to 6.
TEST_F(FriendSelectTest, InvalidOpensTheWindPageAndTheArrowsWrapBothWays) {
    SaveData::HelperUserList().push_back(Candidate(1));
    FriendSelect* popup = Open(PartyAttribute::Invalid);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->CurrentPartyAttribute(), PartyAttribute::Wind);
    EXPECT_EQ(popup->Page()->PartyAttribute(), PartyAttribute::Wind);
    EXPECT_EQ(ShownFocuses(*popup), std::vector<PartyAttribute>{PartyAttribute::Wind});
    Click(popup->NodeGroup().NextPartyButton);
    ASSERT_TRUE(Settle(*popup));
    EXPECT_EQ(popup->Page()->PartyAttribute(), PartyAttribute::Free_1);
    EXPECT_EQ(ShownFocuses(*popup), std::vector<PartyAttribute>{PartyAttribute::Free_1});
    Click(popup->NodeGroup().PrevPartyButton);
    ASSERT_TRUE(Settle(*popup));
    EXPECT_EQ(popup->Page()->PartyAttribute(), PartyAttribute::Wind);
    // One page at a time under the position.
    EXPECT_EQ(popup->NodeGroup().PagePosition->Children().size(), 1u);
}

// During a switch, attribute and arrow taps are dropped, but the display button still works. Its
// change must reach the page that is being brought in, not just the one that is leaving.
TEST_F(FriendSelectTest, TapsDuringASwitchAreLostAndADisplayChangeIsCarriedToTheNextPage) {
    SaveData::HelperUserList().push_back(Candidate(1));
    FriendSelect* popup = Open(PartyAttribute::Fire);
    ASSERT_TRUE(popup);
    Click(popup->NodeGroup().AttributeButtons.at(PartyAttribute::Water));
    // The switch begins within the click itself. No step is made before the next three clicks, so
    // all of them fall inside it.
    ASSERT_TRUE(popup->IsUpdatingPage());
    Click(popup->NodeGroup().AttributeButtons.at(PartyAttribute::Earth));
    Click(popup->NodeGroup().NextPartyButton);
    Click(popup->NodeGroup().DispButton);
    ASSERT_TRUE(Settle(*popup));
    EXPECT_EQ(popup->CurrentPartyAttribute(), PartyAttribute::Water);
    EXPECT_EQ(popup->Page()->PartyAttribute(), PartyAttribute::Water);
    EXPECT_EQ(popup->Display(), FriendListItemDisplay::ActiveSkill);
    test.Step();
    ASSERT_EQ(popup->Page()->ListItemInstances().size(), 1u);
    EXPECT_EQ(popup->Page()->ListItemInstances()[0]->Display(), FriendListItemDisplay::ActiveSkill);
    // From ActiveSkill it takes two presses to reach Character, so the button passes through
    // another display in between. With no switch running, the rows follow at once.
    Click(popup->NodeGroup().DispButton);
    Click(popup->NodeGroup().DispButton);
    EXPECT_EQ(popup->Display(), FriendListItemDisplay::Character);
    EXPECT_EQ(popup->Page()->ListItemInstances()[0]->Display(), FriendListItemDisplay::Character);
}

// Each page must show the party whose number matches its attribute: on page 4, for example, both
// rows read level 40. The popup is opened with Free_1 but left on Wind, so the answer shows
// whether the current page or the opening attribute is handed back.
TEST_F(FriendSelectTest, EveryPageShowsItsAttributesPartyAndTheChoiceHandsBackThatAttribute) {
    SaveData::HelperUserList().push_back(Candidate(1));
    SaveData::HelperUserList().push_back(Candidate(2));
    FriendSelect* popup = Open(PartyAttribute::Free_1);
    ASSERT_TRUE(popup);
    for (int32_t number = 1; number <= 6; ++number) {
        const auto attribute = static_cast<PartyAttribute>(number);
        SCOPED_TRACE(number);
        popup->SwitchPartyAttribute(attribute);
        ASSERT_TRUE(Settle(*popup));
        // The rows come up shortly after the page has settled, so the test steps twice before
        // reading them.
        test.Step();
        test.Step();
        const std::vector<FriendListItem*> rows = popup->Page()->ListItemInstances();
        ASSERT_EQ(rows.size(), 2u);
        for (FriendListItem* row : rows) {
            EXPECT_EQ(row->PartyAttribute(), attribute);
            EXPECT_EQ(row->NodeGroup().CharacterDisplay.LevelText->GetText(), std::to_string(10 * number));
        }
    }
    const std::vector<FriendListItem*> rows = popup->Page()->ListItemInstances();
    // The order of the rows is not taken for granted. The wanted row is found by its player
    // record.
    FriendListItem* second = rows[0]->FriendDetail() == SaveData::HelperUserList()[1] ? rows[0] : rows[1];
    second->OnClick();
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].first, SaveData::HelperUserList()[1]);
    // Wind is number 6, the last page of the loop.
    EXPECT_EQ(choices[0].second, PartyAttribute::Wind);
    const engine::Ref<FriendSelect> held(popup);
    // A choice closes the popup by itself, and it gets up to 30 steps to disappear.
    for (int i = 0; i < 30 && held; ++i) test.Step();
    EXPECT_FALSE(held);
}

TEST_F(FriendSelectTest, AnEmptyCandidateListShowsTheEmptyTextOnEveryPage) {
    FriendSelect* popup = Open(PartyAttribute::Fire);
    ASSERT_TRUE(popup);
    // The popup already stands on Fire, so the second value is the one that needs a new page. The
    // empty text must be there on both.
    for (PartyAttribute attribute : {PartyAttribute::Fire, PartyAttribute::Free_2}) {
        popup->SwitchPartyAttribute(attribute);
        ASSERT_TRUE(Settle(*popup));
        EXPECT_TRUE(popup->Page()->SelectNodeGroup().EmptyText->ActiveSelf());
        EXPECT_TRUE(popup->Page()->ListItemInstances().empty());
    }
}

// Two selection popups are stacked, and each key press may close just one of them. The lower popup
// must not even have begun to disappear after the first press.
TEST_F(FriendSelectTest, TheBackKeyClosesOnlyTheTopmostPopup) {
    SaveData::HelperUserList().push_back(Candidate(1));
    FriendSelect* popup = Open(PartyAttribute::Fire);
    ASSERT_TRUE(popup);
    const engine::Ref<FriendSelect> held(popup);
    // Created directly and without a callback, since it serves as the popup on top and nothing is
    // chosen in it.
    FriendSelect* above = FriendSelect::Create(PartyAttribute::Water, nullptr);
    ASSERT_TRUE(above);
    above->Appear();
    ASSERT_TRUE(Settle(*above));
    const engine::Ref<FriendSelect> upper(above);
    testing_support::PointerScript keys(test);
    // The upper one closes; the lower one stays.
    keys.Source().KeyPress(engine::KeyCode::Escape);
    test.Step();
    EXPECT_TRUE(held && !held->IsRunningDisappearEnumeartor());
    // The upper popup has to be gone before the key is pressed again, so that the second press
    // reaches the lower one.
    for (int i = 0; i < 30 && upper; ++i) test.Step();
    EXPECT_FALSE(upper);
    keys.Source().KeyPress(engine::KeyCode::Escape);
    for (int i = 0; i < 30 && held; ++i) test.Step();
    EXPECT_FALSE(held);
    // Leaving by the back key is not a choice, so the callback must not have run.
    EXPECT_TRUE(choices.empty());
}

}  // namespace
