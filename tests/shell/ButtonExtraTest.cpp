/*
 * Checks a button that adds pointer-down, pointer-up and long-press events to the click, and that
 * passes drags on to a scroll list around it. The pointer script feeds presses and moves, the
 * runtime is stepped at 30 frames per second, and counters record which events were raised. A long
 * press needs 0.4 seconds without straying farther than LONG_TOUCH_LENGTH from the press point.
 * Much of the table is about how long press, drag and click exclude each other or do not.
 */
#include "shell/ButtonExtra.h"

#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "engine/Graphic.h"
#include "engine/ScrollRect.h"
#include "support/PointerScript.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::RectTransform;
using engine::Vector2;
using testing_support::MakeCanvas;
using testing_support::MakeRect;

struct Counts {
    int down = 0, up = 0, longPress = 0, click = 0;
};

/// On an 800 x 600 screen: a standalone button at (400, 500), and a 400 x 100 horizontal list at
/// (400, 300) whose 1200-wide content holds a button under the list's centre.
struct ButtonExtraTest : testing::Test {
    // Runs after the buttons have been built as members, so the tolerance cannot be something a
    // button reads when it is created. Tests may therefore change it at any point before a press.
    void SetUp() override {
        MasterData::Reset();
        SetLongTouchLength("20");
    }
    void TearDown() override { MasterData::Reset(); }

    static void SetLongTouchLength(const std::string& value) {
        MasterData::gameConstant()["LONG_TOUCH_LENGTH"] =
            std::make_shared<const MasterGameConstant>("LONG_TOUCH_LENGTH", value);
    }

    ButtonExtra& MakeButton(engine::Object& parent, Vector2 anchoredPosition, Vector2 anchor, Counts& counts) {
        RectTransform& rect = MakeRect(parent, "Button", {100, 80}, anchoredPosition, anchor, anchor);
        rect.GetObject().AddComponent<engine::Graphic>();
        auto& button = rect.GetObject().AddComponent<ButtonExtra>();
        // The events write to the caller's counters by reference, so those must be fixture members
        // and not locals.
        button.onPointerDown().Add([&counts] { ++counts.down; });
        button.onPointerUp().Add([&counts] { ++counts.up; });
        button.onLongPress().Add([&counts] { ++counts.longPress; });
        button.OnClick().Add([&counts] { ++counts.click; });
        return button;
    }
    engine::ScrollRect& MakeList() {
        RectTransform& view = MakeRect(canvas, "List", {400, 100});
        RectTransform& content = MakeRect(view.GetObject(), "Content", {1200, 100}, {}, {0, 0.5f}, {0, 0.5f});
        // With the pivot on the left edge, position 0 puts the content's left end on the view's
        // left end at x = 200. The button 200 further in then sits at x = 400, under the list's
        // centre.
        content.SetPivot({0, 0.5f});
        content.SetAnchoredPosition({0, 0});
        auto& list = view.GetObject().AddComponent<engine::ScrollRect>();
        list.SetContent(&content.GetObject());
        list.SetVertical(false);
        // Without inertia the content stops with the pointer, so positions can be compared for
        // equality after further frames.
        list.SetInertia(false);
        return list;
    }
    float ContentX() const { return list.Content()->AnchoredPosition().x; }
    // The first frame takes the press and the remaining ones are holding time, so 15 frames hold
    // for 14 / 30 = 0.47 seconds.
    void Hold(Vector2 at, int frames) {
        pointer.Source().Press(at);
        test.Step(frames);
    }
    void MoveTo(Vector2 at) {
        pointer.Source().Move(at);
        test.Step();
    }
    void Release() {
        pointer.Source().Release();
        test.Step();
    }

    static constexpr Vector2 Standalone{400, 500}, Listed{400, 300};
    testing_support::TestRuntime test;
    testing_support::PointerScript pointer{test};
    // The members from here on depend on each other in this order: the list needs the canvas, and
    // the listed button needs the list's content.
    engine::Object& canvas = MakeCanvas(test.runtime, {800, 600});
    Counts standaloneCounts, listedCounts;
    ButtonExtra& standalone = MakeButton(canvas, {0, 200}, {0.5f, 0.5f}, standaloneCounts);
    engine::ScrollRect& list = MakeList();
    ButtonExtra& listed = MakeButton(list.Content()->GetObject(), {200, 0}, {0, 0.5f}, listedCounts);
};

TEST_F(ButtonExtraTest, AStillPressRaisesOneLongPressAfterFourTenthsOfASecond) {
    // 11 frames of holding are 0.37 seconds, just short of the limit. Two more make 0.43, past it,
    // and the 60 after that must not raise a second one.
    Hold(Standalone, 1 + 11);
    EXPECT_EQ(standaloneCounts.down, 1);
    EXPECT_EQ(standaloneCounts.longPress, 0);
    test.Step(2);
    EXPECT_EQ(standaloneCounts.longPress, 1);
    test.Step(60);
    EXPECT_EQ(standaloneCounts.longPress, 1);
    EXPECT_EQ(standaloneCounts.up, 0);
    Release();
    EXPECT_EQ(standaloneCounts.up, 1);
    EXPECT_EQ(standaloneCounts.click, 1);  // the long press does not cancel the click
    Hold(Standalone, 15);
    EXPECT_EQ(standaloneCounts.longPress, 2);  // the next press is watched afresh
}

struct ToleranceCase {
    const char* name;
    const char* tolerance;  // the constant's text
    std::vector<float> moves;  // horizontal offsets from the press point, one frame each
    int longPresses;
    friend void PrintTo(const ToleranceCase& c, std::ostream* os) { *os << c.name; }
};

struct ButtonExtraTolerance : ButtonExtraTest, testing::WithParamInterface<ToleranceCase> {};

TEST_P(ButtonExtraTolerance, DecidesWhetherAMovingPressStillCounts) {
    const ToleranceCase& c = GetParam();
    SetLongTouchLength(c.tolerance);
    Hold(Standalone, 1);
    for (float offset : c.moves) MoveTo({Standalone.x + offset, Standalone.y});
    // Half a second, long enough for any press that is still being watched.
    test.Step(15);
    EXPECT_EQ(standaloneCounts.longPress, c.longPresses);
}

// The limit itself still counts, so 20 passes with a tolerance of 20. Going to 25 ends the watch
// for good, even if the pointer is back at the press point when the time is up. Text that is not a
// whole number, such as 20.5, is taken as 0, so one pixel is already too far.
INSTANTIATE_TEST_SUITE_P(Table, ButtonExtraTolerance,
                         testing::Values(ToleranceCase{"WithinTheTolerance", "20", {15}, 1},
                                         ToleranceCase{"AtTheTolerance", "20", {20}, 1},
                                         ToleranceCase{"FartherEvenIfItComesBack", "20", {25, 0}, 0},
                                         ToleranceCase{"ZeroToleranceStill", "0", {}, 1},
                                         ToleranceCase{"ZeroToleranceMovedOnePixel", "0", {1}, 0},
                                         ToleranceCase{"NotAnIntegerMeansZero", "20.5", {1}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonExtraTest, BeforeTheMasterTablesAreReadOnlyAStillPressCounts) {
    // Without the constant the tolerance is 0: one pixel of movement loses the long press, while
    // the motionless second press still gets it.
    MasterData::Reset();
    Hold(Standalone, 1);
    MoveTo({Standalone.x + 1, Standalone.y});
    test.Step(15);
    EXPECT_EQ(standaloneCounts.longPress, 0);
    Release();
    Hold(Standalone, 15);
    EXPECT_EQ(standaloneCounts.longPress, 1);
}

TEST_F(ButtonExtraTest, APressResumesItsCheckWhenTheButtonIsInteractableAgain) {
    Hold(Standalone, 1);
    standalone.SetInteractable(false);
    // 20 frames are 0.67 seconds. Time goes on counting while the button is not interactable and
    // only the event is held back, so a single frame after switching it on is enough.
    test.Step(20);
    EXPECT_EQ(standaloneCounts.longPress, 0);
    standalone.SetInteractable(true);
    test.Step();
    EXPECT_EQ(standaloneCounts.longPress, 1);
}

TEST_F(ButtonExtraTest, PointerDownAndUpAreRaisedEvenWhenNotInteractable) {
    standalone.SetInteractable(false);
    pointer.Tap(Standalone);
    EXPECT_EQ(standaloneCounts.down, 1);
    EXPECT_EQ(standaloneCounts.up, 1);
    // The raw pointer events ignore the interactable flag, but the click respects it.
    EXPECT_EQ(standaloneCounts.click, 0);
}

TEST_F(ButtonExtraTest, ADragStartedOnAListedButtonScrollsTheListAndDropsTheClick) {
    const float before = ContentX();
    pointer.Drag(Listed, {Listed.x - 60, Listed.y}, 3);
    // The full 60 pixels are not expected, because part of the movement is used up before the drag
    // begins.
    EXPECT_LT(ContentX(), before - 20);
    EXPECT_EQ(listedCounts.click, 0);
    EXPECT_EQ(listedCounts.longPress, 0);
    // The click is lost for the dragged press alone. The button is 100 wide, so this tap at the
    // old place hits it only while the content has moved by no more than 50.
    pointer.Tap(Listed);
    EXPECT_EQ(listedCounts.click, 1);
}

TEST_F(ButtonExtraTest, ADragOnAButtonOutsideAnyListStillClicks) {
    // The release point is 30 from the centre and still on the button, and no list takes over the
    // drag, so it stays an ordinary click.
    pointer.Drag(Standalone, {Standalone.x + 30, Standalone.y}, 3);
    EXPECT_EQ(standaloneCounts.click, 1);
}

TEST_F(ButtonExtraTest, AfterALongPressTheListNoLongerFollowsTheFinger) {
    Hold(Listed, 15);
    ASSERT_EQ(listedCounts.longPress, 1);
    const float held = ContentX();
    // These moves go up to 100 pixels, far more than starts a drag, yet the content must not move
    // because the long press has claimed this press.
    for (float x : {380.0f, 340.0f, 300.0f}) MoveTo({x, Listed.y});
    EXPECT_EQ(ContentX(), held);
    Release();
}

TEST_F(ButtonExtraTest, ALongPressDuringADragEndsTheListsDrag) {
    // Raised above the default so that a 20-pixel move can start the list's drag and still leave
    // the press within the tolerance.
    SetLongTouchLength("40");
    Hold(Listed, 1);
    MoveTo({Listed.x - 20, Listed.y});
    ASSERT_TRUE(list.IsDragging());
    test.Step(14);
    EXPECT_EQ(listedCounts.longPress, 1);
    EXPECT_FALSE(list.IsDragging());
    const float held = ContentX();
    // 35 is still within the tolerance of 40, so the content stays put because the drag was ended
    // and not because of the distance.
    MoveTo({Listed.x - 35, Listed.y});
    EXPECT_EQ(ContentX(), held);
    Release();
    // A long press alone would keep the click, as the first test shows. Here the drag has already
    // dropped it.
    EXPECT_EQ(listedCounts.click, 0);
}

TEST_F(ButtonExtraTest, APressWatchedWhileTheButtonIsSwitchedOffIsForgotten) {
    Hold(Standalone, 1);
    // Unlike a button that is not interactable, a deactivated object gives up the watch, so
    // nothing is raised when it returns although 0.67 seconds have passed.
    standalone.GetObject().SetActive(false);
    test.Step(20);
    standalone.GetObject().SetActive(true);
    test.Step();
    EXPECT_FALSE(standalone.IsWatchingLongPress());
    EXPECT_EQ(standaloneCounts.longPress, 0);
}

}  // namespace
