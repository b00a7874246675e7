#include "ui/extensions/RectTransformExtentions.h"

#include "engine/Object.h"
#include "engine/RectTransform.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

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
    EXPECT_FLOAT_EQ(world.x, -90);
    EXPECT_FLOAT_EQ(world.y, -30);
    EXPECT_FLOAT_EQ(world.width, 200);
    EXPECT_FLOAT_EQ(world.height, 100);
}

TEST_F(RectTransformExtentionsTest, GetWorldRectOfANodeTurnedHalfwayHasNegativeSize) {
    node.SetLocalEulerZ(180);
    const engine::Rect world = RectTransformExtentions::GetWorldRect(rect);
    EXPECT_NEAR(world.x, 110, 1e-3);
    EXPECT_NEAR(world.y, 70, 1e-3);
    EXPECT_NEAR(world.width, -200, 1e-3);
    EXPECT_NEAR(world.height, -100, 1e-3);
}

}  // namespace
