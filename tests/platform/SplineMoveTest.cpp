// The spline walker: straight and curved walks at the path speed, acceleration and its ease, the
// end of a walk, and paths too short or long.

#include "platform/SplineMove.h"

#include "engine/Object.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using platform::SplineMove;

struct SplineMoveTest : testing::Test {
    SplineMove& Walker(const std::vector<engine::Vector3>& points, engine::Vector3 start = {}) {
        object.SetLocalPosition(start);
        auto& walker = object.AddComponent<SplineMove>();
        walker.Setup(points);
        walker.End = [this] { ++ends; };
        return walker;
    }
    bool Walking() const { return object.GetComponent<SplineMove>() != nullptr; }
    /// The lengths of the steps of each frame until the walk ends (at most limit frames).
    std::vector<float> Steps(int limit = 200) {
        std::vector<float> steps;
        for (int frame = 0; frame < limit && Walking(); ++frame) {
            const engine::Vector3 before = object.LocalPosition();
            testRuntime.Step();
            const engine::Vector3 after = object.LocalPosition();
            steps.push_back(std::hypot(after.x - before.x, after.y - before.y));
        }
        return steps;
    }

    testing_support::TestRuntime testRuntime;
    engine::Object& object = testRuntime.Create("Walker");
    int ends = 0;
};

TEST_F(SplineMoveTest, TwoPointsAreAStraightLineWalkedAtTheSpeed) {
    Walker({{0, 0, 0}, {300, 400, 0}});
    testRuntime.Step();
    const engine::Vector3 first = object.LocalPosition();
    // A sample is half a unit long: the first sample beyond 16 units lies within one sample of it.
    EXPECT_NEAR(std::hypot(first.x, first.y), 16.25f, 0.26f);
    EXPECT_NEAR(first.y, first.x * 4 / 3, 1e-3f);
    const std::vector<float> steps = Steps();
    ASSERT_GT(steps.size(), 2u);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_NEAR(steps[i], 16.25f, 0.26f) << "frame " << i + 2;
    EXPECT_EQ(object.LocalPosition(), (engine::Vector3{300, 400, 0}));
}

TEST_F(SplineMoveTest, ThreePointsInALineAreReachedInThirteenFramesTheLastStepShorter) {
    Walker({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}});
    const std::vector<float> steps = Steps();
    ASSERT_EQ(steps.size(), 13u);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(steps[i], 16, 0.25f) << "frame " << i + 1;
    EXPECT_LT(steps[12], 16);
    EXPECT_EQ(object.LocalPosition(), (engine::Vector3{200, 0, 0}));
    EXPECT_EQ(ends, 1);
}

TEST_F(SplineMoveTest, AnAccelerationOfOneLengthensEachStepByOne) {
    auto& walker = Walker({{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}});
    walker.Acceleration = 1;
    const std::vector<float> steps = Steps();
    ASSERT_GT(steps.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(steps[i], 16 + static_cast<float>(i), 1.0f) << "frame " << i + 1;
}

TEST_F(SplineMoveTest, FewerThanTwoPointsEndOnTheFirstFrameWithoutMoving) {
    for (const auto& points : {std::vector<engine::Vector3>{}, std::vector<engine::Vector3>{{50, 60, 0}}}) {
        ends = 0;
        Walker(points, {1, 2, 3});
        testRuntime.Step();
        EXPECT_FALSE(Walking());
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(object.LocalPosition(), (engine::Vector3{1, 2, 3}));
        testRuntime.Step();
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(SplineMoveTest, FortyPointsWalkToTheLastAndKeepZ) {
    std::vector<engine::Vector3> points;
    for (int i = 0; i < 40; ++i) points.push_back({i * 30.0f, (i % 2) * 40.0f, 0});
    Walker(points, {0, 0, 7});
    int frames = 0;
    while (Walking() && frames < 1000) {
        testRuntime.Step();
        ++frames;
        ASSERT_EQ(object.LocalPosition().z, 7) << "frame " << frames;
    }
    EXPECT_FALSE(Walking());
    EXPECT_NEAR(object.LocalPosition().x, 39 * 30, 1e-3f);
    EXPECT_NEAR(object.LocalPosition().y, 40, 1e-3f);
    EXPECT_EQ(ends, 1);
}

TEST_F(SplineMoveTest, TheEasedAccelerationLastsTheWalksTimeAtTheCurrentSpeed) {
    // 480 units over 999 sample intervals of 0.48: 479.52 units, at 16 a frame 0.999 seconds.
    auto& walker = Walker({{0, 0, 0}, {480, 0, 0}});
    walker.SetEaseAcceleration(0.01f, engine::Ease::linear);
    // Crawl one sample a frame so that the walk outlasts the tween.
    walker.Speed = 0;
    testRuntime.Step(15);
    EXPECT_NEAR(walker.Acceleration, 0.01f * (15.0f / 30) / 0.999f, 1e-5f);
    testRuntime.Step(14);
    EXPECT_LT(walker.Acceleration, 0.01f);
    testRuntime.Step();
    EXPECT_FLOAT_EQ(walker.Acceleration, 0.01f);
    ASSERT_TRUE(Walking());
}

TEST_F(SplineMoveTest, TheEasedAccelerationOutlivesAWalkThatEnds) {
    auto& walker = Walker({{0, 0, 0}, {32, 0, 0}});
    walker.SetEaseAcceleration(5, engine::Ease::linear);
    walker.Speed = 100;
    // The walk ends in the first frame; the tween steps on for the next ones.
    testRuntime.Step(5);
    EXPECT_FALSE(Walking());
    EXPECT_EQ(ends, 1);
}

}  // namespace
