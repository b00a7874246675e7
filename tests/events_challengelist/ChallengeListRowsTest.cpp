// The challenge list's rows and pages on the base scene: the time left, the progress, the buttons of
// each form, the segment and ribbon, and the lazy rows of a page.

#include "events/challengelist/ChallengeList.h"
#include "events/challengelist/ChallengeListItems.h"
#include "events/challengelist/ChallengeListPages.h"

#include "ViewTestSupport.h"
#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "events/challenge/ChallengeRank.h"
#include "events/challenge/ChallengeViews.h"
#include "events/present/ReceiveResultPopups.h"
#include "state/SaveChallenge.h"
#include "state/SaveData.h"
#include "ui/Thum205x115.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using net::wire::ChallengeDisplayStatus;
using net::wire::ListCategory;

// A fixed noon serves as the current time, so that an end time written as RowsNow plus a duration
// leaves exactly that duration.
const DateTime RowsNow = date::local_days{date::year{2026} / 12 / 30} + 12h;
constexpr int32_t RowsRewardItem = 3;

// Creates single rows and pages under the popup root without a server: the tests write SaveData
// directly and pass challenges in by hand.
struct ChallengeListRowsTest : shell_testing::ViewTest {
    void SetUp() override {
        ViewTest::SetUp();
        if (IsSkipped()) return;
        // SaveData and MasterData are static and outlive a test, so they are reset both before and
        // after it.
        SaveData::Reset();
        MasterData::Reset();
        // The challenges made below give item 3 as their reward, so its master entry has to exist
        // before a row is created.
        MasterData::itemList().insert_or_assign(RowsRewardItem,
                                                std::make_shared<MasterItem>(RowsRewardItem, "Coin", ItemType::Key, ""));
        SaveData::ServerTime() = RowsNow;
        RegisterUiViews(test.runtime.Registry());
        RegisterChallengeViews(test.runtime.Registry());
        RegisterEventsPresentViews(test.runtime.Registry());
        RegisterEventsChallengeListViews(test.runtime.Registry());
    }
    void TearDown() override {
        // The views are taken down first, and the static data is reset once that is done.
        ViewTest::TearDown();
        SaveData::Reset();
        MasterData::Reset();
    }
    // The defaults describe an uncleared challenge, 0 of 5, without a link, that ends in 30 days.
    // A test changes just the fields it is about; passing 5 and 5 gives a cleared one.
    static SaveChallenge Challenge(int32_t id, int32_t numerator = 0, int32_t count = 5) {
        SaveChallenge challenge;
        challenge.id = id;
        challenge.name = "Challenge " + std::to_string(id);
        challenge.description = "Do it " + std::to_string(id);
        challenge.category = ListCategory::Buster;
        challenge.rarity = net::wire::ChallengeRankIconType::Gold;
        challenge.star_cnt = 2;
        challenge.star_max = 3;
        challenge.record_numerator = numerator;
        challenge.record_cnt = count;
        challenge.reward_type = net::wire::PresentType::Item;
        challenge.reward_id = RowsRewardItem;
        challenge.reward_num = 5;
        challenge.category_segment = 1;
        challenge.end_at = RowsNow + std::chrono::hours(24 * 30);
        return challenge;
    }
    ChallengeListDetailItem* Detail(const SaveChallenge& challenge, ChallengeListForm form) {
        // The result can be null, since an EXPECT does not leave the function; the callers assert
        // it before use.
        ChallengeListDetailItem* row = ChallengeListDetailItem::Create(challenge, form, &PopupRoot());
        EXPECT_TRUE(row);
        return row;
    }
    // The check includes the parents, so a node that is active itself but lies under a hidden root
    // counts as hidden. A null node counts as hidden too, which means that a negative expectation
    // also passes for a missing node.
    static bool Shown(const engine::Object* node) { return node && node->ActiveInHierarchy(); }
    template <typename T>
    static bool Shown(const engine::Ref<T>& node) {
        // A reference to an object is tested directly, while a component is tested through the
        // object that carries it.
        if constexpr (std::is_same_v<T, engine::Object>) return Shown(node.Get());
        else return node && Shown(&node->GetObject());
    }
    // The placeholder makes a missing text node differ from one that is present but empty.
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
};

struct RowTimeLeftCase {
    std::chrono::seconds remaining;
    bool limitShown;
    int unit;  ///< 0 days to 3 seconds; -1 the expired text
    std::string number;
};

struct ChallengeListTimeLeft : ChallengeListRowsTest, testing::WithParamInterface<RowTimeLeftCase> {};

// Runs one remaining time through a List row and checks the limit node, the four unit nodes, the
// expired text and the buttons together.
TEST_P(ChallengeListTimeLeft, ShowsOneUnitOrTheExpiredTextWithoutGetAndGo) {
    const RowTimeLeftCase& c = GetParam();
    // The challenge is cleared and has a link, so Get takes precedence over Go while time is left.
    // Once the time is up, Get must vanish as well and Go must not come in its place.
    SaveChallenge challenge = Challenge(1, 5, 5);
    challenge.link = "quest";
    challenge.end_at = RowsNow + c.remaining;
    ChallengeListDetailItem* row = Detail(challenge, ChallengeListForm::List);
    ASSERT_TRUE(row);
    const ChallengeListDetailItem_NodeGroup& nodes = row->NodeGroup();
    EXPECT_EQ(Shown(nodes.TimeLimit), c.limitShown);
    // With the limit hidden, the unit and number of the case have no meaning, as in the 1000 day
    // case.
    if (!c.limitShown) return;
    // The comparison runs over all four units, so a second unit left active fails too. For the
    // expired case the unit is -1 and none of them may show.
    for (int unit = 0; unit < 4; ++unit) EXPECT_EQ(Shown(nodes.TimeUnits[unit]), unit == c.unit) << unit;
    EXPECT_EQ(Shown(nodes.Expire), c.unit < 0);
    if (c.unit >= 0) {
        EXPECT_EQ(TextOf(nodes.TimeNumbers[c.unit]), c.number);
    }
    EXPECT_EQ(Shown(nodes.GetButton), c.unit >= 0) << "cleared";
    EXPECT_FALSE(Shown(nodes.GoButton));
}

// The number is the largest whole unit, rounded down: 2 days and 5 hours read as 2 days, 59
// minutes and 59 seconds as 59 minutes. One second past the end gives the expired text without a
// number.
INSTANTIATE_TEST_SUITE_P(Cases, ChallengeListTimeLeft,
                         testing::Values(RowTimeLeftCase{std::chrono::hours(24 * 1000), false, 0, ""},
                                         RowTimeLeftCase{std::chrono::hours(24 * 2 + 5), true, 0, "2"},
                                         RowTimeLeftCase{59min + 59s, true, 2, "59"},
                                         RowTimeLeftCase{30s, true, 3, "30"},
                                         RowTimeLeftCase{-1s, true, -1, ""}));

TEST_F(ChallengeListRowsTest, TheTimeLeftMovesOnWithTheApplicationClockOnceAFrame) {
    SaveChallenge challenge = Challenge(1, 0, 5);
    challenge.link = "quest";
    // 61 seconds are chosen to pass through three displays: 1 minute at the start, 30 seconds when
    // the clock stands 31 seconds later, and expired when it reaches the end.
    challenge.end_at = RowsNow + 61s;
    ChallengeListDetailItem* row = Detail(challenge, ChallengeListForm::List);
    ASSERT_TRUE(row);
    EXPECT_EQ(TextOf(row->NodeGroup().TimeNumbers[2]), "1");
    SaveData::ServerTime() = RowsNow + 31s;
    // The row is not told about the new time; the next frame has to pick it up.
    test.Step();
    EXPECT_TRUE(Shown(row->NodeGroup().TimeUnits[3]));
    EXPECT_EQ(TextOf(row->NodeGroup().TimeNumbers[3]), "30");
    EXPECT_TRUE(Shown(row->NodeGroup().GoButton));
    // Now the end time equals the clock. Zero seconds left already count as expired, and the Go
    // button disappears with them.
    SaveData::ServerTime() = RowsNow + 61s;
    test.Step();
    EXPECT_TRUE(Shown(row->NodeGroup().Expire));
    EXPECT_FALSE(Shown(row->NodeGroup().GoButton));
}

struct RowProgressCase {
    int32_t numerator;
    int32_t denominator;
    std::string now;
    std::string max;
    float fill;
    bool red;
};

struct ChallengeListProgress : ChallengeListRowsTest, testing::WithParamInterface<RowProgressCase> {};

// Checks the two count texts, the fill of the bar and the text colour against one numerator and
// denominator.
TEST_P(ChallengeListProgress, ShowsTheCappedCountTheBarAndTheColour) {
    const RowProgressCase& c = GetParam();
    ChallengeListDetailItem* row = Detail(Challenge(1, c.numerator, c.denominator), ChallengeListForm::List);
    ASSERT_TRUE(row);
    const ChallengeListDetailItem_NodeGroup& nodes = row->NodeGroup();
    EXPECT_TRUE(Shown(nodes.Gauge));
    EXPECT_EQ(TextOf(nodes.Numerator), c.now);
    EXPECT_EQ(TextOf(nodes.Denominator), c.max);
    ASSERT_TRUE(nodes.GaugeBar);
    EXPECT_FLOAT_EQ(nodes.GaugeBar->FillAmount(), c.fill);
    // Red and white both have a full red channel, so it is the green channel below that tells them
    // apart.
    const engine::Color expected = c.red ? engine::Color{1, 0, 0, 1} : engine::Color::White();
    for (const auto* text : {&nodes.Slash, &nodes.Numerator, &nodes.Denominator}) {
        ASSERT_TRUE(*text);
        EXPECT_EQ((*text)->GetColor().g, expected.g);
        EXPECT_EQ((*text)->GetColor().r, expected.r);
    }
}

// 3 of 5 fills 0.6 of the bar. 7 of 5 is capped to 5 and fills it. 0 of 0 counts as reached, since
// 0 is not below 0, and so is red although the bar stays empty.
INSTANTIATE_TEST_SUITE_P(Cases, ChallengeListProgress,
                         testing::Values(RowProgressCase{3, 5, "3", "5", 0.6f, false}, RowProgressCase{7, 5, "5", "5", 1.0f, true},
                                         RowProgressCase{0, 5, "0", "5", 0.0f, false},
                                         RowProgressCase{0, 0, "0", "0", 0.0f, true}));

struct RowButtonCase {
    bool cleared;
    bool link;
    bool get;
    bool go;
};

struct ChallengeListListButtons : ChallengeListRowsTest, testing::WithParamInterface<RowButtonCase> {};

TEST_P(ChallengeListListButtons, AreGetForClearedGoForALinkElseNone) {
    const RowButtonCase& c = GetParam();
    // 5 of 5 is cleared and 2 of 5 is not; the row derives this from the counts, as no separate
    // flag is set here.
    SaveChallenge challenge = Challenge(1, c.cleared ? 5 : 2, 5);
    if (c.link) challenge.link = "quest";
    ChallengeListDetailItem* row = Detail(challenge, ChallengeListForm::List);
    ASSERT_TRUE(row);
    EXPECT_EQ(Shown(row->NodeGroup().GetButton), c.get);
    EXPECT_EQ(Shown(row->NodeGroup().GoButton), c.go);
    EXPECT_FALSE(Shown(row->NodeGroup().DecideButton));
    EXPECT_EQ(Shown(row->NodeGroup().RewardClear), c.cleared);
}

// Being cleared wins over having a link, so the first two cases both give Get. The link matters
// for an uncleared challenge alone, and without one the row has no button.
INSTANTIATE_TEST_SUITE_P(Cases, ChallengeListListButtons,
                         testing::Values(RowButtonCase{true, true, true, false}, RowButtonCase{true, false, true, false},
                                         RowButtonCase{false, true, false, true}, RowButtonCase{false, false, false, false}));

TEST_F(ChallengeListRowsTest, AListRowShowsTheRewardAndTheRankWithItsEmptySlotsButNoSegment) {
    SaveChallenge challenge = Challenge(1, 2, 5);
    // The NEW state is set for both challenges of this test, so that the difference in the label
    // comes from the progress, 2 of 5 against 5 of 5.
    challenge.display_state = ChallengeDisplayStatus::New;
    ChallengeListDetailItem* row = Detail(challenge, ChallengeListForm::List);
    ASSERT_TRUE(row);
    const ChallengeListDetailItem_NodeGroup& nodes = row->NodeGroup();
    EXPECT_EQ(TextOf(nodes.Name), "Challenge 1");
    EXPECT_EQ(TextOf(nodes.Requirement), "Do it 1");
    EXPECT_FALSE(Shown(nodes.Segment.Root));
    EXPECT_FALSE(Shown(nodes.CategoryRibbon));
    EXPECT_TRUE(Shown(nodes.Reward));
    ASSERT_TRUE(row->RewardThum());
    // The thumbnail is created at run time and has to hang below the position node of the layout.
    EXPECT_EQ(row->RewardThum()->GetObject().Parent(), nodes.RewardThumPosition.Get());
    ASSERT_TRUE(row->RewardNewLabel()) << "new and not cleared";
    ASSERT_TRUE(row->Rank());
    EXPECT_TRUE(Shown(row->Rank()->EmptyIconGroup().Root));

    SaveChallenge cleared = Challenge(2, 5, 5);
    cleared.display_state = ChallengeDisplayStatus::New;
    // The same row is given another challenge, which is also how a page reuses rows that have
    // scrolled out. Whatever the first challenge created has to be removed or replaced here.
    row->SetChallenge(cleared);
    EXPECT_FALSE(row->RewardNewLabel()) << "a cleared challenge has no NEW label on its reward";
    EXPECT_EQ(nodes.RewardThumPosition->Children().size(), 1u) << "the old thumbnail is gone";
}

struct RowDecideCase {
    int32_t equipped;  ///< 0: none worn
    bool interactable;
};

struct ChallengeListDecide : ChallengeListRowsTest, testing::WithParamInterface<RowDecideCase> {};

// Compares the worn title's id with the row's id, 7, in a detail row and in a simple row, so that
// the two kinds cannot drift apart.
TEST_P(ChallengeListDecide, IsRefusedOnlyOnTheWornTitleInBothRows) {
    const RowDecideCase& c = GetParam();
    // For 0 nothing is stored, and the pointer stays empty after the reset in SetUp.
    if (c.equipped) SaveData::EquippedChallenge() = std::make_shared<SaveChallenge>(Challenge(c.equipped));
    ChallengeListDetailItem* detail = Detail(Challenge(7, 5, 5), ChallengeListForm::Select);
    ChallengeListSimpleItem* simple = ChallengeListSimpleItem::Create(Challenge(7, 5, 5), &PopupRoot());
    ASSERT_TRUE(detail && simple);
    EXPECT_TRUE(Shown(detail->NodeGroup().DecideButton));
    EXPECT_EQ(detail->NodeGroup().DecideButton->Interactable(), c.interactable);
    EXPECT_EQ(simple->NodeGroup().DecideButton->Interactable(), c.interactable);
    EXPECT_FALSE(Shown(detail->NodeGroup().GetButton));
    EXPECT_FALSE(Shown(detail->NodeGroup().GoButton));
}

// With no title or with title 8 worn the button can be pressed; with 7 worn it is the row's own
// title and the button is disabled.
INSTANTIATE_TEST_SUITE_P(Cases, ChallengeListDecide,
                         testing::Values(RowDecideCase{0, true}, RowDecideCase{7, false}, RowDecideCase{8, true}));

// A Select row swaps the time, gauge and reward of a List row for the segment and the category
// ribbon.
TEST_F(ChallengeListRowsTest, ASelectRowShowsItsSegmentAloneAndTheRibbonOfItsCategory) {
    SaveChallenge challenge = Challenge(1, 5, 5);
    challenge.category_segment = 3;
    challenge.category = ListCategory::Favor;
    challenge.display_state = ChallengeDisplayStatus::New;
    ChallengeListDetailItem* row = Detail(challenge, ChallengeListForm::Select);
    ASSERT_TRUE(row);
    const ChallengeListDetailItem_NodeGroup& nodes = row->NodeGroup();
    // Comparing the whole list of active children also catches a second icon left on, which a
    // check of the expected icon would miss.
    EXPECT_EQ(ActiveChildren(*nodes.Segment.Icon), (std::vector<std::string>{"Ref_Icon_3"}));
    EXPECT_TRUE(row->SegmentNewLabel());
    EXPECT_EQ(ActiveChildren(*nodes.CategoryRibbon), (std::vector<std::string>{"Ref_Icon_Favor"}));
    EXPECT_FALSE(Shown(nodes.TimeLimit));
    EXPECT_FALSE(Shown(nodes.Gauge));
    EXPECT_FALSE(Shown(nodes.Reward));
    ASSERT_TRUE(row->Rank());
    // The rank itself is there, but its empty slots stay hidden, unlike in a List row.
    EXPECT_FALSE(Shown(row->Rank()->EmptyIconGroup().Root));

    ChallengeListSimpleItem* simple = ChallengeListSimpleItem::Create(challenge, &PopupRoot());
    ASSERT_TRUE(simple);
    EXPECT_EQ(ActiveChildren(*simple->NodeGroup().Segment.Icon), (std::vector<std::string>{"Ref_Icon_3"}));
    EXPECT_TRUE(simple->SegmentNewLabel());
    challenge.display_state = ChallengeDisplayStatus::None;
    // Setting the challenge again with another display state has to take the existing NEW label
    // away.
    simple->SetChallenge(challenge);
    EXPECT_FALSE(simple->SegmentNewLabel());
}

// Provides twelve challenges, more than fit in view, for the tests of how a page creates and
// reuses its rows.
struct ChallengeListLazyRows : ChallengeListRowsTest {
    void SetUp() override {
        ChallengeListRowsTest::SetUp();
        if (IsSkipped()) return;
        // The list is filled before a page is created, because the page lays out its slots from
        // it.
        for (int32_t id = 1; id <= 12; ++id) SaveData::ChallengeList().push_back(std::make_shared<SaveChallenge>(Challenge(id)));
    }
    // Counts the slots that lie in view now, whether or not a row has been made for them; the
    // tests use it as the expected number of rows.
    static int32_t InView(const ChallengeListPage& page) {
        int32_t count = 0;
        for (int32_t i = 0; i < page.Fill().SlotCount(); ++i)
            if (page.Fill().InView(*page.Fill().Slot(i))) ++count;
        return count;
    }
    // Gives the ids in the order of the page's row instances. Instances without a detail row are
    // left out.
    static std::vector<int32_t> ShownIds(const ChallengeListPage& page) {
        std::vector<int32_t> ids;
        for (engine::Object* item : page.ListItemInstances())
            if (auto* row = item->GetComponent<ChallengeListDetailItem>()) ids.push_back(row->Challenge().id);
        return ids;
    }
};

TEST_F(ChallengeListLazyRows, MakeOneNewRowAFrameWhileAllLieInView) {
    ChallengeListDetailPage* page = ChallengeListDetailPage::Create(ChallengeListForm::List, &PopupRoot());
    ASSERT_TRUE(page);
    ASSERT_EQ(page->Fill().SlotCount(), 12);
    const int32_t visible = InView(*page);
    ASSERT_GE(visible, 2);
    // At least two slots must be in view to see rows arrive one by one, and fewer than twelve to
    // see that the rest get none.
    ASSERT_LT(visible, 12);
    // With four slots in view, for example, the counts would be 1, 2, 3, 4, 4, 4: one more row a
    // frame, then two further frames without growth.
    for (int32_t frame = 1; frame <= visible + 2; ++frame) {
        test.Step();
        EXPECT_EQ(static_cast<int32_t>(page->ListItemInstances().size()), std::min(frame, visible)) << frame;
    }
    std::vector<int32_t> first;
    for (int32_t id = 1; id <= visible; ++id) first.push_back(id);
    EXPECT_EQ(ShownIds(*page), first);
}

TEST_F(ChallengeListLazyRows, TakeOverTheRowsThatScrolledOutBeforeMakingNewOnes) {
    ChallengeListDetailPage* page = ChallengeListDetailPage::Create(ChallengeListForm::List, &PopupRoot());
    ASSERT_TRUE(page);
    const int32_t visible = InView(*page);
    // The extra frame makes sure that the page has finished making rows before the scroll.
    for (int32_t frame = 0; frame < visible + 1; ++frame) test.Step();
    ASSERT_EQ(static_cast<int32_t>(page->ListItemInstances().size()), visible);
    auto* content = page->NodeGroup().Content->GetComponent<engine::RectTransform>();
    ASSERT_TRUE(content);
    // Down by six rows (130 high, 8 apart): every row made has scrolled out.
    content->SetAnchoredPosition({content->AnchoredPosition().x, content->AnchoredPosition().y + 6 * 138});
    // One step has to serve all the rows: taking over an existing row is not limited to one a
    // frame as making a new one is.
    test.Step();
    EXPECT_EQ(static_cast<int32_t>(page->ListItemInstances().size()), visible) << "no new row";
    // The scroll covers 6 * 138 = 828 units, the height of the first six slots with their gaps, so
    // the slots in view start at the seventh.
    for (int32_t id : ShownIds(*page)) EXPECT_GE(id, 7) << "each row shows a challenge of the slots in view";
}

TEST_F(ChallengeListLazyRows, LeaveASlotPastTheReplacedListEmpty) {
    ChallengeListSimplePage* page = ChallengeListSimplePage::Create(&PopupRoot());
    ASSERT_TRUE(page);
    // The page already has slots for twelve challenges when the list shrinks to one. The slots
    // from the second on then point past the end and must get no row.
    SaveData::ChallengeList().resize(1);
    for (int frame = 0; frame < 4; ++frame) test.Step();
    // Four frames are enough for further rows to turn up if the page made them; the size is also
    // asserted before the first element is read.
    ASSERT_EQ(page->ListItemInstances().size(), 1u);
    EXPECT_EQ(page->ListItemInstances()[0]->GetComponent<ChallengeListSimpleItem>()->Challenge().id, 1);
}

}  // namespace
