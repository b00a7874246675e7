// The wipe: the window slides in from either side on either layer, leaves on the other side, holds the
// runner for each slide, a speedout without a window, and a speedin over a window still shown.
#include "scenario/WipeAction.h"

#include "CharaSceneFixture.h"
#include "engine/RectTransform.h"
#include "scenario/ScriptAnalyze.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Feeds wipe tags to WipeAction and checks the window's side, parent and mode, and how long the
// runner is held. Most tests call DoAction themselves and step frames by hand; the last one plays
// a whole script and times the runner's load line instead. The mode reads 1 during a slide in, 2
// during a slide out and 0 at rest.
class WipeActionTest : public scenario_testing::CharaSceneTest {
protected:
    WipeAction& Wipe() const { return *Hub().WipeWinAction; }
    engine::Object* Window() const { return Wipe().WipeWindow(); }
    float WindowX() const { return Window()->GetComponent<engine::RectTransform>()->AnchoredPosition().x; }
    /// Frames until the runner would read again.
    int FramesHeld() {
        return FramesUntil([] { return !ScenarioUtility::Instance().IsWaitOn; }, 30);
    }
};

TEST_F(WipeActionTest, FromTheRightItEntersMirroredAndLeavesToTheLeftHoldingTheRunnerEachTime) {
    Wipe().DoAction("<wipe=speedin pos=right>");
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->Name(), WipeAction::WindowName);
    EXPECT_EQ(Window()->Parent(), &Node("WipeArea"));
    EXPECT_TRUE(Window()->ActiveSelf());
    EXPECT_EQ(Window()->LocalScale(), (engine::Vector3{-1, 1, 1}));
    EXPECT_FLOAT_EQ(WindowX(), 1736);
    EXPECT_EQ(Wipe().IsWipeMode(), 1);
    EXPECT_NEAR(FramesHeld(), 6, 1);
    EXPECT_FLOAT_EQ(WindowX(), 0);
    EXPECT_EQ(Wipe().IsWipeMode(), 0);

    Wipe().DoAction("<wipe=speedout>");
    // Held apart from Window(), which turns null once the slide is over; the Ref itself tests
    // false when its object is destroyed.
    const engine::Ref<engine::Object> window(Window());
    EXPECT_EQ(Wipe().IsWipeMode(), 2);
    // A half turn may be reported as 180 or -180, so only its size counts.
    EXPECT_NEAR(std::abs(window->LocalRotation().EulerZ()), 180, 0.01);
    float last = 0;
    const int frames = FramesUntil([&] {
        // Kept on each frame, as the window may be gone by the frame on which the wait ends.
        if (window) last = window->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
        return !ScenarioUtility::Instance().IsWaitOn;
    }, 30);
    EXPECT_NEAR(frames, 6, 1);
    // The last reading may fall a frame short of the end. At an even pace 1736 over 6 frames is
    // about 289 a frame, within the tolerance of 347.2.
    EXPECT_NEAR(last, -1736, 1736 / 5.0f) << "towards the left";
    EXPECT_LT(last, -1000);
    Step(1);
    EXPECT_FALSE(window);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Wipe().IsWipeMode(), 0);
}

TEST_F(WipeActionTest, FromTheLeftOnTheMiddleLayerItLeavesToTheRight) {
    Wipe().DoAction("<wipe=speedin layer=middle>");
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->Parent(), &Node("WipeMiddleArea"));
    EXPECT_EQ(Window()->LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(WindowX(), -1736);
    FramesHeld();
    Wipe().DoAction("<wipe=speedout>");
    const engine::Ref<engine::Object> window(Window());
    // Four of about six frames: the window still exists and, at an even pace, stands near 1157.
    Step(4);
    ASSERT_TRUE(window);
    EXPECT_GT(window->GetComponent<engine::RectTransform>()->AnchoredPosition().x, 1000);
}

TEST_F(WipeActionTest, ASpeedoutWithoutAWindowAndOtherWordsDoNothing) {
    Wipe().DoAction("<wipe=speedout>");
    Wipe().DoAction("<wipe=slowin>");
    EXPECT_FALSE(Hub().IsWaitOn);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Wipe().IsWipeMode(), 0);
    EXPECT_EQ(Node("WipeArea").ChildCount(), 0u);
}

TEST_F(WipeActionTest, ASpeedinOverAShownWindowReplacesIt) {
    Wipe().DoAction("<wipe=speedin>");
    // Lets the first slide finish, so the second speedin meets a window at rest.
    FramesHeld();
    const engine::Ref<engine::Object> first(Window());
    Wipe().DoAction("<wipe=speedin pos=right>");
    const engine::Ref<engine::Object> second(Window());
    ASSERT_TRUE(second);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_NEAR(FramesHeld(), 6, 1);
    EXPECT_FALSE(first) << "the first window does not stay over the scene";
    EXPECT_EQ(Node("WipeArea").ChildCount(), 1u);
    EXPECT_FLOAT_EQ(WindowX(), 0);
}

class WipeActionRunnerTest : public scenario_testing::AvgSceneTest {
protected:
    int LoadLine() const { return Hub().ScAnalyze->m_NowLoadLine; }
};

TEST_F(WipeActionRunnerTest, TheRunnerWaitsForEachSlideAndNotForASpeedoutWithoutAWindow) {
    Play("<name=リナ>,<wipe=speedout>,<wipe=speedin>,<wipe=speedout>,<name=カイ>,<key=1>,<end=1>");
    ASSERT_TRUE(StepUntil([&] { return LoadLine() >= 2; }, 60));
    EXPECT_EQ(FramesUntil([&] { return LoadLine() >= 3; }, 5), 1) << "the next command on the next frame";
    // Six frames of slide and one to read the next command make 7.
    EXPECT_NEAR(FramesUntil([&] { return LoadLine() >= 4; }, 20), 7, 1);
    EXPECT_NEAR(FramesUntil([&] { return LoadLine() >= 5; }, 20), 7, 1);
}

}  // namespace
