/*
 * Checks that times in seconds and the animator's normalised time convert into each other by the
 * clip's length, without a change of state.
 */
#include "ui/AnimatorExtentions.h"

#include "AnimatorFixture.h"

namespace {

struct AnimatorExtentionsTest : AnimatorFixture {};

// With the 0.5 s clip, 1.25 s is a normalised time of 2.5; reading 1.25 back shows that whole
// loops are counted.
TEST_F(AnimatorExtentionsTest, TheTimeIsTheClipLengthTimesTheNormalisedTime) {
    animator.Play("Loop", 0, 0.0f);
    AnimatorExtentions::SetTime(animator, 1.25f);
    animator.Advance(0);
    EXPECT_EQ(animator.CurrentStateName(), "Loop");
    EXPECT_NEAR(AnimatorExtentions::GetTime(animator), 1.25f, 1e-5);
}

TEST_F(AnimatorExtentionsTest, SettingTheTimeKeepsTheState) {
    animator.Play("Idle", 0, 0.0f);
    AnimatorExtentions::SetTime(animator, 0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_NEAR(animator.NormalizedTime(), 0.5, 1e-5);
}

}  // namespace
