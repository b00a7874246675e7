// The point reward popup: tabs and pager by the thresholds of each tab, five a page, the page switch
// that drops taps while it runs, the thresholds in full-width digits, and each reward's row with its
// name, count and whether the stored points have reached its threshold.

#include "events/top/PointReward.h"

#include "ViewTestSupport.h"
#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "content/MasterPointReward.h"
#include "content/MasterPointRewardItem.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "events/top/PointRewardListItem.h"
#include "events/top/PointRewardListPage.h"
#include "state/SaveData.h"
#include "support/PointerScript.h"
#include "ui/Thum205x115.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t PointRewardPeriod = 6;
// A second period whose rows and points must not show up in the popup of the first.
constexpr int32_t PointRewardOtherPeriod = 10;
constexpr int32_t PointRewardItemId = 5;

// Gives each test empty master and save data plus the one item that all rewards name. Tests add
// their thresholds first and then call Open, since the popup is created from the rows present at
// that time.
struct PointRewardTest : shell_testing::ViewTest {
    void SetUp() override {
        ViewTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked here
        // before going on.
        if (IsSkipped()) return;
        MasterData::Reset();
        SaveData::Reset();
        MasterData::itemList().insert_or_assign(PointRewardItemId,
                                                std::make_shared<MasterItem>(PointRewardItemId, "Star Key", ItemType::Key, ""));
        RegisterUiViews(test.runtime.Registry());
    }
    void TearDown() override {
        // The base goes down first, so the tables are emptied only after it has finished with its
        // views.
        ViewTest::TearDown();
        SaveData::Reset();
        MasterData::Reset();
    }
    /// A threshold of the period with one reward of its own group (the row id), unless told otherwise.
    void AddThreshold(int32_t period, int32_t tab, int32_t points, int rewards = 1, int32_t group = 0) {
        // Rows are only ever appended during a test, so size plus one gives unique ids from 1 on.
        const auto id = static_cast<int32_t>(MasterData::pointReward().size()) + 1;
        // Own groups start at 101, which keeps them apart from a low group number such as 77 that
        // a test passes itself.
        if (group == 0) group = 100 + id;
        MasterData::pointReward().push_back(std::make_shared<const MasterPointReward>(id, period, group, tab, points));
        // The counts run 10, 20, 30, so rows of one threshold can be told apart although they name
        // the same item. With rewards 0 the threshold is added without any reward row.
        for (int i = 0; i < rewards; ++i) {
            const auto itemId = static_cast<int32_t>(MasterData::pointRewardItem().size()) + 1;
            MasterData::pointRewardItem().push_back(std::make_shared<const MasterPointRewardItem>(
                itemId, group, net::wire::PresentType::Item, PointRewardItemId, 10 * (i + 1)));
        }
    }
    // Thresholds lie 100 apart: seven from 1000 on give 1000 to 1600. A count of 0 leaves the tab
    // without any.
    void AddThresholds(int32_t tab, int count, int32_t firstPoints = 100) {
        for (int i = 0; i < count; ++i) AddThreshold(PointRewardPeriod, tab, firstPoints + 100 * i);
    }
    /// The popup shown with its first page built.
    PointReward* Open() {
        // Create can give null, which is passed on, so callers assert the result before using it.
        PointReward* popup = PointReward::Create(PointRewardPeriod);
        if (!popup) return nullptr;
        popup->Appear();
        StepSwitch(*popup);
        return popup;
    }
    // Steps until no switch runs and a page exists. The bound keeps a switch that never ends from
    // hanging the run; the caller's expectations fail instead. The last step runs in any case,
    // even if the loop had nothing to wait for.
    void StepSwitch(const PointReward& popup) {
        for (int i = 0; i < 10 * SectionFrames && (popup.IsSwitching() || !popup.CurrentPage()); ++i) test.Step();
        test.Step();
    }
    // The marker tells an absent text node from one whose text is empty.
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    // Counts a node as hidden if it is null or if any parent is inactive, so a false result does
    // not prove that the node exists.
    static bool Shown(const engine::Object* node) { return node && node->ActiveInHierarchy(); }
    static bool Shown(const engine::Ref<engine::Object>& node) { return Shown(node.Get()); }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button && Shown(&button->GetObject()); }
    // One entry for each slot of the page, in slot order, including the slots left unused.
    static std::vector<bool> ShownSlots(const PointRewardListPage& page) {
        std::vector<bool> shown;
        for (const auto& slot : page.NodeGroup().RewardGroups) shown.push_back(Shown(slot.ThresholdRoot.Get()));
        return shown;
    }
    // Raises the click directly, without a pointer position or hit test. A failed assertion here
    // leaves only this function, and the calling test goes on.
    static void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->OnClick().Raise();
    }
    testing_support::PointerScript pointer{test};
};

// One opening or switch of the popup with what it must show. The fields asked and page differ only
// where the popup has to correct the request.
struct PointRewardPagingCase {
    const char* name;
    std::array<int, 3> thresholds;  ///< by tab
    int32_t tab;
    int32_t asked;  ///< the page asked for
    int32_t page;   ///< the page shown
    int32_t pages;
    std::vector<bool> slots;
    bool prev;
    bool next;
};

// GoogleTest finds this overload by argument type and prints the case's name on failure instead of
// the struct's raw bytes.
void PrintTo(const PointRewardPagingCase& c, std::ostream* out) { *out << c.name; }

struct PointRewardPaging : PointRewardTest, testing::WithParamInterface<PointRewardPagingCase> {};

TEST_P(PointRewardPaging, TheTabsPagesShowFiveThresholdsAPageAndThePagerAround) {
    const PointRewardPagingCase& c = GetParam();
    for (int32_t tab = 1; tab <= 3; ++tab) AddThresholds(tab, c.thresholds[static_cast<std::size_t>(tab - 1)]);
    PointReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The popup opens on tab 1, page 1, so those cases check what opening alone shows. The others
    // call SwitchPage directly, which can also ask for a page that no arrow leads to.
    if (c.tab != 1 || c.asked != 1) {
        popup->SwitchPage(c.asked, c.tab);
        StepSwitch(*popup);
    }
    EXPECT_EQ(popup->Tab(), c.tab);
    EXPECT_EQ(popup->Page(), c.page);
    // Five thresholds make one page, seven and ten make two, and a tab without thresholds still
    // counts one page.
    EXPECT_EQ(popup->PageCount(c.tab), c.pages);
    const PointReward_NodeGroup& nodes = popup->NodeGroup();
    // With a single page the whole pager is hidden, so its texts and arrows are compared only when
    // there are more.
    EXPECT_EQ(Shown(nodes.Pager.Root), c.pages > 1);
    if (c.pages > 1) {
        EXPECT_EQ(TextOf(nodes.Pager.PageText), std::to_string(c.page));
        EXPECT_EQ(TextOf(nodes.Pager.MaxPageText), std::to_string(c.pages));
        EXPECT_EQ(Shown(nodes.Pager.PrevPageButton), c.prev);
        EXPECT_EQ(Shown(nodes.Pager.NextPageButton), c.next);
    }
    for (int32_t tab = 1; tab <= 3; ++tab) {
        const auto index = static_cast<std::size_t>(tab - 1);
        // A tab without thresholds shows neither variant, even when it is the open one. With {0,
        // 3, 0} opened on tab 1, only tab 2's inactive variant is up.
        const bool any = c.thresholds[index] > 0;
        EXPECT_EQ(Shown(nodes.ActiveTabs[index].Root), any && tab == c.tab) << "tab " << tab;
        EXPECT_EQ(Shown(nodes.InactiveTabs[index].Root), any && tab != c.tab) << "tab " << tab;
    }
    ASSERT_NE(popup->CurrentPage(), nullptr);
    // Compares all slots at once, so a slot left visible from a fuller page fails as well.
    EXPECT_EQ(ShownSlots(*popup->CurrentPage()), c.slots);
    EXPECT_EQ(popup->CurrentPage()->GetObject().Parent(), nodes.PagePosition.Get());
}

// The vectors have one entry for each of the page's five slots, because the comparison is by whole
// vector.
const std::vector<bool> AllSlotsShown{true, true, true, true, true};
const std::vector<bool> TwoSlotsShown{true, true, false, false, false};
const std::vector<bool> NoSlotShown{false, false, false, false, false};

// Seven thresholds run from 100 to 700, so page 2 holds 600 and 700 and fills two slots. Ten are
// the edge where the last page is exactly full and no third one may appear. In the last case page
// 5 of 2 is asked for, and page 2 comes up with only the previous arrow.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointRewardPaging,
    testing::Values(PointRewardPagingCase{"SevenFirstPage", {7, 0, 0}, 1, 1, 1, 2, AllSlotsShown, false, true},
                    PointRewardPagingCase{"SevenSecondPage", {7, 0, 0}, 1, 2, 2, 2, TwoSlotsShown, true, false},
                    PointRewardPagingCase{"ExactlyFive", {5, 0, 0}, 1, 1, 1, 1, AllSlotsShown, false, false},
                    PointRewardPagingCase{"TenSecondPage", {10, 0, 0}, 1, 2, 2, 2, AllSlotsShown, true, false},
                    PointRewardPagingCase{"AllInTabTwoOpensEmpty", {0, 3, 0}, 1, 1, 1, 1, NoSlotShown, false, false},
                    PointRewardPagingCase{"AllInTabTwoItsPage", {0, 3, 0}, 2, 1, 1, 1,
                               std::vector<bool>{true, true, true, false, false}, false, false},
                    PointRewardPagingCase{"PageBeyondTheLastIsLowered", {7, 0, 0}, 1, 5, 2, 2, TwoSlotsShown, true, false}),
    [](const testing::TestParamInfo<PointRewardPagingCase>& info) { return std::string(info.param.name); });

// The test first goes to page 2 of tab 1; otherwise page 1 after the tab's tap could just be the
// old page number kept.
TEST_F(PointRewardTest, AnInactiveTabsTapShowsPageOneOfThatTab) {
    AddThresholds(1, 7);
    // Starting at 1000 makes the tabs distinguishable by their first threshold, as tab 1's pages
    // begin with 100 and 600.
    AddThresholds(2, 7, 1000);
    PointReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    Tap(popup->NodeGroup().Pager.NextPageButton);
    StepSwitch(*popup);
    ASSERT_EQ(popup->Page(), 2);
    EXPECT_FALSE(popup->NodeGroup().InactiveTabButtons[0] && Shown(popup->NodeGroup().InactiveTabButtons[0]))
        << "the shown tab has only its active variant up";
    Tap(popup->NodeGroup().InactiveTabButtons[1]);
    StepSwitch(*popup);
    EXPECT_EQ(popup->Tab(), 2);
    EXPECT_EQ(popup->Page(), 1);
    ASSERT_NE(popup->CurrentPage(), nullptr);
    ASSERT_EQ(popup->CurrentPage()->RewardGroups().size(), 5u);
    EXPECT_EQ(popup->CurrentPage()->RewardGroups().front()->point_num(), 1000);
    EXPECT_TRUE(Shown(popup->NodeGroup().InactiveTabs[0].Root));
    EXPECT_FALSE(Shown(popup->NodeGroup().ActiveTabs[0].Root));
}

// Twelve thresholds make three pages, so a second tap that counted would end on page 3 instead of
// 2.
TEST_F(PointRewardTest, ASecondArrowTapWhileThePageChangesIsIgnored) {
    AddThresholds(1, 12);
    PointReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    Tap(popup->NodeGroup().Pager.NextPageButton);
    // One frame only, so that the second tap falls into the running switch. The assertion below
    // makes sure that it really does.
    test.Step();
    ASSERT_TRUE(popup->IsSwitching()) << "the old page is still leaving";
    Tap(popup->NodeGroup().Pager.NextPageButton);
    StepSwitch(*popup);
    EXPECT_EQ(popup->Page(), 2);
    ASSERT_NE(popup->CurrentPage(), nullptr);
    // The sixth threshold opens page 2: 100 + 100 * 5 = 600.
    EXPECT_EQ(popup->CurrentPage()->RewardGroups().front()->point_num(), 600);
    EXPECT_EQ(popup->NodeGroup().PagePosition->Children().size(), 1u) << "the old page has gone";
}

// The larger threshold is added first on purpose of the check: slots keep the order of the rows,
// 2000 before 1500, while the tab's label takes the smallest value, 1500.
TEST_F(PointRewardTest, ThresholdsReadInFullWidthDigitsAndTheTabAndPossessionInPlainOnes) {
    AddThreshold(PointRewardPeriod, 1, 2000);
    AddThreshold(PointRewardPeriod, 1, 1500);
    AddThreshold(PointRewardPeriod, 2, 800);
    // If the other period leaked in, its 10 would become tab 1's smallest threshold and its 99 the
    // shown possession.
    AddThreshold(PointRewardOtherPeriod, 1, 10);
    SaveData::SetQuestPoint(PointRewardPeriod, 1234);
    SaveData::SetQuestPoint(PointRewardOtherPeriod, 99);
    PointReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->RewardGroups().size(), 3u) << "only the period's thresholds";
    const PointReward_NodeGroup& nodes = popup->NodeGroup();
    EXPECT_EQ(TextOf(nodes.PossessionPointText), "1234");
    EXPECT_EQ(TextOf(nodes.ActiveTabs[0].PointText), "1500") << "the tab's smallest threshold";
    EXPECT_EQ(TextOf(nodes.InactiveTabs[0].PointText), "1500");
    EXPECT_EQ(TextOf(nodes.InactiveTabs[1].PointText), "800");
    ASSERT_NE(popup->CurrentPage(), nullptr);
    const auto& slots = popup->CurrentPage()->NodeGroup().RewardGroups;
    // U+FF10 to U+FF19 are the full-width digits 0 to 9, so the two slots read 2000 and 1500.
    EXPECT_EQ(TextOf(slots[0].ThresholdNumber), "\uFF12\uFF10\uFF10\uFF10");
    EXPECT_EQ(TextOf(slots[1].ThresholdNumber), "\uFF11\uFF15\uFF10\uFF10");
}

struct PointRewardReachCase {
    int32_t points;
    int32_t threshold;
    bool reached;
};

struct PointRewardReach : PointRewardTest, testing::WithParamInterface<PointRewardReachCase> {};

TEST_P(PointRewardReach, ARewardIsReachedFromItsThresholdOn) {
    const PointRewardReachCase& c = GetParam();
    // One threshold with three rewards, whose rows should carry the counts 10, 20 and 30.
    AddThreshold(PointRewardPeriod, 1, c.threshold, 3);
    SaveData::SetQuestPoint(PointRewardPeriod, c.points);
    PointReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->CurrentPage(), nullptr);
    const std::vector<PointRewardListItem*> items = popup->CurrentPage()->ListItems(0);
    ASSERT_EQ(items.size(), 3u) << "one row a reward of the threshold";
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PointRewardListItem_NodeGroup& nodes = items[i]->NodeGroup();
        EXPECT_EQ(TextOf(nodes.NameText), "Star Key");
        EXPECT_EQ(TextOf(nodes.NumberText), std::to_string(10 * (i + 1))) << "plain digits";
        // All rows of a threshold share its state, and exactly one of the two icons is up at a
        // time.
        EXPECT_EQ(items[i]->Reached(), c.reached);
        EXPECT_EQ(Shown(nodes.AcquiredIcon), c.reached);
        EXPECT_EQ(Shown(nodes.NotAcquiredIcon), !c.reached);
        ASSERT_NE(items[i]->Thum(), nullptr);
        EXPECT_EQ(items[i]->Thum()->GetObject().Parent(), nodes.ThumPosition.Get());
    }
}

// Equal points already count as reached, while 499 of 500 do not. The third case has no points at
// all, the last far more than needed.
INSTANTIATE_TEST_SUITE_P(Cases, PointRewardReach,
                         testing::Values(PointRewardReachCase{500, 500, true}, PointRewardReachCase{499, 500, false}, PointRewardReachCase{0, 1, false},
                                         PointRewardReachCase{9000, 500, true}));

// The first two thresholds name the same group 77, and neither lists any rewards. Their slots stay
// visible all the same, and the third threshold, in its own group 103, keeps its one row.
TEST_F(PointRewardTest, ARewardGroupPaidAtTwoThresholdsShowsNoRowsAndTheRestStays) {
    AddThreshold(PointRewardPeriod, 1, 100, 2, 77);
    // Adds no reward rows, so group 77 has just the two from the line above and is merely named a
    // second time.
    AddThreshold(PointRewardPeriod, 1, 200, 0, 77);
    AddThreshold(PointRewardPeriod, 1, 300, 1);
    PointReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->CurrentPage(), nullptr);
    EXPECT_TRUE(popup->CurrentPage()->ListItems(0).empty());
    EXPECT_TRUE(popup->CurrentPage()->ListItems(1).empty());
    EXPECT_EQ(popup->CurrentPage()->ListItems(2).size(), 1u);
    EXPECT_EQ(ShownSlots(*popup->CurrentPage()), (std::vector<bool>{true, true, true, false, false}));
}

// Each round opens a new popup, as the one before has been closed. The back key round sends the
// key through the input source, while the button round raises the click itself.
TEST_F(PointRewardTest, TheCloseButtonAndTheBackKeyWhileTopmostCloseIt) {
    AddThresholds(1, 2);
    for (const bool byKey : {false, true}) {
        PointReward* popup = Open();
        ASSERT_NE(popup, nullptr);
        bool gone = false;
        // The end is read from this flag and not from the popup, which may no longer exist by
        // then. The callback refers to a local of the round.
        popup->AddAfterDisappearAction([&](ViewBase&) { gone = true; });
        if (byKey) {
            pointer.Source().KeyPress(engine::KeyCode::Escape);
        } else {
            Tap(popup->NodeGroup().CloseButton);
        }
        for (int i = 0; i < 3 * SectionFrames && !gone; ++i) test.Step();
        EXPECT_TRUE(gone) << (byKey ? "back key" : "close button");
        // One more frame passes before the next round opens its popup.
        test.Step();
    }
}

}  // namespace
