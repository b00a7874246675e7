/*
 * Drives StateAnimationBehaviour on an animator fixture by stepping frames, and checks how motions
 * start, stop, end and report their end. A second, smaller group checks that
 * StretchTimeUtilAnimator feeds the animation time scale into the animator's speed. Most tests
 * step once first, so that the component has started before a motion is set.
 */
#include "ui/StateAnimationBehaviour.h"

#include "AnimatorFixture.h"
#include "ui/MotionEndEventSource.h"
#include "ui/StretchTimeUtilAnimator.h"

#include <functional>
#include <vector>

namespace {

// Length of one step in seconds, used to work out expected motion times.
constexpr float Frame = 1.0f / 30;

// Stores the callbacks instead of running them, so a test decides when the body's motion ends.
struct FakeBody : engine::Component, MotionEndEventSource {
    void AddEndEvent(std::function<void()> callback) override { callbacks.push_back(std::move(callback)); }
    std::vector<std::function<void()>> callbacks;
};

struct StateAnimationBehaviourTest : AnimatorFixture {
    StateAnimationBehaviour& motion = object.AddComponent<StateAnimationBehaviour>();
};

TEST_F(StateAnimationBehaviourTest, AWaitOnAMotionThatIsNotPlayingEndsAtOnce) {
    test.Step();
    motion.SetMotion("Idle");
    test.Step();
    EXPECT_EQ(motion.getMotionName(), "Idle");
    EXPECT_FALSE(motion.IsMotionEnd("Idle"));
    // A motion that is not the current one counts as ended, so code waiting for it does not wait
    // forever.
    EXPECT_TRUE(motion.IsMotionEnd("Jump"));
}

TEST_F(StateAnimationBehaviourTest, ATimeSetBeforeTheFirstFrameIsAppliedThen) {
    motion.SetMotionSecTime(0.5f);
    test.Step();
    EXPECT_EQ(motion.getMotionName(), "Idle");
    // The stored time is applied in the first frame, which then also advances: 0.5 + 1/30, about
    // 0.533.
    EXPECT_NEAR(motion.MotionSecTime(), 0.5f + Frame, 1e-4);
}

TEST_F(StateAnimationBehaviourTest, StoppingAndGoingOnRestoresTheSpeedLastSet) {
    test.Step();
    motion.MotionStop(true);
    EXPECT_EQ(motion.MotionSpeed(), 0);
    motion.MotionStop(false);
    EXPECT_EQ(motion.MotionSpeed(), 1);
    // A speed other than the default shows that going on restores the last set value and not
    // simply 1.
    motion.SetMotionSpeed(0.5f);
    motion.MotionStop(true);
    motion.MotionStop(false);
    EXPECT_EQ(motion.MotionSpeed(), 0.5f);
}

TEST_F(StateAnimationBehaviourTest, TheEndCallbackRunsOnceWhenTheMotionEnds) {
    test.Step();
    motion.SetMotion("Jump");
    int calls = 0;
    motion.setMotionEndEvent([&] { ++calls; });
    test.Step(3);
    EXPECT_EQ(calls, 0);
    test.Step(10);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(motion.IsMotionEnd());
}

TEST_F(StateAnimationBehaviourTest, AnObjectAskedToGoAtTheEndIsDestroyed) {
    test.Step();
    motion.SetMotion("Jump");
    motion.SetIsMotionEndDestroy(true);
    // A Ref turns false once its object is destroyed, so it can be tested after the object has
    // gone.
    const engine::Ref<engine::Object> alive(object);
    test.Step(3);
    EXPECT_TRUE(alive);
    test.Step(10);
    EXPECT_FALSE(alive);
}

TEST_F(StateAnimationBehaviourTest, AnObjectWithABodyLeavesTheEndCallbackToTheBody) {
    auto& body = test.Create("Image", &test.Create("Body", &object)).AddComponent<FakeBody>();
    test.Step();
    motion.SetMotion("Jump");
    int calls = 0;
    motion.setMotionEndEvent([&] { ++calls; });
    test.Step(20);
    EXPECT_EQ(calls, 0);
    // The callback was handed to the body, which the test now ends by hand.
    ASSERT_EQ(body.callbacks.size(), 1u);
    body.callbacks.front()();
    EXPECT_EQ(calls, 1);
}

TEST_F(StateAnimationBehaviourTest, AnUnknownMotionWithoutCurrentClipLogsAndPlaysNothing) {
    animator.SetController(std::make_shared<engine::AnimatorController>());
    test.Step();
    motion.SetMotion("Nothing");
    EXPECT_EQ(motion.getMotionName(), "");
    EXPECT_TRUE(motion.IsMotionEnd("Nothing"));
}

struct StretchTimeUtilAnimatorTest : AnimatorFixture {};

TEST_F(StretchTimeUtilAnimatorTest, TheSpeedFollowsTheTimeScaleInTheNextFrame) {
    auto& motion = object.AddComponent<StateAnimationBehaviour>();
    StretchTimeUtilAnimator::AddTo(object);
    // Adding twice must leave a single component on the object.
    StretchTimeUtilAnimator::AddTo(object);
    EXPECT_EQ(object.GetComponents<StretchTimeUtilAnimator>().size(), 1u);
    test.Step();
    motion.MotionStop(true);
    test.Step();
    // The speed is written again from the time scale, so the stop lasts just until the next frame.
    EXPECT_EQ(animator.Speed(), 1);
    TimeUtil::SetAnimationTimeScale(2);
    test.Step();
    EXPECT_EQ(animator.Speed(), 2);
}

}  // namespace
