/*
 * Feeds scripted touches, keys, mouse events and text to the input service and checks the state it
 * reports frame by frame. The script queues events, NextFrame on it divides them into frames, and
 * each step of the runtime consumes one frame's worth and sets the state the getters return. Tests
 * therefore queue first, step next and read last. States such as down, up, began and ended hold
 * for a single frame, so they must be read before the next step.
 */
#include "engine/Input.h"

#include "engine/InputServices.h"
#include "engine/ScriptedInputSource.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

struct InputTest : testing::Test {
    testing_support::TestRuntime test;
    Input& input = test.runtime.Service<engine::InputServices>().GetInput();
    engine::ScriptedInputSource& script = Install();

    engine::ScriptedInputSource& Install() {
        auto source = std::make_unique<engine::ScriptedInputSource>();
        // The reference is taken before the pointer is moved away. The input owns the source from
        // then on, and the reference is good only until another SetSource call replaces it.
        auto& installed = *source;
        input.SetSource(std::move(source));
        return installed;
    }
};

TEST_F(InputTest, ATouchGoesThroughItsPhasesWithPerFrameDeltas) {
    script.Press({100, 100});
    test.Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.TouchAt(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.TouchAt(0).deltaPosition, (Vector2{0, 0}));

    test.Step();
    EXPECT_EQ(input.TouchAt(0).phase, TouchPhase::Stationary);

    script.Move({110, 100});
    script.Move({115, 90});
    test.Step();
    EXPECT_EQ(input.TouchAt(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.TouchAt(0).position, (Vector2{115, 90}));
    // Both moves fall into one frame and are reported as one. The delta is measured from the
    // position in the previous frame: 115 - 100 = 15 and 90 - 100 = -10.
    EXPECT_EQ(input.TouchAt(0).deltaPosition, (Vector2{15, -10}));

    script.Release();
    test.Step();
    // A lifted finger is still listed for one frame so that its end can be seen, and is gone in
    // the next.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.TouchAt(0).phase, TouchPhase::Ended);

    test.Step();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, ACanceledTouchEndsAsCanceled) {
    script.Press({10, 10});
    // Puts the cancel into the second frame; Step(2) then plays both, and the touch is read in the
    // frame it ends.
    script.NextFrame();
    script.Cancel();
    test.Step(2);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.TouchAt(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerIsReported) {
    input.SetMultiTouchEnabled(false);
    script.Press({10, 10}, 0);
    script.Press({50, 50}, 1);
    test.Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.TouchAt(0).fingerId, 0);

    // The second finger stays ignored while it is down, even after the first lifts.
    script.Release(0);
    // Divides the lift of the first finger from the move of the second. Three steps play both
    // frames and one more, by which time the first touch has been cleared away.
    script.NextFrame();
    script.Move({60, 60}, 1);
    test.Step(3);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, WithMultiTouchOnEveryFingerIsReported) {
    script.Press({10, 10}, 0);
    script.Press({50, 50}, 1);
    test.Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.TouchAt(1).fingerId, 1);
    EXPECT_EQ(input.TouchAt(1).position, (Vector2{50, 50}));
}

TEST_F(InputTest, TheBackKeyIsDownOnlyInTheFrameOfItsPress) {
    // KeyPress spreads over two frames, the press in the first and the release in the second.
    script.KeyPress(KeyCode::Escape);
    test.Step();
    EXPECT_TRUE(input.KeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.KeyHeld(KeyCode::Escape));
    test.Step();
    EXPECT_FALSE(input.KeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.KeyUp(KeyCode::Escape));
    EXPECT_FALSE(input.KeyHeld(KeyCode::Escape));
    test.Step();
    EXPECT_FALSE(input.KeyUp(KeyCode::Escape));
}

TEST_F(InputTest, APressUndoneInTheSameFrameIsSpreadOverTwoFrames) {
    script.KeyDown(KeyCode::Escape);
    script.KeyUp(KeyCode::Escape);
    script.Press({20, 20});
    script.Release();
    // Frame one takes the key press and stops at its release. Frame two takes that release and the
    // touch, and stops again at the lift. Frame three takes the lift. Thus neither press is lost,
    // and the events keep their order.
    test.Step();
    EXPECT_TRUE(input.KeyDown(KeyCode::Escape));
    EXPECT_FALSE(input.KeyUp(KeyCode::Escape));
    EXPECT_EQ(input.TouchCount(), 0) << "the events after the deferred one wait with it";

    test.Step();
    EXPECT_TRUE(input.KeyUp(KeyCode::Escape));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.TouchAt(0).phase, TouchPhase::Began);

    test.Step();
    EXPECT_EQ(input.TouchAt(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, MouseButtonsAndWheelAreReportedPerFrame) {
    script.MouseMove({30, 40});
    script.MouseDown(1);
    script.Wheel({0, 1});
    script.Wheel({0, 2});
    test.Step();
    EXPECT_TRUE(input.MousePresent());
    EXPECT_EQ(input.MousePosition(), (Vector2{30, 40}));
    EXPECT_TRUE(input.MouseButtonDown(1));
    EXPECT_TRUE(input.MouseButtonHeld(1));
    EXPECT_FALSE(input.MouseButtonHeld(0));
    // Wheel movements within a frame add up, 1 + 2 = 3, and start from zero in the next.
    EXPECT_EQ(input.MouseWheel(), (Vector2{0, 3}));

    script.MouseUp(1);
    test.Step();
    EXPECT_FALSE(input.MouseButtonDown(1));
    EXPECT_TRUE(input.MouseButtonUp(1));
    EXPECT_EQ(input.MouseWheel(), (Vector2{0, 0}));
}

TEST_F(InputTest, TheFirstFingerDrivesTheLeftMouseButton) {
    script.Press({70, 80});
    test.Step();
    // A finger moves the pointer and presses button 0, yet it does not count as a mouse being
    // present.
    EXPECT_FALSE(input.MousePresent());
    EXPECT_TRUE(input.MouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), (Vector2{70, 80}));

    script.Move({75, 85});
    script.Press({300, 300}, 1);
    test.Step();
    EXPECT_TRUE(input.MouseButtonHeld(0));
    EXPECT_EQ(input.MousePosition(), (Vector2{75, 85})) << "a second finger does not move the mouse";

    script.Release();
    test.Step();
    EXPECT_TRUE(input.MouseButtonUp(0));
}

struct TapCase {
    const char* name;
    int framesBetween;
    Vector2 secondAt;
    int expectedTapCount;
};

class InputTapCount : public InputTest, public testing::WithParamInterface<TapCase> {};

// The first press is in frame 1, its release in frame 2 and the second press in frame 2 +
// framesBetween, so that many steps end exactly on it. Two frames between are about 0.07 s and
// still one series; twelve are 0.4 s and start a new count, as does a tap 200 units away.
TEST_P(InputTapCount, CountsQuickNearbyTapsAsOneSeries) {
    script.Press({100, 100});
    script.NextFrame();
    script.Release();
    for (int i = 0; i < GetParam().framesBetween; ++i) script.NextFrame();
    script.Press(GetParam().secondAt);
    test.Step(2 + GetParam().framesBetween);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.TouchAt(0).tapCount, GetParam().expectedTapCount);
}

// One frame is 1/30 s.
INSTANTIATE_TEST_SUITE_P(Taps, InputTapCount,
                         testing::Values(TapCase{"Quick", 2, {105, 100}, 2}, TapCase{"Late", 12, {100, 100}, 1},
                                         TapCase{"FarAway", 2, {300, 100}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, TypedTextIsCollectedPerFrame) {
    script.TypeText("ab");
    script.TypeText("\xE3\x81\x82");
    test.Step();
    EXPECT_EQ(input.TextInput(), "ab\xE3\x81\x82");
    test.Step();
    EXPECT_EQ(input.TextInput(), "");
}

TEST_F(InputTest, ReplacingTheSourceReleasesWhatWasHeld) {
    script.Press({10, 10});
    script.KeyDown(KeyCode::A);
    test.Step(2);
    // Destroys the scripted source, so script must not be used after this line. The touch, the key
    // and the mouse button the touch was holding are let go in the next step, so that nothing
    // stays pressed for good.
    input.SetSource(nullptr);
    test.Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.TouchAt(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(input.KeyUp(KeyCode::A));
    EXPECT_TRUE(input.MouseButtonUp(0));
}

}  // namespace
