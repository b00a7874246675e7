/*
 * Checks that TimeUtil derives its steps from the runtime's target frame rate, and that the scale
 * touches only the animation step.
 */
#include "shell/TimeUtil.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace {

struct TimeUtilTest : testing::Test {
    // The scale is static and would otherwise carry over into the next test.
    void TearDown() override { TimeUtil::Reset(); }
    testing_support::TestRuntime test;
};

struct StepCase {
    int frameRate;
    float scale;
    float updating, animation;
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.frameRate << "FpsAtScale" << c.scale; }
};

struct TimeUtilSteps : TimeUtilTest, testing::WithParamInterface<StepCase> {};

// At 30 frames and scale 2 the updating step stays 1 / 30, while the animation step is 2 / 30 = 1
// / 15.
TEST_P(TimeUtilSteps, AreOneFrameTimesTheAnimationScale) {
    const StepCase& c = GetParam();
    test.runtime.SetTargetFrameRate(c.frameRate);
    TimeUtil::SetAnimationTimeScale(c.scale);
    EXPECT_FLOAT_EQ(TimeUtil::Updating_Timestep(), c.updating);
    EXPECT_FLOAT_EQ(TimeUtil::AnimationTimestep(), c.animation);
}

INSTANTIATE_TEST_SUITE_P(Table, TimeUtilSteps,
                         testing::Values(StepCase{30, 1, 1.0f / 30, 1.0f / 30}, StepCase{30, 2, 1.0f / 30, 1.0f / 15},
                                         StepCase{60, 2, 1.0f / 60, 1.0f / 30}));

TEST_F(TimeUtilTest, TheScaleStartsAtOneAndKeepsItsLastValue) {
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 1.0f);
    TimeUtil::SetAnimationTimeScale(2);
    test.Step(10);
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 2.0f);
}

TEST_F(TimeUtilTest, WithoutATargetFrameRateTheStepIsAnError) {
    // A rate of -1 stands for no target, so there is no frame length to divide out, and the call
    // must throw instead of returning a step.
    test.runtime.SetTargetFrameRate(-1);
    try {
        (void)TimeUtil::AnimationTimestep();
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Not Set Frame Rate");
    }
}

}  // namespace
