/*
 * Checks that a root canvas with a scaler fills the screen. After a frame step the scale factor,
 * the canvas size in its own units and its world corners must agree: size times factor equals the
 * resolution. One table varies resolution and matching, and a last test changes the resolution
 * between two frames.
 */
#include "engine/CanvasScaler.h"

#include "engine/Canvas.h"
#include "engine/InputServices.h"
#include "engine/RectTransform.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ScaleCase {
    int width, height;
    // 0 takes the width ratio, 1 the height ratio, and values between blend the two.
    float match;
    float factor;
};

class CanvasScalerScales : public testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScalerScales, TheRootCanvasToTheScreen) {
    testing_support::TestRuntime test;
    test.runtime.Service<engine::InputServices>().GetScreen().SetResolution(GetParam().width, GetParam().height);
    engine::Object& root = test.Create("Canvas");
    auto& rect = root.AddComponent<engine::RectTransform>();
    auto& canvas = root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1280, 720});
    scaler.SetMatchWidthOrHeight(GetParam().match);
    test.Step();

    // For 1280 x 960 the ratios to 1280 x 720 are 1 and 1.333. Matching halfway gives their
    // geometric mean, about 1.155, not the average 1.167; the canvas is then about 1108.5 x 831.4
    // units.
    const float factor = GetParam().factor;
    EXPECT_NEAR(canvas.ScaleFactor(), factor, 1e-4);
    EXPECT_NEAR(rect.Size().x, GetParam().width / factor, 1e-2);
    EXPECT_NEAR(rect.Size().y, GetParam().height / factor, 1e-2);
    // World units are screen pixels: the canvas's corners are the screen's.
    const auto corners = rect.WorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-2);
    EXPECT_NEAR(corners[0].y, 0, 1e-2);
    EXPECT_NEAR(corners[2].x, GetParam().width, 1e-2);
    EXPECT_NEAR(corners[2].y, GetParam().height, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Table, CanvasScalerScales,
                         testing::Values(ScaleCase{1280, 720, 0, 1}, ScaleCase{640, 360, 0, 0.5f},
                                         ScaleCase{1920, 1080, 1, 1.5f}, ScaleCase{1280, 960, 0, 1},
                                         ScaleCase{1280, 960, 1, 960 / 720.0f},
                                         ScaleCase{1280, 960, 0.5f, std::sqrt(960 / 720.0f)}));

TEST(CanvasScaler, FollowsAScreenResize) {
    testing_support::TestRuntime test;
    engine::Screen& screen = test.runtime.Service<engine::InputServices>().GetScreen();
    screen.SetResolution(800, 600);
    engine::Object& root = test.Create("Canvas");
    auto& rect = root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    // Left in its default mode, the scaler applies no scaling here, so the size equals the pixels.
    root.AddComponent<engine::CanvasScaler>();
    test.Step();
    EXPECT_EQ(rect.Size(), (engine::Vector2{800, 600}));
    screen.SetResolution(600, 800);
    // The new resolution reaches the canvas in the next frame.
    test.Step();
    EXPECT_EQ(rect.Size(), (engine::Vector2{600, 800}));
}

}  // namespace
