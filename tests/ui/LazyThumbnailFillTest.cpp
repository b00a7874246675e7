/*
 * Checks a list that keeps one slot per entry but builds items just for slots inside the viewport,
 * and reuses items that were scrolled out. Open lays out viewport, content and grid and installs
 * callbacks that log what is made, moved and filled; ScrollTo then shifts the content, and
 * fill.Step does one round of filling. Nothing is filled between those explicit steps, so a test
 * can count the work of a single step. test.Step is a different thing: it runs a frame of the
 * runtime.
 */
#include "ui/LazyThumbnailFill.h"

#include "engine/GridLayoutGroup.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "shell/ViewBase.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr float FillCell = 100;
constexpr int32_t FillColumns = 4;
constexpr int32_t FillRowsInView = 3;

/// A view whose appear and disappear sequences each take three frames.
class SlowFillView final : public ViewBase {
protected:
    engine::Routine AppearEnumerator() override { return ThreeFrames(); }
    engine::Routine DisappearEnumerator() override { return ThreeFrames(); }

private:
    static engine::Routine ThreeFrames() {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    }
};

/// A viewport of three rows of four 100-unit cells over a content that grows with the list; every item
/// is named after the entry it shows.
class LazyThumbnailFillTest : public testing::Test {
protected:
    // Must run first in a test: until then `fill` is default-constructed and has no view, content
    // or callbacks. `cap` limits the items built in a step, and `skip` makes steps do nothing
    // while the view's appear or disappear sequence runs.
    void Open(int32_t count, int32_t cap, bool skip = false) {
        viewportRect.SetSizeDelta({FillCell * FillColumns, FillCell * FillRowsInView});
        content.SetParent(&viewport, false);
        // Anchors and pivot sit at the top centre, so the list starts at the viewport's top edge,
        // and a positive y in ScrollTo moves it up by just that distance.
        contentRect.SetAnchorMin({0.5f, 1});
        contentRect.SetAnchorMax({0.5f, 1});
        contentRect.SetPivot({0.5f, 1});
        // Rounds up to whole rows: 30 entries give 33 / 4 = 8 rows, 800 units high, and 0 entries
        // give none.
        const int32_t rows = (count + FillColumns - 1) / FillColumns;
        contentRect.SetSizeDelta({FillCell * FillColumns, FillCell * static_cast<float>(rows)});
        grid.SetCellSize({FillCell, FillCell});
        grid.SetConstraint(engine::GridConstraint::FixedColumnCount);
        grid.SetConstraintCount(FillColumns);
        LazyThumbnailFill::Callbacks callbacks;
        callbacks.make = [this](engine::Object& slot, int32_t index) {
            engine::Object& item = test.Create("Item" + std::to_string(index), &slot);
            item.AddComponent<engine::RectTransform>();
            made.push_back(index);
            return &item;
        };
        callbacks.point = [this](engine::Object& item, int32_t index) {
            // Logged before the renaming, so that an entry such as "Item0>5" holds the item's old
            // name and its new index.
            moves.push_back(item.Name() + ">" + std::to_string(index));
            item.SetName("Item" + std::to_string(index));
        };
        // Called for new and for reused items alike, so `filled` is the union of what `made` and
        // `moves` record.
        callbacks.afterFill = [this](engine::Object&, int32_t index) { filled.push_back(index); };
        fill = LazyThumbnailFill(view, &content, &viewport, {cap, skip}, callbacks);
        fill.Rebuild(count);
    }
    /// Moves the content up by the distance: the rows below come into view.
    void ScrollTo(float distance) { contentRect.SetAnchoredPosition({0, distance}); }
    int32_t ItemCount() const { return static_cast<int32_t>(fill.Items().size()); }
    int32_t SlotsInView() const {
        int32_t count = 0;
        for (int32_t i = 0; i < fill.SlotCount(); ++i)
            if (fill.InView(*fill.Slot(i))) ++count;
        return count;
    }
    /// The name of the slot's item, "" when empty.
    std::string ItemIn(int32_t index) const {
        const engine::Object* slot = fill.Slot(index);
        // A slot with two children also reads as empty, so a slot filled twice fails the name
        // checks instead of passing unseen.
        return slot && slot->ChildCount() == 1 ? slot->Child(0).Name() : std::string();
    }

    // The runtime comes first, as the objects below are created from it, and it is destroyed after
    // `fill`, whose callbacks refer to this fixture.
    testing_support::TestRuntime test;
    engine::Object& viewport = test.Create("Viewport");
    engine::RectTransform& viewportRect = viewport.AddComponent<engine::RectTransform>();
    engine::Object& content = test.Create("Content");
    engine::RectTransform& contentRect = content.AddComponent<engine::RectTransform>();
    engine::GridLayoutGroup& grid = content.AddComponent<engine::GridLayoutGroup>();
    SlowFillView& view = test.Create("View").AddComponent<SlowFillView>();
    LazyThumbnailFill fill;
    std::vector<int32_t> made;
    std::vector<std::string> moves;
    std::vector<int32_t> filled;
};

TEST_F(LazyThumbnailFillTest, LaysOutOneEmptySlotPerEntryAndBuildsNothingBeforeAStep) {
    Open(30, 5);
    EXPECT_EQ(fill.SlotCount(), 30);
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_EQ(SlotsInView(), 12) << "the slots of the fourth row only touch the viewport's bottom edge";
}

struct CapCase {
    const char* name;
    int32_t cap;
    std::vector<int32_t> itemsAfterEachStep;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name in failure
// messages.
void PrintTo(const CapCase& c, std::ostream* out) { *out << c.name; }

class LazyThumbnailFillCap : public LazyThumbnailFillTest, public testing::WithParamInterface<CapCase> {};

TEST_P(LazyThumbnailFillCap, BuildsAtMostTheCapAStepWhileEveryItemLiesInView) {
    Open(30, GetParam().cap);
    std::vector<int32_t> counts;
    for (size_t i = 0; i < GetParam().itemsAfterEachStep.size(); ++i) {
        fill.Step();
        counts.push_back(ItemCount());
    }
    EXPECT_EQ(counts, GetParam().itemsAfterEachStep);
    // Twelve more steps are enough even for a cap of one, which has four items by now and needs
    // eight more. Further steps must then change nothing.
    for (int i = 0; i < 12; ++i) fill.Step();
    EXPECT_EQ(ItemCount(), 12);
    EXPECT_EQ(ItemIn(0), "Item0");
    EXPECT_EQ(ItemIn(11), "Item11");
    EXPECT_EQ(ItemIn(12), "") << "touching the viewport's edge fills nothing";
    // With nothing scrolled out there was no item to take over, so the twelve were newly made.
    EXPECT_TRUE(moves.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, LazyThumbnailFillCap,
                         testing::Values(CapCase{"CapOfFive", 5, {5, 10, 12, 12}},
                                         CapCase{"CapOfFour", 4, {4, 8, 12, 12}},
                                         CapCase{"CapOfOne", 1, {1, 2, 3, 4}},
                                         CapCase{"CapAboveTheView", 20, {12, 12}}),
                         [](const testing::TestParamInfo<CapCase>& info) { return std::string(info.param.name); });

// After scrolling by one row the slots 4 to 15 are in view and 5 to 15 are waiting. The items 0 to
// 3 lie outside and move to 5 to 8 in the order they were built; the seven slots left, 9 to 15,
// get new items. That is eleven fills in one step despite the cap of five, which holds back a step
// just while the built items are in view.
TEST_F(LazyThumbnailFillTest, OnceABuiltItemLiesOutsideEveryWaitingSlotFillsInOneStepTheEarliestBuiltMovedFirst) {
    Open(30, 5);
    fill.Step();  // items for the slots 0 to 4
    made.clear();
    filled.clear();
    ScrollTo(FillCell);  // the first row leaves, the fourth comes in; item 4 stays in view
    fill.Step();
    EXPECT_EQ(moves, (std::vector<std::string>{"Item0>5", "Item1>6", "Item2>7", "Item3>8"}));
    EXPECT_EQ(made, (std::vector<int32_t>{9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(filled, (std::vector<int32_t>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    for (int32_t i = 4; i < 16; ++i) EXPECT_EQ(ItemIn(i), "Item" + std::to_string(i));
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(ItemIn(i), "") << "a moved item leaves its slot empty";
}

TEST_F(LazyThumbnailFillTest, AScrolledOutSlotIsFilledAgainWhenItComesBack) {
    Open(30, 12);
    fill.Step();
    // Two rows on, the slots 8 to 19 are in view: items 8 to 11 stay and the other eight move to
    // 12 to 19. Scrolling back sends those eight to the slots 0 to 7, so the count stays at
    // twelve.
    ScrollTo(2 * FillCell);
    fill.Step();
    ScrollTo(0);
    fill.Step();
    EXPECT_EQ(ItemCount(), 12);
    for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(ItemIn(i), "Item" + std::to_string(i));
}

TEST_F(LazyThumbnailFillTest, ASlotOfNegativeSizeThatOverlapsFills) {
    Open(8, 12);
    // Turned halfway about its centre the slot keeps its place and gets a negative width and height.
    fill.Slot(1)->SetLocalEulerZ(180);
    // A scale of -1 on both axes mirrors the slot much as the half turn does. An overlap check
    // that took left to be below right and bottom below top would leave both slots empty.
    fill.Slot(2)->SetLocalScale({-1, -1, 1});
    fill.Step();
    EXPECT_EQ(ItemIn(1), "Item1");
    EXPECT_EQ(ItemIn(2), "Item2");
    EXPECT_EQ(ItemCount(), 8);
}

struct SequenceCase {
    const char* name;
    bool skip;
    bool disappear;
    int32_t itemsWhileRunning;
};

void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.name; }

class LazyThumbnailFillSequence : public LazyThumbnailFillTest, public testing::WithParamInterface<SequenceCase> {};

TEST_P(LazyThumbnailFillSequence, StepsWaitForTheViewsSequenceOnlyWhenAsked) {
    Open(30, 5, GetParam().skip);
    // The view is put in its appeared state first, so that Disappear has something to end; the
    // sequence started next then runs for three frames.
    view.AppearImmediately();
    if (GetParam().disappear) view.Disappear();
    else view.Appear();
    ASSERT_TRUE(GetParam().disappear ? view.IsRunningDisappearEnumeartor() : view.IsRunningAppearEnumeartor());
    fill.Step();
    EXPECT_EQ(ItemCount(), GetParam().itemsWhileRunning);
    // Read through a Ref, so that a view that is gone after its sequence simply counts as no
    // longer running.
    const engine::Ref<SlowFillView> held = &view;
    // Five frames outlast the three of the sequence. They fill nothing themselves, as the last
    // check expects just the five items of one more fill.Step.
    test.Step(5);
    ASSERT_FALSE(held && (held->IsRunningAppearEnumeartor() || held->IsRunningDisappearEnumeartor()));
    fill.Step();
    EXPECT_EQ(ItemCount(), GetParam().itemsWhileRunning + 5);
}

INSTANTIATE_TEST_SUITE_P(Table, LazyThumbnailFillSequence,
                         testing::Values(SequenceCase{"SkippedWhileAppearing", true, false, 0},
                                         SequenceCase{"SkippedWhileDisappearing", true, true, 0},
                                         SequenceCase{"NotSkippedWhileAppearing", false, false, 5}),
                         [](const testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

TEST_F(LazyThumbnailFillTest, ALongListScrolledToItsEndAndBackHoldsNoMoreItemsThanSlotsInViewEachShowingItsEntry) {
    constexpr int32_t count = 120;
    Open(count, 5);
    // 120 entries make 30 rows, of which three are visible at the end, so the last position is 100
    // * (30 - 3) = 2700.
    const float end = FillCell * (count / FillColumns - FillRowsInView);
    int32_t mostInView = 0;
    int32_t mostItems = 0;
    // 37 units a frame: rows come in part way, so the view often holds four partial rows.
    for (int pass = 0; pass < 2; ++pass)
        for (float at = 0; at <= end; at += 37) {
            ScrollTo(pass == 0 ? at : end - at);
            // Three steps cover the worst case, the opening view: twelve slots at a cap of five go
            // 5, 10, 12. Later positions bring in one row at most.
            for (int settle = 0; settle < 3; ++settle) fill.Step();
            mostInView = std::max(mostInView, SlotsInView());
            mostItems = std::max(mostItems, ItemCount());
            for (int32_t i = 0; i < count; ++i)
                if (fill.InView(*fill.Slot(i))) {
                    ASSERT_EQ(ItemIn(i), "Item" + std::to_string(i)) << "at " << at;
                }
        }
    // Four partial rows of four slots. The item count has to stay within that while reaching at
    // least the twelve of three full rows, so the list of 120 is served by a small pool.
    EXPECT_EQ(mostInView, 16);
    EXPECT_LE(mostItems, mostInView);
    EXPECT_GE(mostItems, 12);
}

TEST_F(LazyThumbnailFillTest, ARebuildDropsTheOldSlotsAndItems) {
    Open(30, 12);
    fill.Step();
    fill.Rebuild(3);
    // Lets a runtime frame pass before the children are counted, so that removals put off to the
    // end of the frame have taken effect.
    test.Step();
    EXPECT_EQ(fill.SlotCount(), 3);
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_EQ(content.ChildCount(), 3u);
    fill.Step();
    EXPECT_EQ(ItemCount(), 3);
}

// A refill with the same count keeps slot objects and items, yet runs the point callback for the
// built items even where the index is unchanged, as "Item0>0" shows. The data behind an entry may
// have changed, and this is how the item hears of it.
TEST_F(LazyThumbnailFillTest, ARefillKeepsTheSlotsAndPointsTheBuiltItemsAtTheirEntries) {
    Open(30, 12);
    fill.Step();
    ASSERT_EQ(ItemCount(), 12);
    engine::Object* first = fill.Slot(0);
    made.clear();
    filled.clear();
    fill.Refill(30);
    EXPECT_EQ(fill.Slot(0), first);
    EXPECT_EQ(content.ChildCount(), 30u);
    EXPECT_EQ(ItemCount(), 12);
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(moves.size(), 12u);
    EXPECT_EQ(moves.front(), "Item0>0");
    EXPECT_EQ(filled.size(), 12u) << "each kept item is filled again";
    fill.Step();
    EXPECT_TRUE(made.empty()) << "the slots in view hold their items";
}

TEST_F(LazyThumbnailFillTest, ARefillToFewerEntriesDropsTheSlotsPastTheEndWithTheirItemsAndGrowsAgainAtTheEnd) {
    Open(30, 12);
    fill.Step();
    // The slots 5 to 29 go, and with them the built items 5 to 11. Those items are not kept for
    // reuse: after growing to eight, the slots 5 to 7 start empty and get newly made items.
    fill.Refill(5);
    test.Step();
    EXPECT_EQ(fill.SlotCount(), 5);
    EXPECT_EQ(content.ChildCount(), 5u);
    EXPECT_EQ(ItemCount(), 5);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(ItemIn(i), "Item" + std::to_string(i));
    made.clear();
    fill.Refill(8);
    EXPECT_EQ(fill.SlotCount(), 8);
    EXPECT_EQ(ItemIn(7), "");
    fill.Step();
    EXPECT_EQ(made, (std::vector<int32_t>{5, 6, 7}));
}

TEST_F(LazyThumbnailFillTest, ARefillOfAContentHoldingMoreThanTheSlotsRebuilds) {
    Open(8, 12);
    fill.Step();
    // The content now holds nine children against eight slots. On that mismatch Refill drops its
    // slots and starts over, which is why eight items are made again where a plain refill would
    // make none.
    test.Create("Extra", &content).AddComponent<engine::RectTransform>();
    made.clear();
    fill.Refill(8);
    test.Step();
    EXPECT_EQ(content.ChildCount(), 8u) << "the extra child went with the old slots";
    fill.Step();
    EXPECT_EQ(made.size(), 8u) << "new items for new slots";
}

TEST_F(LazyThumbnailFillTest, AdoptedSlotsUnderSeveralParentsFillInTheGivenOrderFromOnePool) {
    // Opens with no entries, as the slots come from Adopt below. With a cap of -1 the first step
    // fills the three slots in view together.
    Open(0, -1);
    engine::Object& first = test.Create("First", &content);
    first.AddComponent<engine::RectTransform>();
    engine::Object& second = test.Create("Second", &content);
    second.AddComponent<engine::RectTransform>();
    // Three rows of the first node fill the viewport; the second node's three rows lie below it.
    std::vector<engine::Object*> slots;
    for (int32_t row = 0; row < 6; ++row) {
        engine::Object& slot = test.Create("Slot", row < 3 ? &first : &second);
        auto& rect = slot.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({FillCell, FillCell});
        // The centres lie at -50, -150 and so on down to -550, one cell apart, so the rows run on
        // from the first node into the second.
        rect.SetAnchoredPosition({0, -FillCell / 2 - FillCell * static_cast<float>(row)});
        slots.push_back(&slot);
    }
    fill.Adopt(slots);
    ASSERT_EQ(fill.SlotCount(), 6);
    fill.Step();
    EXPECT_EQ(made, (std::vector<int32_t>{0, 1, 2}));
    ScrollTo(FillCell * 3);
    fill.Step();
    EXPECT_EQ(made, (std::vector<int32_t>{0, 1, 2})) << "the items scrolled out are taken over";
    // Items pass from slots under the first node to slots under the second: the pool belongs to
    // the fill, not to a parent. Adopted slots stay where they were, as the parent check below
    // shows.
    EXPECT_EQ(moves, (std::vector<std::string>{"Item0>3", "Item1>4", "Item2>5"}));
    EXPECT_EQ(ItemIn(3), "Item3");
    EXPECT_EQ(fill.Slot(5)->Parent(), &second);
    EXPECT_EQ(ItemCount(), 3);
}

}  // namespace
