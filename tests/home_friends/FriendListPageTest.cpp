// The friend list page on the base scene: the lazy rows of the shared friend page shape, the empty
// texts of the two tabs, the rows' parties and their refill.

#include "home/friends/FriendListPage.h"
#include "home/friends/HomeFriendsViews.h"

#include "PossessionRows.h"
#include "ViewTestSupport.h"
#include "content/MasterData.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "shell/TimeUtil.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Every sample leader is this character. SetUp adds it as Wind, which is neither of the two party
// attributes used here, so a row that reports Fire or Water took that from the party and not from
// the character.
constexpr int32_t PageLeaderChara = 7101;
/// One row's cell and the spacing below it in the sample page.
constexpr float PageRowPitch = 158;

// Fixture for one page at a time: a test fills the SaveData lists, makes the page with Page() and
// then steps frames to let rows appear. The lists must be filled first, because the tests read
// slot counts and empty texts right after Page(), before any frame has run.
struct FriendListPageTest : shell_testing::ViewTest {
    // A skip in the base SetUp does not leave this function by itself, hence the check. SaveData
    // and MasterData are global, so they are emptied before the sample character goes in.
    void SetUp() override {
        ViewTest::SetUp();
        if (IsSkipped()) return;
        SaveData::Reset();
        MasterData::Reset();
        RegisterUiViews(test.runtime.Registry());
        RegisterHomeFriendsViews(test.runtime.Registry());
        possession_rows::AddChara(PageLeaderChara, 100, Attribute::Wind);
    }
    // The base takes its scene down first, while the global data is still there; only then is that
    // data emptied for the next test.
    void TearDown() override {
        ViewTest::TearDown();
        SaveData::Reset();
        MasterData::Reset();
        TimeUtil::Reset();
    }
    /// A player whose current party is the attribute, with one leader in each of Fire and Water.
    static std::shared_ptr<SaveFriendDetail> Player(int n, PartyAttribute current = PartyAttribute::Fire) {
        auto player = std::make_shared<SaveFriendDetail>();
        player->FriendMaster->Name = "P" + std::to_string(n);
        player->FriendMaster->SetCurrentPartyAttribute(current);
        for (PartyAttribute attribute : {PartyAttribute::Fire, PartyAttribute::Water}) {
            auto leader = std::make_shared<SaveCharacter>();
            leader->id = static_cast<int32_t>(attribute);
            leader->chara_id = PageLeaderChara;
            // The level encodes the attribute, so the level text tells which party's leader a row
            // shows: the Water leader's text "40" is 10 times the attribute's value 4.
            leader->lv = 10 * static_cast<int32_t>(attribute);
            player->FriendCharacterList.push_back(leader);
            auto party = std::make_shared<SaveParty>();
            party->party_number = static_cast<int32_t>(attribute);
            party->user_character_id = leader->id;
            party->FriendDetail = player;
            player->FriendPartyList.push_back(party);
        }
        return player;
    }
    // Numbering starts at 0, so with an empty list beforehand the list index, the slot index and
    // the name agree: slot 8 belongs to "P8".
    static void Follow(int count) {
        for (int i = 0; i < count; ++i) SaveData::FollowUserList().push_back(Player(i));
    }
    // Returns null after a non-fatal failure if Create gives nothing, so callers assert on the
    // result before using it.
    FriendListPage* Page(FriendListTab tab = FriendListTab::Follow) {
        FriendListPage* page = FriendListPage::Create(tab, FriendListItemDisplay::Character, &PopupRoot());
        EXPECT_TRUE(page);
        if (page) page->Appear();
        return page;
    }
    /// The slot indices of the rows made, in the order made.
    static std::vector<int32_t> RowSlots(const FriendListPage& page) {
        std::vector<int32_t> slots;
        // A row is matched to a slot by its parent object. A row that hangs under no slot adds
        // nothing, so the result can be shorter than the list of rows.
        for (FriendListItem* row : page.ListItemInstances())
            for (int32_t i = 0; i < page.Fill().SlotCount(); ++i)
                if (page.Fill().Slot(i) == row->GetObject().Parent()) slots.push_back(i);
        return slots;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) test.Step();
    }
};

// Covers both halves of the lazy fill: all 20 slots exist at once, but rows are made one per step
// and stop at the three visible slots. Scrolling then has to reuse those same rows.
TEST_F(FriendListPageTest, TwentyPlayersInAViewportOfThreeGetRowsOnlyForVisibleSlotsOneANewFrame) {
    Follow(20);
    FriendListPage* page = Page();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Fill().SlotCount(), 20);
    std::vector<std::size_t> counts;
    for (int i = 0; i < 5; ++i) {
        test.Step();
        counts.push_back(page->ListItemInstances().size());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 3, 3, 3}));
    EXPECT_EQ(RowSlots(*page), (std::vector<int32_t>{0, 1, 2}));
    // A copy of the row pointers, so the comparison after scrolling shows that the very same rows
    // are in use and none was added or replaced.
    const std::vector<FriendListItem*> made = page->ListItemInstances();

    // Eight rows down: the three rows are taken over for the slots now in view.
    engine::RectTransform* content = page->NodeGroup().Content->GetComponent<engine::RectTransform>();
    ASSERT_TRUE(content);
    // Moving the content by 8 * 158 = 1264 puts slot 8 where slot 0 was, which brings slots 8, 9
    // and 10 into view.
    content->SetAnchoredPosition({content->AnchoredPosition().x, content->AnchoredPosition().y + 8 * PageRowPitch});
    Frames(3);
    EXPECT_EQ(page->ListItemInstances(), made);
    std::vector<int32_t> slots = RowSlots(*page);
    // Sorted because the test does not fix which row takes which slot, only that the three slots
    // are covered.
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, (std::vector<int32_t>{8, 9, 10}));
    for (FriendListItem* row : page->ListItemInstances()) {
        const auto slot = std::find(made.begin(), made.end(), row);
        ASSERT_NE(slot, made.end());
    }
    // The parent alone would not show that a moved row was refilled, so the names are compared
    // too. A set leaves the order open, and a missing name would turn up as an empty string.
    const std::set<std::string> names = [&] {
        std::set<std::string> shown;
        for (FriendListItem* row : page->ListItemInstances()) shown.insert(row->FriendDetail()->FriendMaster->Name.value_or(""));
        return shown;
    }();
    EXPECT_EQ(names, (std::set<std::string>{"P8", "P9", "P10"}));
}

// Only the follower list has a player at first, so a tab that looked at the wrong list would show
// the wrong text or slot count.
TEST_F(FriendListPageTest, AnEmptyListShowsTheEmptyTextOfItsTabOnly) {
    SaveData::FollowerUserList().push_back(Player(1));
    const struct {
        FriendListTab tab;
        bool followText, followerText;
    } cases[] = {{FriendListTab::Follow, true, false}, {FriendListTab::Follower, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        FriendListPage* page = Page(c.tab);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->EmptyFollowText()->ActiveSelf(), c.followText);
        EXPECT_EQ(page->EmptyFollowerText()->ActiveSelf(), c.followerText);
        EXPECT_EQ(page->Fill().SlotCount(), c.tab == FriendListTab::Follow ? 0 : 1);
    }
    SaveData::FollowerUserList().clear();
    // With both lists empty now, a new page on the follower tab must show its own text and still
    // keep the follow text hidden.
    FriendListPage* empty = Page(FriendListTab::Follower);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->EmptyFollowText()->ActiveSelf());
    EXPECT_TRUE(empty->EmptyFollowerText()->ActiveSelf());
}

// The player's current party is Water although Fire comes first in the party list, so a row that
// simply took the first party would fail here.
TEST_F(FriendListPageTest, RowsShowThePlayersCurrentPartyAndRefillWithChangedStates) {
    SaveData::FollowUserList().push_back(Player(1, PartyAttribute::Water));
    FriendListPage* page = Page();
    ASSERT_TRUE(page);
    int taps = 0;
    page->SetItemClickAction([&](FriendListItem&) { ++taps; });
    Frames(2);
    ASSERT_EQ(page->ListItemInstances().size(), 1u);
    FriendListItem* row = page->ListItemInstances()[0];
    EXPECT_EQ(row->PartyAttribute(), PartyAttribute::Water);
    EXPECT_EQ(row->NodeGroup().CharacterDisplay.LevelText->GetText(), "40");
    row->OnClick();
    EXPECT_EQ(taps, 1);

    // Refers to the list's own entry, so the changes below are made on the stored player and not
    // on a copy.
    const auto& player = SaveData::FollowUserList()[0];
    player->FriendStatus = FriendStatus::MUTUAL_FOLLOW;
    player->FriendMaster->SetCurrentPartyAttribute(PartyAttribute::Fire);
    // Switching the display is what refills the row: the new party and status are expected on the
    // same row object at once, with no frame stepped in between.
    page->SwitchDisplay(FriendListItemDisplay::Equipment);
    EXPECT_EQ(row->Display(), FriendListItemDisplay::Equipment);
    EXPECT_EQ(row->PartyAttribute(), PartyAttribute::Fire);
    EXPECT_TRUE(row->NodeGroup().FriendStatusIcons.at(FriendStatus::MUTUAL_FOLLOW)->ActiveSelf());
}

}  // namespace
