/*
 * Checks the world rectangle of a RectTransform and the overlap test between two rectangles. The
 * first tests use a 200 by 100 node centred at (10, 20); the table further down feeds pairs of
 * rectangles to the overlap test in both orders.
 */
#include "ui/extensions/RectTransformExtentions.h"

#include "engine/Object.h"
#include "engine/RectTransform.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct RectTransformExtentionsTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& node = test.Create("Node");
    engine::RectTransform& rect = node.AddComponent<engine::RectTransform>();

    void SetUp() override {
        rect.SetSizeDelta({200, 100});
        node.SetLocalPosition({10, 20, 0});
    }
};

TEST_F(RectTransformExtentionsTest, GetWorldRectSpansFromTheBottomLeftCorner) {
    const engine::Rect world = RectTransformExtentions::GetWorldRect(rect);
    // The centre minus half the size: 10 - 100 = -90 and 20 - 50 = -30.
    EXPECT_FLOAT_EQ(world.x, -90);
    EXPECT_FLOAT_EQ(world.y, -30);
    EXPECT_FLOAT_EQ(world.width, 200);
    EXPECT_FLOAT_EQ(world.height, 100);
}

TEST_F(RectTransformExtentionsTest, GetWorldRectOfANodeTurnedHalfwayHasNegativeSize) {
    node.SetLocalEulerZ(180);
    const engine::Rect world = RectTransformExtentions::GetWorldRect(rect);
    // The turn carries the first corner to the top right, 10 + 100 = 110 and 20 + 50 = 70, and the
    // size runs back from there, so it is negative.
    EXPECT_NEAR(world.x, 110, 1e-3);
    EXPECT_NEAR(world.y, 70, 1e-3);
    EXPECT_NEAR(world.width, -200, 1e-3);
    EXPECT_NEAR(world.height, -100, 1e-3);
}

struct OverlapCase {
    const char* name;
    engine::Rect a;
    engine::Rect b;
    bool overlaps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

class RectsOverlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(RectsOverlap, OnlyWhenTheyShareAnArea) {
    EXPECT_EQ(RectTransformExtentions::Overlaps(GetParam().a, GetParam().b), GetParam().overlaps);
    EXPECT_EQ(RectTransformExtentions::Overlaps(GetParam().b, GetParam().a), GetParam().overlaps) << "either order";
}

// Touching edges share no area and do not count. A negative size reaches back from its origin: in
// the last case x 10 with width -4 covers 6 to 10, which shares 6 to 7 with the other rectangle.
INSTANTIATE_TEST_SUITE_P(
    Table, RectsOverlap,
    testing::Values(OverlapCase{"Crossing", {0, 0, 10, 10}, {5, 5, 10, 10}, true},
                    OverlapCase{"OneInsideTheOther", {0, 0, 10, 10}, {2, 2, 1, 1}, true},
                    OverlapCase{"TouchingAlongTheRightEdge", {0, 0, 10, 10}, {10, 0, 10, 10}, false},
                    OverlapCase{"TouchingAlongTheTopEdge", {0, 0, 10, 10}, {0, 10, 10, 10}, false},
                    OverlapCase{"TouchingAtACorner", {0, 0, 10, 10}, {10, 10, 5, 5}, false},
                    OverlapCase{"ApartSideBySide", {0, 0, 10, 10}, {11, 0, 10, 10}, false},
                    OverlapCase{"ApartAboveButOverlappingAcross", {0, 0, 10, 10}, {2, 12, 4, 4}, false},
                    OverlapCase{"NegativeSizeCrossing", {10, 10, -10, -10}, {5, 5, 10, 10}, true},
                    OverlapCase{"NegativeSizeTouching", {20, 10, -10, -10}, {0, 0, 10, 10}, false},
                    OverlapCase{"NegativeWidthOnly", {10, 0, -4, 10}, {0, 0, 7, 10}, true}),
    [](const testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

}  // namespace
