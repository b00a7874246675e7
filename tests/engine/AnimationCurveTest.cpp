/*
 * Checks what a keyframe curve returns between, on and outside its keys, for linear and constant
 * interpolation. One parameterised test builds the same three-key curve for each case and compares
 * a single evaluated value; a separate test covers curves with no key or one key.
 */
#include "engine/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;

struct CurveCase {
    AnimationCurve::Interpolation interpolation;
    float time;
    float value;
};

class AnimationCurveEvaluate : public testing::TestWithParam<CurveCase> {};

TEST_P(AnimationCurveEvaluate, FollowsItsKeys) {
    // Keys out of order on purpose: the curve sorts them.
    const AnimationCurve curve({{1, 10}, {0, 0}, {2, -10}}, GetParam().interpolation);
    EXPECT_FLOAT_EQ(curve.Evaluate(GetParam().time), GetParam().value);
}

constexpr auto LinearCurve = AnimationCurve::Interpolation::Linear;
constexpr auto Constant = AnimationCurve::Interpolation::Constant;

// Linear at 0.25 lies a quarter of the way from 0 to 10, giving 2.5, and at 1.5 it is halfway from
// 10 to -10, giving 0. Constant keeps the earlier key until the next one's exact time: 0 at 0.999,
// but 10 at 1. Outside the keys the first or last value holds.
INSTANTIATE_TEST_SUITE_P(Keys, AnimationCurveEvaluate,
                         testing::Values(CurveCase{LinearCurve, -1, 0}, CurveCase{LinearCurve, 0, 0}, CurveCase{LinearCurve, 0.25f, 2.5f},
                                         CurveCase{LinearCurve, 1, 10}, CurveCase{LinearCurve, 1.5f, 0}, CurveCase{LinearCurve, 3, -10},
                                         CurveCase{Constant, 0.25f, 0}, CurveCase{Constant, 0.999f, 0},
                                         CurveCase{Constant, 1, 10}, CurveCase{Constant, 1.5f, 10},
                                         CurveCase{Constant, 2, -10}, CurveCase{Constant, 5, -10}));

TEST(AnimationCurve, WithoutKeysIsZeroAndWithOneKeyIsThatKey) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(AnimationCurve({{0.5f, 3}}, LinearCurve).Evaluate(0), 3);
    EXPECT_FLOAT_EQ(AnimationCurve({{0.5f, 3}}, LinearCurve).Evaluate(9), 3);
}

}  // namespace
