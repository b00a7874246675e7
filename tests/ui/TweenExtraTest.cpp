/*
 * Runs the fades, moves and shakes of TweenExtra on a test runtime and checks how many tweens
 * start, where the values end and how often callbacks run. The fixture gives each test a fresh
 * runtime and one root object. Time passes only through Step, at 30 frames a second, so a tween of
 * 0.3 s needs 9 frames. The tests step past that and count calls, which also shows a callback that
 * runs twice.
 */
#include "ui/TweenExtra.h"

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "support/TestRuntime.h"
#include "ui/TweenEventHandler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Ease;
using engine::TweenLoop;
using engine::Vector2;

struct TweenExtraTest : testing::Test {
    engine::Image& AddImage(engine::Object& object, float alpha) {
        auto& image = object.AddComponent<engine::Image>();
        image.SetColor({1, 1, 1, alpha});
        return image;
    }
    engine::Text& AddText(engine::Object& object, float alpha) {
        auto& text = object.AddComponent<engine::Text>();
        text.SetColor({1, 1, 1, alpha});
        return text;
    }
    // The cast is there because a const method sees the runtime as const, while the count is
    // reached through its non-const Tweens().
    std::size_t Tweens() const { return const_cast<TweenExtraTest*>(this)->test.runtime.Tweens().Count(); }

    testing_support::TestRuntime test;
    // Must stay below the runtime: members are initialised in the order they are declared, and
    // this one is created by it.
    engine::Object& root = test.Create("Root");
};

TEST_F(TweenExtraTest, TreeFadeStartsOneTweenPerDrawnObjectAndCompletesOnce) {
    AddImage(root, 1);
    engine::Object& panel = root.CreateChild("Panel");  // neither image nor text: skipped
    engine::Text& first = AddText(panel.CreateChild("First"), 1);
    AddText(root.CreateChild("Second"), 1);
    engine::Image& icon = AddImage(panel.CreateChild("Icon"), 0.5f);
    int calls = 0;
    TweenExtra::FadeTo(root, 0, 0.3f, 0, TweenLoop::None, Ease::linear, [&] { ++calls; });
    // Root, First, Second and Icon make four; Panel draws nothing, yet the fade still reaches the
    // two children below it.
    EXPECT_EQ(Tweens(), 4u);
    EXPECT_EQ(panel.GetComponent<TweenEventHandler>(), nullptr);
    test.Step(20);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(first.GetColor().a, 0);
    EXPECT_FLOAT_EQ(icon.GetColor().a, 0);
}

TEST_F(TweenExtraTest, RootWithoutImageOrTextFadesFromOne) {
    engine::Object& child = root.CreateChild("Plain");
    std::vector<float> values;
    TweenExtra::FadeTo(root, 0, 0.1f, 0, TweenLoop::None, Ease::linear, {});
    // Set after FadeTo has started the tween but before the first step, so the delegate sees the
    // first value.
    TweenExtra::SetUpEventHandler(root).OnUpdateAlphaDelegate = [&](float value) { values.push_back(value); };
    EXPECT_EQ(Tweens(), 1u);
    EXPECT_EQ(child.GetComponent<TweenEventHandler>(), nullptr);
    test.Step();
    ASSERT_FALSE(values.empty());
    // With no colour to start from, the fade runs from 1. One frame is a third of 0.1 s, so the
    // first value is about 0.667.
    EXPECT_NEAR(values.front(), 1 - (1.0f / 30) / 0.1f, 1e-4);
}

TEST_F(TweenExtraTest, DelayHoldsTheAlphaAndTheCompletionComesAfterTimePlusDelay) {
    engine::Image& image = AddImage(root, 1);
    int doneAt = 0;
    TweenExtra::FadeTo(root, 0, 0.2f, 0.5f, TweenLoop::None, Ease::linear, [&] { doneAt = int(test.runtime.FrameCount()); });
    // 15 frames are exactly the 0.5 s of delay, so the alpha must still be untouched here.
    test.Step(15);
    EXPECT_FLOAT_EQ(image.GetColor().a, 1);
    test.Step(10);
    EXPECT_EQ(doneAt, 21);  // 0.7 s at 30 frames a second
    EXPECT_FLOAT_EQ(image.GetColor().a, 0);
}

// The fade of the root also covers the child, whose own fade of 1 s is still running. The root
// ends after 6 frames and the child's after 30, so 40 steps pass both, and neither callback may be
// lost or run for the other.
TEST_F(TweenExtraTest, DescendantKeepsThePendingCompletionOfItsOwnEarlierFade) {
    AddImage(root, 1);
    engine::Object& child = root.CreateChild("Child");
    AddImage(child, 1);
    int childCalls = 0;
    int rootCalls = 0;
    TweenExtra::FadeTo(child, 0, 1, 0, TweenLoop::None, Ease::linear, [&] { ++childCalls; });
    TweenExtra::FadeTo(root, 0, 0.2f, 0, TweenLoop::None, Ease::linear, [&] { ++rootCalls; });
    test.Step(40);
    EXPECT_EQ(rootCalls, 1);
    EXPECT_EQ(childCalls, 1);
}

TEST_F(TweenExtraTest, OnCompleteRunsItsCallbackOnce) {
    TweenEventHandler& handler = TweenExtra::SetUpEventHandler(root);
    // A second set-up must return the same handler, or callbacks stored on the first would be
    // lost.
    EXPECT_EQ(&TweenExtra::SetUpEventHandler(root), &handler);
    int calls = 0;
    handler.callback = [&] { ++calls; };
    handler.OnComplete();
    handler.OnComplete();
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenExtraTest, MoveWithoutCallbackClearsAnEarlierMovesCallback) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    int calls = 0;
    TweenExtra::MoveTo(rect, {10, 0}, 0.5f, 0, Ease::linear, [&] { ++calls; });
    // The handler holds one callback, so this move without one must empty it. Otherwise the end of
    // either tween, after 3 or 15 frames, would run the first move's callback.
    TweenExtra::MoveTo(rect, {0, 20}, 0.1f);
    test.Step(40);  // both tweens end through the one handler
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenExtraTest, ShakeOfATenthMakesThreeMovesInsideItsBoxAndOneReturn) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition({100, 50});
    int calls = 0;
    TweenExtra::Shake(rect, 20, 10, 0.1f, [&] { ++calls; });
    // Each move of 0.03 s ends within one frame; the next one starts in the frame after.
    std::vector<Vector2> ends;
    // Stops in the frame of the callback, after noting its position, so the last entry is the
    // return to the start.
    for (int frame = 0; frame < 10 && calls == 0; ++frame) {
        test.Step();
        ends.push_back(rect.AnchoredPosition());
    }
    ASSERT_EQ(ends.size(), 4u);
    EXPECT_EQ(calls, 1);
    // The amounts 20 and 10 are the full width and height of the box: half of each to either side
    // of (100, 50) gives 90 to 110 and 45 to 55.
    for (std::size_t move = 0; move < 3; ++move) {
        EXPECT_GE(ends[move].x, 90);
        EXPECT_LE(ends[move].x, 110);
        EXPECT_GE(ends[move].y, 45);
        EXPECT_LE(ends[move].y, 55);
    }
    EXPECT_EQ(ends.back(), (Vector2{100, 50}));
    test.Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenExtraTest, ShakeOfNoLengthCallsBackAtOnceWithoutMoving) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    int calls = 0;
    TweenExtra::Shake(rect, 20, 10, 0, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweens(), 0u);
}

TEST_F(TweenExtraTest, TweensOfADestroyedObjectEndWithoutCallingBack) {
    AddImage(root, 1);
    int calls = 0;
    TweenExtra::FadeTo(root, 0, 0.2f, 0, TweenLoop::None, Ease::linear, [&] { ++calls; });
    test.runtime.DestroyImmediate(root);
    // 10 frames outlast the 6 of the fade, so a tween that survived its object would have called
    // back by now.
    test.Step(10);
    EXPECT_EQ(calls, 0);
}

}  // namespace
