/*
 * Checks the rotation that carries one direction onto another, and basic vector arithmetic,
 * against hand-worked values. Direction pairs flow through a parameterised test that turns the
 * first vector and compares it with the second. Further tests pin down angles in the plane, zero
 * directions, and dot, cross and length.
 */
#include "engine/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Quaternion;
using engine::Vector3;

void MathExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Divides by the length, so v must not be zero; zero directions have their own test below.
Vector3 MathUnit(Vector3 v) { return v * (1 / v.Magnitude()); }

struct MathFromTo {
    Vector3 from;
    Vector3 to;
};

class MathFromToRotation : public testing::TestWithParam<MathFromTo> {};

TEST_P(MathFromToRotation, TurnsTheFirstDirectionOntoTheSecondAndKeepsLengths) {
    const auto [from, to] = GetParam();
    const Quaternion turn = Quaternion::FromToRotation(from, to);
    EXPECT_NEAR(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z + turn.w * turn.w, 1, 1e-5f);
    // A rotation keeps length, so {0, 0, 2} turned towards {3, 4, 0} must give {0.6, 0.8, 0} * 2 =
    // {1.2, 1.6, 0}.
    MathExpectNear(turn * from, MathUnit(to) * from.Magnitude());
}

// Opposite pairs matter because their cross product is zero and yields no axis.
INSTANTIATE_TEST_SUITE_P(Directions, MathFromToRotation,
                         testing::Values(MathFromTo{{1, 0, 0}, {1, 0, 0}}, MathFromTo{{1, 0, 0}, {0, 1, 0}},
                                         MathFromTo{{1, 0, 0}, {0, -3, 0}}, MathFromTo{{1, 0, 0}, {1, 1, 1}},
                                         MathFromTo{{1, 0, 0}, {-2, 0, 0}}, MathFromTo{{0, 1, 0}, {0, -1, 0}},
                                         MathFromTo{{0, 0, 2}, {3, 4, 0}}, MathFromTo{{1, 2, 3}, {-1, -2, -3}}));

TEST(MathQuaternion, FromToInThePlaneIsATurnAboutTheDepthAxis) {
    EXPECT_NEAR(Quaternion::FromToRotation({1, 0, 0}, {0, 5, 0}).EulerZ(), 90, 1e-3f);
    // The angle is reported as 225, not -135.
    EXPECT_NEAR(Quaternion::FromToRotation({1, 0, 0}, {-1, -1, 0}).EulerZ(), 225, 1e-3f);
    EXPECT_EQ(Quaternion::FromToRotation({1, 0, 0}, {4, 0, 0}), Quaternion::Identity());
}

TEST(MathQuaternion, FromToWithAZeroDirectionIsTheIdentity) {
    EXPECT_EQ(Quaternion::FromToRotation({}, {1, 0, 0}), Quaternion::Identity());
    EXPECT_EQ(Quaternion::FromToRotation({1, 0, 0}, {}), Quaternion::Identity());
}

TEST(MathVector3, DotCrossAndMagnitude) {
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12);
    EXPECT_EQ(Vector3::Cross({1, 0, 0}, {0, 1, 0}), (Vector3{0, 0, 1}));
    EXPECT_FLOAT_EQ((Vector3{3, 4, 0}).Magnitude(), 5);
}

}  // namespace
