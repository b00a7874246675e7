/*
 * Drives a ScrollPositionFitter on a small pager and checks which stop it picks, which actions it
 * raises and when the swipe sound plays. Build puts the scroll view and the fitter on one object
 * and feeds both fitter actions into changes and finished. The tests then set the view's position,
 * call the scroll view's drag handlers or send pointer input, and step the runtime so that the
 * fitter can react. Build has to run before X, MoveTo or DragBetween, because scroll and fitter
 * are null until then.
 */
#include "shell/ScrollPositionFitter.h"

#include "engine/Graphic.h"
#include "shell/ScrollRectExtra.h"
#include "TestSoundService.h"
#include "support/PointerScript.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::RectTransform;
using engine::Vector2;
using testing_support::MakeCanvas;
using testing_support::MakeRect;

/// Reads the fitter's drag flag in its own per-frame step, as a page timer does.
class DragWatcher final : public engine::Component {
public:
    // Only a reference is kept, so the fitter has to live for as long as the watcher is updated.
    explicit DragWatcher(const ScrollPositionFitter& fitter) : fitter_(fitter) {}
    // One entry per Update, so the index is the number of frames since the watcher was added.
    std::vector<bool> seen;

protected:
    void Update() override { seen.push_back(fitter_.IsDrag()); }

private:
    const ScrollPositionFitter& fitter_;
};

/// A 100-wide pager at the centre of an 800 x 600 screen whose content holds 100-wide pages side by side.
struct ScrollPositionFitterTest : testing::Test {
    ScrollPositionFitter& Build(int pages) {
        RectTransform& view = MakeRect(canvas, "Pager", {100, 100});
        view.GetObject().AddComponent<engine::Graphic>();
        // Without pages the content is still one page wide, so its width is never zero. Five pages
        // give 500, of which 400 can be scrolled past the 100-wide view, so one page is 100 / 400
        // = 0.25 of the range.
        const float width = 100.0f * static_cast<float>(pages < 1 ? 1 : pages);
        RectTransform& content = MakeRect(view.GetObject(), "Content", {width, 100}, {}, {0, 0.5f}, {0, 0.5f});
        // With pivot and anchors on the left edge, an anchored position of 0 shows the first page.
        content.SetPivot({0, 0.5f});
        content.SetAnchoredPosition({0, 0});
        for (int i = 0; i < pages; ++i) MakeRect(content.GetObject(), "Page" + std::to_string(i), {100, 100});
        scroll = &view.GetObject().AddComponent<ScrollRectExtra>();
        scroll->SetContent(&content.GetObject());
        scroll->SetVertical(false);
        // Without inertia the scroll view does not glide on after a drag, so any later movement is
        // the fitter's.
        scroll->SetInertia(false);
        fitter = &view.GetObject().AddComponent<ScrollPositionFitter>();
        // The index is read inside the action, so the recorded values also prove that it is
        // already updated when the action is raised. The this pointer is the key by which the
        // action can be removed again.
        fitter->AddStopPositionChangedAction(this, [this](ScrollPositionFitter& f) {
            changes.push_back(f.CurrentStopPositionIndexX());
        });
        fitter->AddAutoScrollFinishedAction(this, [this](ScrollPositionFitter&) { ++finished; });
        return *fitter;
    }
    // Runs from 0 with the first page in view to 1 with the last.
    float X() const { return scroll->HorizontalNormalizedPosition(); }
    /// Moves the view and lets the fitter see the change in the frame's late step.
    void MoveTo(float x) {
        scroll->SetHorizontalNormalizedPosition(x);
        test.Step();
    }
    /// A drag that begins at one position and ends at another, as the scroll view reports it.
    void DragBetween(float from, float to) {
        // MoveTo steps one frame, so the fitter has settled on the stop near the start before the
        // drag begins. No frame passes between begin and end, so the caller has to step for the
        // automatic scroll to run.
        MoveTo(from);
        engine::PointerEventData event;
        scroll->OnBeginDrag(event);
        scroll->SetHorizontalNormalizedPosition(to);
        scroll->OnEndDrag(event);
    }

    // Has to stay the first member: canvas and sounds are built from it, and members are destroyed
    // in reverse order.
    testing_support::TestRuntime test;
    engine::Object& canvas = MakeCanvas(test.runtime, {800, 600});
    // The swipe cue lasts a full second, long enough to be still playing when a test asks for it
    // after an automatic scroll.
    shell_testing::TestSoundService sounds{test, {{ScrollPositionFitter::SwipeSe, 1.0}}};
    ScrollRectExtra* scroll = nullptr;
    ScrollPositionFitter* fitter = nullptr;
    std::vector<int> changes;
    int finished = 0;
    /// Frames after which a 0.25-second automatic scroll has surely ended.
    static constexpr int AutoScrollFrames = 9;
};

struct StopsCase {
    int pages;
    std::vector<float> stops;
    friend void PrintTo(const StopsCase& c, std::ostream* os) { *os << c.pages << "Pages"; }
};

struct ScrollPositionFitterStops : ScrollPositionFitterTest, testing::WithParamInterface<StopsCase> {};

// With n pages, stop i lies at i / (n - 1): six pages give steps of 1 / 5 = 0.2. One page would
// divide by zero, and both one page and none are expected to give the single stop 0.
TEST_P(ScrollPositionFitterStops, AreEvenlySpacedOnePerContentChild) {
    Build(GetParam().pages);
    const std::vector<float> stops = fitter->GetNormalizedStopPositionXs();
    ASSERT_EQ(stops.size(), GetParam().stops.size());
    for (std::size_t i = 0; i < stops.size(); ++i) EXPECT_FLOAT_EQ(stops[i], GetParam().stops[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Table, ScrollPositionFitterStops,
                         testing::Values(StopsCase{5, {0, 0.25f, 0.5f, 0.75f, 1}},
                                         StopsCase{6, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1}}, StopsCase{2, {0, 1}},
                                         StopsCase{1, {0}}, StopsCase{0, {0}}));

// Both counts are read without a step in between, so the stops must follow the content's children
// at the time of the call, whether those are active or not.
TEST_F(ScrollPositionFitterTest, InactivePagesCountAndChangesShowAtOnce) {
    Build(5);
    scroll->Content()->GetObject().Children()[1]->SetActive(false);
    EXPECT_EQ(fitter->GetNormalizedStopPositionXs().size(), 5u);
    MakeRect(scroll->Content()->GetObject(), "Extra", {100, 100});
    EXPECT_EQ(fitter->GetNormalizedStopPositionXs().size(), 6u);
}

// The stops around 0.375 are 0.25 and 0.5, each 0.125 away. These numbers are exact in binary, so
// this is a real tie and not a matter of rounding.
TEST_F(ScrollPositionFitterTest, AViewHalfWayBetweenTwoStopsIsNearestTheLowerOne) {
    Build(5);
    MoveTo(0.375f);
    EXPECT_EQ(fitter->GetNearestStopIndexX(), 1);
    EXPECT_EQ(fitter->CurrentStopPositionIndexX(), 1);
}

// The scale acts as the share of the stop spacing that a drag must cover to turn the page, even if
// the nearest stop is still the old one.
struct SnapCase {
    float scale, from, to, snapped;
    int index;
    friend void PrintTo(const SnapCase& c, std::ostream* os) { *os << "Scale" << c.scale << "From" << c.from << "To" << c.to; }
};

struct ScrollPositionFitterSnap : ScrollPositionFitterTest, testing::WithParamInterface<SnapCase> {};

// Five pages are 0.25 apart, so a scale of 0.1 asks for 0.025. From 0.5 to 0.56 covers 0.06 and
// goes on to stop 3, while 0.52 covers only 0.02 and returns to stop 2. With a scale of 1.0 even
// 0.06 is too little. Drags that end at 0 or 1 have no further stop and stay on the end one.
TEST_P(ScrollPositionFitterSnap, TheEndOfADragScrollsToTheChosenStop) {
    const SnapCase& c = GetParam();
    Build(5).SetScale(c.scale);
    DragBetween(c.from, c.to);
    test.Step(AutoScrollFrames);
    EXPECT_NEAR(X(), c.snapped, 1e-4);
    EXPECT_EQ(fitter->CurrentStopPositionIndexX(), c.index);
    // Holds for each case, also where the drag already ended exactly on the chosen stop.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(fitter->IsDrag());
}

// A drag past a tenth of a spacing but short of half of it leaves the stop it started from.
INSTANTIATE_TEST_SUITE_P(Table, ScrollPositionFitterSnap,
                         testing::Values(SnapCase{0.1f, 0.5f, 0.56f, 0.75f, 3}, SnapCase{0.1f, 0.5f, 0.52f, 0.5f, 2},
                                         SnapCase{0.1f, 0.5f, 0.65f, 0.75f, 3}, SnapCase{0.1f, 0.5f, 0.44f, 0.25f, 1},
                                         SnapCase{1.0f, 0.5f, 0.56f, 0.5f, 2}, SnapCase{0.1f, 0.05f, 0.0f, 0.0f, 0},
                                         SnapCase{0.1f, 0.95f, 1.0f, 1.0f, 4}));

TEST_F(ScrollPositionFitterTest, AJumpToTheCurrentStopRaisesAndPlaysNothing) {
    Build(5);
    fitter->ScrollToStopPositionImmediately(0);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(sounds.Playing(ScrollPositionFitter::SwipeSe));
}

TEST_F(ScrollPositionFitterTest, AJumpToAnotherStopRaisesTheChangeSilently) {
    Build(5);
    // The jump takes effect inside the call: position, index and action are checked before any
    // frame has run.
    fitter->ScrollToStopPositionImmediately(3);
    EXPECT_FLOAT_EQ(X(), 0.75f);
    EXPECT_EQ(changes, std::vector<int>{3});
    EXPECT_EQ(fitter->PreviousStopPositionIndexX(), 0);
    EXPECT_FALSE(sounds.Playing(ScrollPositionFitter::SwipeSe));
    // The fitter also looks for changes in its frame step, and must not report the jump a second
    // time there.
    test.Step(3);
    EXPECT_EQ(changes.size(), 1u);
    fitter->ScrollToStopPositionImmediately(7);  // outside the stops: ignored
    EXPECT_FLOAT_EQ(X(), 0.75f);
}

// ScrollToFront goes one stop down and ScrollToBack one up. At stop 0 and stop 4 the call that
// would leave the range starts no scroll, so finished stays 0.
TEST_F(ScrollPositionFitterTest, StepsStopAtTheEndsAndWaitForTheRunningScroll) {
    Build(5);
    fitter->ScrollToFront();
    test.Step(AutoScrollFrames);
    EXPECT_EQ(finished, 0);
    fitter->ScrollToStopPositionImmediately(4);
    // The jump made no sound, so the swipe heard at the end of the test comes from the scroll.
    EXPECT_FALSE(sounds.Playing(ScrollPositionFitter::SwipeSe));
    fitter->ScrollToBack();
    test.Step(AutoScrollFrames);
    EXPECT_EQ(finished, 0);
    fitter->ScrollToFront();
    fitter->ScrollToFront();  // ignored while the first runs
    test.Step();
    fitter->ScrollToBack();   // ignored too
    test.Step(AutoScrollFrames);
    EXPECT_NEAR(X(), 0.75f, 1e-4);
    EXPECT_EQ(finished, 1);
    // The 4 is from the jump and the 3 from the one scroll that ran. A queued second call would
    // have added a 2.
    EXPECT_EQ(changes, (std::vector<int>{4, 3}));
    EXPECT_TRUE(sounds.Playing(ScrollPositionFitter::SwipeSe));
}

TEST_F(ScrollPositionFitterTest, AnInactiveAutoScrollLeavesTheViewAndStillFinishesOnTime) {
    Build(5).SetOnUpdateAutoScrollActive(false);
    fitter->StartAutoScroll(2);
    // Six frames at 30 a second are 0.2 seconds, short of the 0.25 the scroll takes; three more
    // make 0.3.
    test.Step(6);
    EXPECT_EQ(finished, 0);
    test.Step(3);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

// The Vector2 overload takes a normalized position, not a stop index. One frame after the start at
// 0 the view is already past 0.5, so the first half was not eased.
TEST_F(ScrollPositionFitterTest, TheAutoScrollJumpsHalfWayAtOnceAndEasesTheRest) {
    Build(5);
    fitter->StartAutoScroll(Vector2{1.0f, 0.0f});
    test.Step();
    EXPECT_GT(X(), 0.5f);
    EXPECT_LT(X(), 1.0f);
    test.Step(AutoScrollFrames);
    EXPECT_NEAR(X(), 1.0f, 1e-4);
}

struct LoopCase {
    float movedTo, wrappedTo;
    int index;
    friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << "MovedTo" << c.movedTo; }
};

struct ScrollPositionFitterLoop : ScrollPositionFitterTest, testing::WithParamInterface<LoopCase> {};

// Six pages are 0.2 apart, so the wrap applies within 0.1 of either end and shifts the view by
// four spacings, 0.8. Thus 0.05 becomes 0.85, nearest to stop 4, and 0.95 becomes 0.15, nearest to
// stop 1. At 0.12 the limit is passed and nothing moves.
TEST_P(ScrollPositionFitterLoop, WrapsPastTheMiddleOfAnEndSpacing) {
    Build(6).SetIsLoop(true);
    MoveTo(GetParam().movedTo);
    EXPECT_NEAR(X(), GetParam().wrappedTo, 1e-4);
    EXPECT_EQ(fitter->CurrentStopPositionIndexX(), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Table, ScrollPositionFitterLoop,
                         testing::Values(LoopCase{0.05f, 0.85f, 4}, LoopCase{0.95f, 0.15f, 1},
                                         LoopCase{0.5f, 0.5f, 2}, LoopCase{0.12f, 0.12f, 1}));

// Stop 1 lies at 1 / 5 = 0.2, outside the 0.1 in which the loop would wrap the view.
TEST_F(ScrollPositionFitterTest, TheLoopStartIsTheFirstRealPage) {
    Build(6).SetIsLoop(true);
    fitter->SetLoopStartPos();
    fitter->ScrollToStopPositionImmediately(1);
    EXPECT_FLOAT_EQ(X(), 0.2f);
    EXPECT_EQ(fitter->CurrentStopPositionIndexX(), 1);
}

// Switching interaction off silences both actions, but the index still follows the view and the
// sound still plays.
TEST_F(ScrollPositionFitterTest, WithoutInteractableTheIndexFollowsAndTheSwipePlaysButNothingIsRaised) {
    Build(5).SetInteractable(false);
    MoveTo(0.5f);
    EXPECT_EQ(fitter->CurrentStopPositionIndexX(), 2);
    EXPECT_TRUE(sounds.Playing(ScrollPositionFitter::SwipeSe));
    fitter->StartAutoScroll(3);
    test.Step(AutoScrollFrames);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(finished, 0);
}

TEST_F(ScrollPositionFitterTest, TheSwipeIsSilentWhileMutedOrAlreadyPlaying) {
    Build(5);
    fitter->SetMute(true);
    MoveTo(0.25f);
    fitter->SetMute(false);
    EXPECT_FALSE(sounds.Playing(ScrollPositionFitter::SwipeSe));
    sounds.Service().PlaySe(ScrollPositionFitter::SwipeSe);
    // Fifteen frames are half of the cue's one second, so it is still playing when the view moves.
    test.Step(15);
    MoveTo(0.5f);
    // Still the swipe started half a second before the move: the move started none of its own.
    EXPECT_GT(sounds.LastStartedMs(), 400);
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}

// The actions are found by the key given in Build. Removing them leaves the scroll and the index
// working.
TEST_F(ScrollPositionFitterTest, RemovedActionsAreNoLongerRaised) {
    Build(5);
    fitter->RemoveStopPositionChangedAction(this);
    fitter->RemoveAutoScrollFinishedAction(this);
    fitter->StartAutoScroll(1);
    test.Step(AutoScrollFrames);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(fitter->CurrentStopPositionIndexX(), 1);
}

TEST_F(ScrollPositionFitterTest, AFingerDragTurnsOnePageAndPlaysTheSwipeOnce) {
    Build(5);
    testing_support::PointerScript pointer{test};
    // The pager covers x from 350 to 450, so the press lands on it and the release outside, which
    // must not break the drag. The finger travels 90 of the 400 that can be scrolled, which brings
    // the view close to stop 1 at 0.25.
    pointer.Drag({430, 300}, {340, 300}, 4);
    test.Step(AutoScrollFrames);
    EXPECT_NEAR(X(), 0.25f, 1e-4);
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_TRUE(sounds.Playing(ScrollPositionFitter::SwipeSe));
    EXPECT_EQ(finished, 1);
}

TEST_F(ScrollPositionFitterTest, IsDragHoldsForTheFramesThatCarryDragEvents) {
    Build(5);
    DragWatcher& watcher = test.Create("Watcher").AddComponent<DragWatcher>(*fitter);
    testing_support::PointerScript pointer{test};
    pointer.Source().Press({430, 300});
    test.Step();
    pointer.Source().Move({400, 300});
    test.Step();
    test.Step();  // held still: no drag event
    pointer.Source().Release();
    test.Step();
    // The entries belong to the press, the move, the hold and the release. Just the frame with the
    // move reports a drag.
    EXPECT_EQ(watcher.seen, (std::vector<bool>{false, true, false, false}));
}

}  // namespace
