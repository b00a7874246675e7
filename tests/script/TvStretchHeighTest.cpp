/*
 * Checks that a cover is scaled up once, on its first step, by the ratio of the main canvas height
 * to 640, and is left alone when the canvas is lower, about equal or absent.
 */
#include "script/TvStretchHeigh.h"

#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct StretchCase {
    std::string name;
    float canvasHeight;
    engine::Vector3 scale;  // from (2, 3, 4)
};

class TvStretchHeighScale : public testing::TestWithParam<StretchCase> {};

TEST_P(TvStretchHeighScale, FollowsTheMainCanvasHeightOnceAtStart) {
    const StretchCase& c = GetParam();
    testing_support::TestRuntime test;
    engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {1136, c.canvasHeight}, "MainCanvas");
    engine::Object& cover = testing_support::MakeRect(canvas, "Cover", {1136, 640}).GetObject();
    cover.SetLocalScale({2, 3, 4});
    cover.AddComponent<TvStretchHeigh>();
    test.Step(1);
    EXPECT_FLOAT_EQ(cover.LocalScale().x, c.scale.x);
    EXPECT_FLOAT_EQ(cover.LocalScale().y, c.scale.y);
    EXPECT_FLOAT_EQ(cover.LocalScale().z, c.scale.z);
    // Scaling again would start from the new value and give 2.25 * 1.125 = 2.53125, so an
    // unchanged x shows that the work is not repeated.
    test.Step(1);
    EXPECT_FLOAT_EQ(cover.LocalScale().x, c.scale.x) << "only once";
}

// 720 / 640 = 1.125 turns x = 2 into 2.25 and y = 3 into 3.375, while z is set to 1 instead of
// being multiplied. Where no scaling happens, z keeps its 4, so it also shows whether the scale
// was written at all.
INSTANTIATE_TEST_SUITE_P(Heights, TvStretchHeighScale,
                         testing::Values(StretchCase{"TheDesignHeight", 640, {2, 3, 4}},
                                         StretchCase{"HalfAUnitMoreIsWithinTheTolerance", 640.5f, {2, 3, 4}},
                                         StretchCase{"SevenHundredAndTwentyScalesByOneAndAnEighth", 720, {2.25f, 3.375f, 1}},
                                         StretchCase{"ALowerCanvasLeavesTheScale", 320, {2, 3, 4}}),
                         [](const testing::TestParamInfo<StretchCase>& info) { return info.param.name; });

TEST(TvStretchHeighTest, WithoutMainCanvasNothingChanges) {
    testing_support::TestRuntime test;
    engine::Object& cover = test.Create("Cover");
    cover.SetLocalScale({2, 3, 4});
    cover.AddComponent<TvStretchHeigh>();
    test.Step(1);
    EXPECT_EQ(cover.LocalScale(), (engine::Vector3{2, 3, 4}));
}

}  // namespace
