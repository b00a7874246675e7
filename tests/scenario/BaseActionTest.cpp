/*
 * Runs the moves, shakes, scales and fades of the shared scenario action on bare objects, with the
 * frames stepped by hand. A move of a plain object starts at once and raises the hub's wait lock
 * until it ends. An object with a CharacterSequenceTween gets its moves and shakes queued, and its
 * moves leave the lock at 0. Callbacks count their runs or note their frame, which lets the tests
 * compare the order of ends with the state of the lock and the tweens.
 */
#include "scenario/actions/BaseAction.h"

#include "ScenarioFixture.h"
#include "engine/CanvasGroup.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/actions/CharacterSequenceTween.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using ScenarioScript::BaseAction;
using ScenarioScript::CharacterSequenceTween;

class BaseActionTest : public testing::Test {
protected:
    std::int32_t Lock() const { return ScenarioUtility::Instance().IsCommandWaitLock; }
    bool Tweening(const engine::Object& target) { return test.runtime.Tweens().IsTweening(target); }
    /// A callback that notes the frame it ran in.
    std::function<void()> NoteFrame(std::vector<std::int64_t>& frames) {
        // The vector is captured by reference and must outlive the tween that calls back.
        return [this, &frames] { frames.push_back(test.runtime.FrameCount()); };
    }
    // The added component is what sends a move or shake of this object into the queue; objects
    // made with test.Create alone take the direct way.
    engine::Object& Character(const char* name) {
        engine::Object& chara = test.Create(name);
        chara.AddComponent<CharacterSequenceTween>();
        return chara;
    }

    // The order of these members matters. The hub reset is built before the runtime and destroyed
    // after it, and the control object and its action need the runtime to exist.
    scenario_testing::HubReset reset_;
    testing_support::TestRuntime test;
    engine::Object& control = test.Create("ScenarioControl");
    BaseAction& action = control.AddComponent<BaseAction>();
};

TEST_F(BaseActionTest, ADirectMoveOfNoTimeHoldsTheLockForAFrame) {
    engine::Object& bg = test.Create("Background");
    int ended = 0;
    action.Move(bg, {40, -10}, 0, [&] { ++ended; }, engine::Ease::linear);
    EXPECT_EQ(Lock(), 1);
    EXPECT_FALSE(action.IsMoveEnd());
    test.Step();
    EXPECT_EQ(Lock(), 1) << "the runner of the next frame is still held";
    EXPECT_EQ(bg.LocalPosition(), (engine::Vector3{40, -10, 0}));
    // Even with no time the move needs two frames: the first puts the object in place, the second
    // lowers the lock and runs the callback.
    test.Step();
    EXPECT_EQ(Lock(), 0);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(action.IsMoveEnd());
}

TEST_F(BaseActionTest, TwoMovesInOneFrameHoldTheLockUntilBothHaveEnded) {
    engine::Object& back = test.Create("BgBack");
    engine::Object& front = test.Create("BgFront");
    std::vector<std::int64_t> shortEnd, longEnd;
    action.Move(back, {10, 0}, 0.1f, NoteFrame(shortEnd), engine::Ease::linear);
    action.Move(front, {0, 10}, 0.3f, NoteFrame(longEnd), engine::Ease::easeOutExpo);
    EXPECT_EQ(Lock(), 2);
    std::vector<std::int32_t> locks;
    // The loop stops in the frame in which the longer move calls back, and the cap of 30 frames
    // keeps a move that never ends from hanging the test.
    while (longEnd.empty() && locks.size() < 30) {
        test.Step();
        locks.push_back(Lock());
    }
    ASSERT_EQ(shortEnd.size(), 1u);
    ASSERT_EQ(longEnd.size(), 1u);
    EXPECT_LT(shortEnd[0], longEnd[0]);
    EXPECT_EQ(locks.back(), 0);
    // The last entry belongs to the frame of the longer end and must be 0. The earlier ones must
    // stay above 0, also after the shorter move has taken its own count off, or the runner would
    // go on too early.
    for (std::size_t i = 0; i + 1 < locks.size(); ++i) EXPECT_GT(locks[i], 0) << "frame " << i + 1;
    EXPECT_EQ(front.LocalPosition(), (engine::Vector3{0, 10, 0}));
}

TEST_F(BaseActionTest, ThreeQueuedMovesRunOneAfterTheOtherWithoutTheLock) {
    engine::Object& chara = Character("AvgCaharactor");
    std::vector<std::int64_t> ends;
    action.Move(chara, {100, 0}, 0.1f, NoteFrame(ends), engine::Ease::linear);
    action.Move(chara, {100, 50}, 0.1f, NoteFrame(ends), engine::Ease::linear);
    action.Move(chara, {0, 50}, 0.1f, NoteFrame(ends), engine::Ease::linear);
    EXPECT_EQ(Lock(), 0);
    std::vector<bool> movingAfterEnd;
    for (int frame = 0; frame < 30 && ends.size() < 3; ++frame) {
        const std::size_t before = ends.size();
        test.Step();
        EXPECT_EQ(Lock(), 0);
        // Sampled once in each frame that brought an end. Two ends in the same frame would give
        // one entry too few and fail the comparison below.
        if (ends.size() > before) movingAfterEnd.push_back(Tweening(chara));
    }
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[1] - ends[0], ends[2] - ends[1]) << "each waits for the one before";
    EXPECT_EQ(movingAfterEnd, (std::vector<bool>{true, true, false})) << "the next starts in the frame of the end";
    EXPECT_EQ(chara.LocalPosition(), (engine::Vector3{0, 50, 0}));
    EXPECT_TRUE(chara.GetComponent<CharacterSequenceTween>()->tweenMoveList().empty());
}

TEST_F(BaseActionTest, AShakeQueuedBehindAMoveWaitsForIt) {
    engine::Object& chara = Character("AvgCaharactor");
    std::vector<std::int64_t> moved, shaken;
    action.Move(chara, {60, 0}, 0.2f, NoteFrame(moved), engine::Ease::linear);
    action.Shake(chara, 8, 4, 0.2f, NoteFrame(shaken));
    // The kind is asked for because the move tweens the same object, and a plain IsTweening would
    // be true from the start.
    const auto shaking = [&] { return test.runtime.Tweens().IsTweening(chara, engine::TweenKind::Shake); };
    while (moved.empty()) {
        EXPECT_FALSE(shaking());
        test.Step();
    }
    EXPECT_TRUE(shaking()) << "started in the frame the move ended";
    EXPECT_TRUE(action.IsShakeEnd()) << "a queued shake leaves the action's flag alone";
    for (int frame = 0; frame < 15 && shaken.empty(); ++frame) test.Step();
    ASSERT_EQ(shaken.size(), 1u);
    EXPECT_EQ(chara.LocalPosition(), (engine::Vector3{60, 0, 0})) << "the shake ends where the move did";
}

TEST_F(BaseActionTest, ADirectShakeRunsItsCallbackOnceAQueuedOneNever) {
    engine::Object& bg = test.Create("Background");
    engine::Object& chara = Character("AvgCaharactor");
    int direct = 0, queued = 0;
    action.Shake(bg, 10, 10, 0.1f, [&] { ++direct; });
    EXPECT_FALSE(action.IsShakeEnd());
    // A tenth of a second is 3 frames, so 5 leave room for the end.
    test.Step(5);
    EXPECT_EQ(direct, 1);
    EXPECT_TRUE(action.IsShakeEnd());
    EXPECT_EQ(bg.LocalPosition(), (engine::Vector3{0, 0, 0}));
    action.Shake(chara, 10, 10, 0.1f, [&] { ++queued; });
    test.Step(8);
    // A queued shake runs its own callback once as well; it goes through the queue and not through
    // the callback that the direct shake left in the action.
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(direct, 1) << "the queued shake's end does not run the direct one's callback again";
}

TEST_F(BaseActionTest, AScaleTweensXAndYAndLeavesZ) {
    engine::Object& bg = test.Create("Background");
    // A z of 3 differs from both the old and the new scale, so a tween that also wrote z would
    // show.
    bg.SetLocalScale({1, 1, 3});
    int ended = 0;
    action.Scale(bg, 1.5f, 0.2f, [&] { ++ended; });
    EXPECT_FALSE(action.IsScaleEnd());
    test.Step(7);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(action.IsScaleEnd());
    EXPECT_EQ(bg.LocalScale(), (engine::Vector3{1.5f, 1.5f, 3}));
    // Unlike a direct move, a scale does not hold the runner.
    EXPECT_EQ(Lock(), 0);
}

TEST_F(BaseActionTest, AFadeAtEqualAlphaTakesTheFadeInWay) {
    engine::Object& chara = test.Create("Chara");
    chara.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    int ended = 0;
    action.FadeAlphaCanvasGroup(chara, 0.5f, 0.2f, [&] { ++ended; });
    // This component marks the fade-in way; the fade-out way does not add it. An equal alpha
    // therefore counts as a fade in, and the callback waits for the fade's time although nothing
    // changes.
    EXPECT_NE(chara.GetComponent<CharaAlphaAnimationBehaviour>(), nullptr);
    EXPECT_EQ(ended, 0);
    test.Step(8);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(chara.GetComponent<engine::CanvasGroup>()->Alpha(), 0.5f);
}

TEST_F(BaseActionTest, AFadeOutToAnAlphaAboveThePresentOneCallsBackInItsFirstStep) {
    engine::Object& chara = test.Create("Chara");
    chara.AddComponent<engine::CanvasGroup>().SetAlpha(0.3f);
    int ended = 0;
    action.FadeOutAlphaCanvasGroup(chara, 0.6f, 1, [&] { ++ended; });
    // The group is already below the wanted 0.6, so the fade is over within the call itself,
    // before any frame, and the alpha stays at 0.3 instead of being raised.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(chara.GetComponent<engine::CanvasGroup>()->Alpha(), 0.3f);
}

TEST_F(BaseActionTest, AFadeOutLowersTheGroupByTheFrameTimeUntilItsAlpha) {
    engine::Object& chara = test.Create("Chara");
    auto& group = chara.AddComponent<engine::CanvasGroup>();
    test.Step();  // a frame time to lower by
    std::vector<std::int64_t> ended;
    action.FadeAlphaCanvasGroup(chara, 0.25f, 0.3f, NoteFrame(ended));
    // A frame of 1/30 s in a fade of 0.3 s takes off 1/9, and the call makes the first such step
    // itself. From 1 down to 0.25 needs 6.75 steps, and the end is expected in the seventh frame
    // after the call.
    EXPECT_NEAR(group.Alpha(), 1 - 1.0f / 9, 1e-5f) << "the first step at once";
    EXPECT_EQ(chara.GetComponent<CharaAlphaAnimationBehaviour>(), nullptr);
    test.Step(6);
    EXPECT_TRUE(ended.empty());
    test.Step();
    EXPECT_EQ(group.Alpha(), 0.25f);
    ASSERT_EQ(ended.size(), 1u);
}

struct BaseActionGroupCase {
    const char* what;
    std::function<void(BaseAction&, engine::Object&, std::function<void()>)> fade;
};

class BaseActionWithoutGroup : public BaseActionTest, public testing::WithParamInterface<BaseActionGroupCase> {};

// None of the four fades reports an end when the object has no CanvasGroup, so code that waits for
// the callback would wait forever. The 15 frames are five times the 3 that the fade would take.
TEST_P(BaseActionWithoutGroup, NeverCallsBack) {
    engine::Object& image = test.Create("Image");
    int ended = 0;
    GetParam().fade(action, image, [&] { ++ended; });
    test.Step(15);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(image.GetComponent<CharaAlphaAnimationBehaviour>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Fades, BaseActionWithoutGroup,
    testing::Values(
        BaseActionGroupCase{"FadeAlphaCanvasGroup_down",
                            [](BaseAction& a, engine::Object& o, auto done) { a.FadeAlphaCanvasGroup(o, 0, 0.1f, done); }},
        BaseActionGroupCase{"FadeAlphaCanvasGroup_up",
                            [](BaseAction& a, engine::Object& o, auto done) { a.FadeAlphaCanvasGroup(o, 1, 0.1f, done); }},
        BaseActionGroupCase{"FadeOutAlphaCanvasGroup",
                            [](BaseAction& a, engine::Object& o, auto done) { a.FadeOutAlphaCanvasGroup(o, 0, 0.1f, done); }},
        BaseActionGroupCase{"FadeInAlphaCanvasGroup",
                            [](BaseAction& a, engine::Object& o, auto done) { a.FadeInAlphaCanvasGroup(o, 1, 0.1f, done); }}),
    testing_support::NameFromWhat{});

TEST_F(BaseActionTest, ATargetDestroyedDuringAMoveStillLowersTheLock) {
    engine::Object& bg = test.Create("Background");
    int ended = 0;
    action.Move(bg, {300, 0}, 1, [&] { ++ended; }, engine::Ease::linear);
    test.Step(3);
    // The target goes after 3 of about 30 frames. The move then counts as ended: the callback runs
    // once and the lock comes down, so a lost picture cannot hold the runner.
    test.runtime.Destroy(bg);
    test.Step(2);
    EXPECT_EQ(Lock(), 0);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(action.IsMoveEnd());
}

TEST_F(BaseActionTest, TheNextSceneStartsUnlockedAfterAMoveThatNeverEnded) {
    engine::Object& bg = test.Create("Background");
    action.Move(bg, {300, 0}, 1, {}, engine::Ease::linear);
    test.Step(3);
    // Here the object that carries the action goes, not the target, so nothing is left to lower
    // the lock. The fixture's control and action references must not be used after this.
    test.runtime.Destroy(control);  // the scene ends with the move running
    test.Step(40);
    EXPECT_EQ(Lock(), 1) << "an abandoned move never lowers the lock";
    // Init puts the count back to 0; without it the abandoned move would hold the runner of the
    // next scene.
    ScenarioUtility::Instance().Init();
    EXPECT_EQ(Lock(), 0);
}

TEST_F(BaseActionTest, TheTreeFadesRunTheirCallbacksAtTheEnd) {
    engine::Object& unit = test.Create("Unit");
    int ended = 0;
    // These fades work on objects without a CanvasGroup and still call back, unlike the
    // CanvasGroup fades above.
    action.FadeIn(unit, 0.1f, [&] { ++ended; });
    action.FadeOut(test.Create("Other"), 0.1f, [&] { ++ended; });
    action.FadeInAuto(test.Create("Third"), 0.1f, [&] { ++ended; });
    test.Step(4);
    EXPECT_EQ(ended, 3);
}

}  // namespace
