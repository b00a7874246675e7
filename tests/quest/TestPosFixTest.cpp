/*
 * Tests a component that moves and scales a flat screen item as if it were seen in perspective,
 * and hides its graphics outside a box around the screen. Each test sets the item's local
 * position, adds the component and steps frames, since the placing happens per frame. The position
 * found at the start acts as the default from which later frames work. Flags on the component, or
 * a follower component beside it, hold back parts of that work.
 */
#include "quest/map/TestPosFix.h"

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "script/CharaFollowObject.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

struct TestPosFixCase {
    engine::Vector3 at;
    engine::Vector3 placed;
    engine::Vector2 scale;
};

class TestPosFixPlacement : public testing::TestWithParam<TestPosFixCase> {};

// The point (568, 320) stays where it is. Above it items shrink and draw in: at (1000, 600) the
// offsets 432 and 280 become 348.4 and 225.8, about 0.806 of each. Below it they grow and move
// out, by about 1.12 at (100, 40). The depth is kept, and height scales more strongly than width.
TEST_P(TestPosFixPlacement, MovesAndScalesAZeroHeightItemToItsPerspectiveImage) {
    testing_support::TestRuntime test;
    engine::Object& item = test.Create("badge");
    item.SetLocalPosition(GetParam().at);
    item.AddComponent<TestPosFix>();
    test.Step();
    EXPECT_NEAR(item.Position().x, GetParam().placed.x, 0.05f);
    EXPECT_NEAR(item.Position().y, GetParam().placed.y, 0.05f);
    EXPECT_FLOAT_EQ(item.Position().z, GetParam().placed.z);
    EXPECT_NEAR(item.LocalScale().x, GetParam().scale.x, 0.0005f);
    EXPECT_NEAR(item.LocalScale().y, GetParam().scale.y, 0.0005f);
    EXPECT_FLOAT_EQ(item.LocalScale().z, 1);
}

INSTANTIATE_TEST_SUITE_P(Examples, TestPosFixPlacement,
                         testing::Values(TestPosFixCase{{568, 320, 3}, {568, 320, 3}, {1.020f, 1.020f}},
                                         TestPosFixCase{{1000, 600, 0}, {916.4f, 545.8f, 0}, {0.863f, 0.705f}},
                                         TestPosFixCase{{100, 40, 0}, {43.1f, 6.0f, 0}, {1.178f, 1.335f}}));

TEST(TestPosFixTest, PlacesFromTheDefaultPositionEveryFrameAndKeepsTheDefaultScaleAsAFactor) {
    testing_support::TestRuntime test;
    engine::Object& item = test.Create("badge");
    item.SetLocalPosition({1000, 600, 0});
    item.SetLocalScale({2, 2, 1});
    item.AddComponent<TestPosFix>();
    // Three frames would show a drift if a frame started from the last placed position: the second
    // would begin at 916.4 and not at 1000. The same goes for the scale, which must stay at 2 *
    // 0.863 = 1.726 in width.
    test.Step(3);
    EXPECT_NEAR(item.Position().x, 916.4f, 0.05f);
    EXPECT_NEAR(item.LocalScale().x, 2 * 0.863f, 0.001f);
    EXPECT_NEAR(item.LocalScale().y, 2 * 0.705f, 0.001f);
}

struct TestPosFixBoxCase {
    engine::Vector3 at;
    bool shown;
};

class TestPosFixBox : public testing::TestWithParam<TestPosFixBoxCase> {};

TEST_P(TestPosFixBox, SwitchesImagesAndTextsOffOutsideTheScreenBox) {
    testing_support::TestRuntime test;
    engine::Object& item = test.Create("badge");
    item.SetLocalPosition(GetParam().at);
    auto& image = test.Create("Image", &item).AddComponent<engine::Image>();
    auto& text = test.Create("Text", &item).AddComponent<engine::Text>();
    item.AddComponent<TestPosFix>();
    test.Step();
    EXPECT_EQ(image.Enabled(), GetParam().shown);
    EXPECT_EQ(text.Enabled(), GetParam().shown);
    // An item outside the box is not placed either, so its position equals the given one exactly
    // when its graphics are off.
    EXPECT_EQ(item.Position().x == GetParam().at.x && item.Position().y == GetParam().at.y, !GetParam().shown);
}

// The upper edge belongs to the box, so 840 is shown and 840.5 is not. The other three edges do
// not: 1336 across and -200 in either direction are already outside.
INSTANTIATE_TEST_SUITE_P(Edges, TestPosFixBox,
                         testing::Values(TestPosFixBoxCase{{300, 840, 0}, true}, TestPosFixBoxCase{{300, 840.5f, 0}, false},
                                         TestPosFixBoxCase{{1336, 300, 0}, false}, TestPosFixBoxCase{{1335, 300, 0}, true},
                                         TestPosFixBoxCase{{-200, 300, 0}, false}, TestPosFixBoxCase{{-199, 300, 0}, true},
                                         TestPosFixBoxCase{{300, -200, 0}, false}, TestPosFixBoxCase{{300, -199, 0}, true}));

TEST(TestPosFixTest, ShowsTheGraphicsAgainWhenTheItemComesBackIntoTheBox) {
    testing_support::TestRuntime test;
    engine::Object& root = test.Create("content");
    engine::Object& item = test.Create("badge", &root);
    auto& image = test.Create("Image", &item).AddComponent<engine::Image>();
    item.AddComponent<TestPosFix>();
    // Moving the parent leaves the item's local position at zero, so the box must be tested
    // against the world position: 2000 lies beyond 1336.
    root.SetLocalPosition({2000, 0, 0});
    test.Step();
    EXPECT_FALSE(image.Enabled());
    root.SetLocalPosition({0, 0, 0});
    test.Step();
    EXPECT_TRUE(image.Enabled());
}

TEST(TestPosFixTest, AFollowerIsOnlyPutBackAtItsDefaultPosition) {
    testing_support::TestRuntime test;
    engine::Object& item = test.Create("figure");
    item.SetLocalPosition({1000, 600, 0});
    item.AddComponent<CharaFollowObject>();
    item.AddComponent<TestPosFix>();
    test.Step();
    // The first step has taken (1000, 600) as the default. The second must undo this move without
    // applying the perspective, which would give about (916.4, 545.8), and must leave the scale of
    // 3 alone.
    item.SetLocalPosition({5, 5, 0});
    item.SetLocalScale({3, 3, 1});
    test.Step();
    EXPECT_EQ(item.LocalPosition(), (engine::Vector3{1000, 600, 0}));
    EXPECT_EQ(item.LocalScale(), (engine::Vector3{3, 3, 1}));
}

TEST(TestPosFixTest, TheFlagsKeepThePositionOrTheScale) {
    testing_support::TestRuntime test;
    engine::Object& fixed = test.Create("fixed");
    fixed.SetLocalPosition({1000, 600, 0});
    // Set before the first step, so the flag already holds for the first placing. The two flags
    // are independent: each item still gets the part that is not disabled.
    fixed.AddComponent<TestPosFix>().DisablePos = true;
    engine::Object& sized = test.Create("sized");
    sized.SetLocalPosition({1000, 600, 0});
    sized.AddComponent<TestPosFix>().DisableScale = true;
    test.Step();
    EXPECT_EQ(fixed.Position(), (engine::Vector3{1000, 600, 0}));
    EXPECT_NEAR(fixed.LocalScale().y, 0.705f, 0.0005f);
    EXPECT_NEAR(sized.Position().x, 916.4f, 0.05f);
    EXPECT_EQ(sized.LocalScale(), engine::Vector3::One());
}

}  // namespace
