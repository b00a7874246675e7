/*
 * Checks a screen on its own, without a runtime: which size changes raise its event, and how a
 * fixed orientation decides which side is the longer one.
 */
#include "engine/Screen.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using engine::Screen;
using engine::ScreenOrientation;

TEST(Screen, ResizingRaisesResizedOnlyForARealChange) {
    Screen screen;
    std::vector<std::pair<int, int>> sizes;
    screen.Resized().Add([&](int w, int h) { sizes.emplace_back(w, h); });
    screen.SetResolution(1920, 1080);
    // Repeating the current size raises nothing.
    screen.SetResolution(1920, 1080);
    // A zero side causes the whole call to be ignored: no event is raised, and the height does not
    // become 500 either.
    screen.SetResolution(0, 500);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1920, 1080}}));
    EXPECT_EQ(screen.Width(), 1920);
    EXPECT_EQ(screen.Height(), 1080);
}

struct OrientationCase {
    ScreenOrientation orientation;
    int width, height;
};

class ScreenOrientations : public testing::TestWithParam<OrientationCase> {};

// A new screen is 1280 x 720, which auto rotation and both landscape cases keep. The two portrait
// cases swap the sides to 720 x 1280.
TEST_P(ScreenOrientations, AFixedOrientationTurnsTheSidesToMatch) {
    Screen screen;
    screen.SetOrientation(GetParam().orientation);
    EXPECT_EQ(screen.Orientation(), GetParam().orientation);
    EXPECT_EQ(screen.Width(), GetParam().width);
    EXPECT_EQ(screen.Height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Orientations, ScreenOrientations,
                         testing::Values(OrientationCase{ScreenOrientation::AutoRotation, 1280, 720},
                                         OrientationCase{ScreenOrientation::LandscapeLeft, 1280, 720},
                                         OrientationCase{ScreenOrientation::LandscapeRight, 1280, 720},
                                         OrientationCase{ScreenOrientation::Portrait, 720, 1280},
                                         OrientationCase{ScreenOrientation::PortraitUpsideDown, 720, 1280}));

}  // namespace
