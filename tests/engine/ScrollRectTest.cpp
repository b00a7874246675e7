/*
 * Checks how a scroll view positions its content, through normalized positions, drags, the wheel,
 * velocity and a linked scrollbar. The fixture builds one small tree of view, viewport and
 * content, and most tests displace the content or feed pointer events straight to the scroll view,
 * then step the runtime and read the content's anchored position. Springing back, inertia and
 * scrollbar visibility take effect during those steps, while drags, wheel turns and direct setters
 * act at once.
 */
#include "engine/ScrollRect.h"

#include "engine/Scrollbar.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::MovementType;
using engine::RectTransform;
using engine::ScrollbarVisibility;
using engine::Vector2;
using testing_support::MakeCanvas;
using testing_support::MakeRect;

/// A 200 x 200 scroll view at the screen centre (400, 300) whose viewport fills it and whose
/// 400 x 1000 content hangs from the viewport's top-left corner.
struct ScrollRectTest : testing::Test {
    testing_support::TestRuntime test;
    // The members from here on are built in order of declaration, and each uses the ones above it,
    // so they cannot be reordered.
    engine::Object& canvas = MakeCanvas(test.runtime, {800, 600});
    RectTransform& view = MakeRect(canvas, "ScrollView", {200, 200});
    // Anchors from (0, 0) to (1, 1) with no extra size stretch the viewport over the whole view.
    RectTransform& viewport = MakeRect(view.GetObject(), "Viewport", {0, 0}, {}, {0, 0}, {1, 1});
    RectTransform& content = MakeContent();
    engine::ScrollRect& scroll = MakeScroll();

    // Pivot and anchor both sit at the top-left corner, so an anchored position of (0, 0) lines up
    // the corners of content and viewport. Raising y by 100 then shows what lies 100 lower in the
    // content.
    RectTransform& MakeContent() {
        viewport.SetPivot({0, 1});
        auto& rect = MakeRect(viewport.GetObject(), "Content", {400, 1000}, {}, {0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetAnchoredPosition({0, 0});
        return rect;
    }
    engine::ScrollRect& MakeScroll() {
        auto& s = view.GetObject().AddComponent<engine::ScrollRect>();
        s.SetContent(&content.GetObject());
        s.SetViewport(&viewport.GetObject());
        return s;
    }
    // Adds a bar 20 wide along the view's right edge. Running from bottom to top makes value 1 the
    // top, the same as the vertical normalized position.
    engine::Scrollbar& AddVerticalScrollbar(ScrollbarVisibility visibility) {
        auto& bar = MakeRect(view.GetObject(), "Scrollbar Vertical", {20, 0}, {}, {1, 0}, {1, 1});
        auto& handle = MakeRect(bar.GetObject(), "Handle", {0, 0}, {}, {0, 0}, {1, 1});
        auto& scrollbar = bar.GetObject().AddComponent<engine::Scrollbar>();
        scrollbar.SetDirection(engine::SlideDirection::BottomToTop);
        scrollbar.SetHandleRect(&handle.GetObject());
        scroll.SetVerticalScrollbar(&scrollbar);
        scroll.SetVerticalScrollbarVisibility(visibility);
        return scrollbar;
    }
    // Starts as a press at this point. A test that drags changes only the position, so the press
    // position keeps the starting point.
    engine::PointerEventData Pointer(Vector2 position) {
        engine::PointerEventData event;
        event.position = position;
        event.pressPosition = position;
        return event;
    }
    // Runs from 0 at the top to 800 at the bottom, the content's 1000 less the viewport's 200. A
    // negative value means pulled down past the top.
    float ContentY() const { return content.AnchoredPosition().y; }
};

struct NormalizedCase {
    Vector2 normalized;
    Vector2 anchored;
};

class ScrollRectNormalizedPosition : public ScrollRectTest, public testing::WithParamInterface<NormalizedCase> {};

// The content can move 200 sideways and 800 vertically. For (0.5, 0.25), x is -0.5 * 200 = -100
// and y is (1 - 0.25) * 800 = 600.
TEST_P(ScrollRectNormalizedPosition, MovesTheContentAndReadsBack) {
    scroll.SetNormalizedPosition(GetParam().normalized);
    EXPECT_NEAR(content.AnchoredPosition().x, GetParam().anchored.x, 1e-3);
    EXPECT_NEAR(content.AnchoredPosition().y, GetParam().anchored.y, 1e-3);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), GetParam().normalized.x, 1e-4);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), GetParam().normalized.y, 1e-4);
}

// y 1 shows the top of the content, 0 its bottom; x 0 its left end, 1 its right end.
INSTANTIATE_TEST_SUITE_P(Table, ScrollRectNormalizedPosition,
                         testing::Values(NormalizedCase{{0, 1}, {0, 0}}, NormalizedCase{{0, 0.5f}, {0, 400}},
                                         NormalizedCase{{0, 0}, {0, 800}}, NormalizedCase{{1, 1}, {-200, 0}},
                                         NormalizedCase{{0.5f, 0.25f}, {-100, 600}}));

TEST_F(ScrollRectTest, ContentSmallerThanTheViewRestsAtItsPivot) {
    // Smaller than the 200 x 200 viewport, so neither axis has any range to scroll through.
    content.SetSizeDelta({100, 100});
    test.Step(5);
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{0, 0}));
    content.SetAnchoredPosition({30, -40});
    test.Step(30);
    EXPECT_NEAR(content.AnchoredPosition().x, 0, 0.5);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.5);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackOverFrames) {
    content.SetAnchoredPosition({0, -100});  // pulled down past the top
    test.Step();
    const float afterOne = ContentY();
    // One frame covers only part of the way, neither staying at -100 nor jumping to 0.
    EXPECT_GT(afterOne, -100);
    EXPECT_LT(afterOne, 0);
    test.Step(30);
    EXPECT_NEAR(ContentY(), 0, 0.5);
    // An exact zero: the spring comes to a stop rather than creeping on for good.
    EXPECT_EQ(scroll.Velocity().y, 0);
}

TEST_F(ScrollRectTest, ClampedContentSnapsBackAtOnce) {
    scroll.SetMovementType(MovementType::Clamped);
    content.SetAnchoredPosition({0, -100});
    // A single step is enough here, where the elastic mode needs many.
    test.Step();
    EXPECT_FLOAT_EQ(ContentY(), 0);
}

TEST_F(ScrollRectTest, InertiaDeceleratesAndStops) {
    // Starting at 200 and travelling about 300 ends near 500, well inside the range of 0 to 800,
    // so no end of the content disturbs the decay.
    content.SetAnchoredPosition({0, 200});
    scroll.SetVelocity({0, 600});
    std::vector<float> steps;
    float last = ContentY();
    // The limit of 120 frames, 4 seconds, keeps the test finite if the velocity never reaches
    // zero.
    for (int frame = 0; frame < 120 && scroll.Velocity().y != 0; ++frame) {
        test.Step();
        steps.push_back(ContentY() - last);
        last = ContentY();
    }
    EXPECT_EQ(scroll.Velocity().y, 0);
    ASSERT_GT(steps.size(), 10u);
    // Each step must be shorter than the one before. The last is left out, as it belongs to the
    // frame in which the velocity was cut to zero.
    for (std::size_t i = 1; i + 1 < steps.size(); ++i) EXPECT_LT(steps[i], steps[i - 1]);
    // 600 / ln(1 / 0.135) is about 300 for an exponential decay.
    EXPECT_NEAR(ContentY() - 200, 300, 20);
}

TEST_F(ScrollRectTest, WithoutInertiaAVelocityIsDropped) {
    content.SetAnchoredPosition({0, 200});
    scroll.SetInertia(false);
    scroll.SetVelocity({0, 600});
    test.Step();
    // The position stays at exactly 200, so the velocity is dropped before it moves anything.
    EXPECT_FLOAT_EQ(ContentY(), 200);
    EXPECT_EQ(scroll.Velocity().y, 0);
}

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointerOnEnabledAxesOnly) {
    scroll.SetHorizontal(false);
    test.Step();
    auto event = Pointer({400, 300});
    scroll.OnBeginDrag(event);
    // The pointer goes 30 left and 50 up. With the horizontal axis off, only the 50 reaches the
    // content.
    event.position = {370, 350};
    scroll.OnDrag(event);
    EXPECT_FLOAT_EQ(ContentY(), 50);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, 0);
    EXPECT_TRUE(scroll.IsDragging());
    scroll.OnEndDrag(event);
    EXPECT_FALSE(scroll.IsDragging());
}

TEST_F(ScrollRectTest, DraggingPastAnEndStretchesLessThanThePointerAndSpringsBack) {
    test.Step();
    auto event = Pointer({400, 300});
    scroll.OnBeginDrag(event);
    // Pulls 100 down from the top position, where no content is left to show, so the content
    // follows by less than 100.
    event.position = {400, 200};
    scroll.OnDrag(event);
    EXPECT_LT(ContentY(), 0);
    EXPECT_GT(ContentY(), -100);
    scroll.OnEndDrag(event);
    test.Step(30);
    EXPECT_NEAR(ContentY(), 0, 0.5);
}

TEST_F(ScrollRectTest, AFlickKeepsTheContentMovingAfterTheDrag) {
    test.Step();
    auto event = Pointer({400, 300});
    scroll.OnBeginDrag(event);
    for (int frame = 1; frame <= 5; ++frame) {
        // Moves 20 a frame, or 600 a second, and 100 in all. That stays inside the range, so
        // motion after the release comes from the velocity and not from a spring.
        event.position = {400, 300 + 20.0f * frame};
        scroll.OnDrag(event);
        test.Step();
    }
    scroll.OnEndDrag(event);
    EXPECT_GT(scroll.Velocity().y, 0);
    const float released = ContentY();
    test.Step(10);
    EXPECT_GT(ContentY(), released);
}

TEST_F(ScrollRectTest, RaisesValueChangedWithTheNormalizedPositionWhenTheContentMoves) {
    std::vector<Vector2> seen;
    scroll.OnValueChanged().Add([&](Vector2 position) { seen.push_back(position); });
    test.Step();
    // Forgets whatever the first step raised, so the next one shows that resting content raises
    // nothing.
    seen.clear();
    test.Step();
    EXPECT_TRUE(seen.empty());
    content.SetAnchoredPosition({0, 400});
    test.Step();
    ASSERT_EQ(seen.size(), 1u);
    // 400 of the 800 range is halfway.
    EXPECT_NEAR(seen[0].y, 0.5f, 1e-4);
}

TEST_F(ScrollRectTest, TheWheelScrollsTowardsTheTopWhenTurnedAway) {
    content.SetAnchoredPosition({0, 400});
    scroll.SetScrollSensitivity(30);
    auto event = Pointer({400, 300});
    scroll.OnScroll(event, {0, 2});
    // Two notches at a sensitivity of 30 move the content by 60, from 400 to 340, without waiting
    // for a step.
    EXPECT_FLOAT_EQ(ContentY(), 340);
}

TEST_F(ScrollRectTest, ScrollbarFollowsTheContentAndMovesIt) {
    auto& bar = AddVerticalScrollbar(ScrollbarVisibility::Permanent);
    test.Step();
    // The handle's share is the visible part of the content, 200 / 1000.
    EXPECT_FLOAT_EQ(bar.Size(), 0.2f);
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    bar.SetValue(0);
    // Setting the bar moves the content at once; value 0 is the bottom, at 800.
    EXPECT_NEAR(ContentY(), 800, 1e-3);
}

struct VisibilityCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    ScrollbarVisibility visibility;
    float contentHeight;
    bool active;
    // Stays 200 except when an expanding viewport makes room for a visible bar: 200 - 20 = 180.
    float viewportWidth;
};

class ScrollbarVisibilityModes : public ScrollRectTest, public testing::WithParamInterface<VisibilityCase> {};

TEST_P(ScrollbarVisibilityModes, DecideWhetherTheScrollbarShows) {
    auto& bar = AddVerticalScrollbar(GetParam().visibility);
    content.SetSizeDelta({400, GetParam().contentHeight});
    test.Step();
    EXPECT_EQ(bar.GetObject().ActiveSelf(), GetParam().active);
    EXPECT_FLOAT_EQ(viewport.Size().x, GetParam().viewportWidth);
}

// A height of 1000 overflows the 200 high viewport and 100 does not. Each mode is tried with both.
INSTANTIATE_TEST_SUITE_P(
    Table, ScrollbarVisibilityModes,
    testing::Values(VisibilityCase{"PermanentWithLongContent", ScrollbarVisibility::Permanent, 1000, true, 200},
                    VisibilityCase{"PermanentWithShortContent", ScrollbarVisibility::Permanent, 100, true, 200},
                    VisibilityCase{"AutoHideWithLongContent", ScrollbarVisibility::AutoHide, 1000, true, 200},
                    VisibilityCase{"AutoHideWithShortContent", ScrollbarVisibility::AutoHide, 100, false, 200},
                    VisibilityCase{"ExpandWithLongContent", ScrollbarVisibility::AutoHideAndExpandViewport, 1000, true, 180},
                    VisibilityCase{"ExpandWithShortContent", ScrollbarVisibility::AutoHideAndExpandViewport, 100, false, 200}),
    [](const testing::TestParamInfo<VisibilityCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollRectTest, AnAutoHidingScrollbarReturnsByItselfOnceTheScrollViewIsOnAgain) {
    auto& bar = AddVerticalScrollbar(ScrollbarVisibility::AutoHide);
    test.Step();
    ASSERT_TRUE(bar.GetObject().ActiveSelf());
    // What a view's appear sequence does during its in-animation.
    scroll.SetEnabled(false);
    bar.GetObject().SetActive(false);
    // While the scroll view is disabled it leaves the bar alone, although the content is still too
    // long for the viewport.
    test.Step(3);
    EXPECT_FALSE(bar.GetObject().ActiveSelf());
    scroll.SetEnabled(true);
    test.Step();
    EXPECT_TRUE(bar.GetObject().ActiveSelf());
}

TEST_F(ScrollRectTest, AnAutoHidingScrollbarShowsWhenTheContentGrows) {
    auto& bar = AddVerticalScrollbar(ScrollbarVisibility::AutoHide);
    // 150 fits into the viewport's 200, so the first step hides the bar, and the growth to 1500
    // has to bring it back from inactive.
    content.SetSizeDelta({400, 150});
    test.Step();
    ASSERT_FALSE(bar.GetObject().ActiveSelf());
    content.SetSizeDelta({400, 1500});
    test.Step();
    EXPECT_TRUE(bar.GetObject().ActiveSelf());
}

}  // namespace
