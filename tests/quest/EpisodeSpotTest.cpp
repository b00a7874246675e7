/*
 * Checks that an EpisodeSpot holds its object at world (568, 320) with a world scale of 1, also
 * after its parent has been moved again.
 */
#include "quest/map/EpisodeSpot.h"

#include "engine/Object.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

TEST(EpisodeSpotTest, StaysAtTheLayoutCentreWithWorldScaleOneWhateverItsParentDoes) {
    testing_support::TestRuntime test;
    engine::Object& content = test.Create("content");
    content.SetLocalPosition({-300, 120, 0});
    content.SetLocalScale({0.6f, 0.5f, 1});
    engine::Object& spot = test.Create("spot", &content);
    // Under the parent's transform alone the spot would stand at x -300 + 0.6 * 10 = -294 and y
    // 120 + 0.5 * 10 = 125.
    spot.SetLocalPosition({10, 10, 4});
    spot.AddComponent<EpisodeSpot>();
    test.Step();
    EXPECT_NEAR(spot.Position().x, 568, 1e-3f);
    EXPECT_NEAR(spot.Position().y, 320, 1e-3f);
    EXPECT_NEAR(spot.Position().z, 4, 1e-3f);
    EXPECT_NEAR(spot.LossyScale().x, 1, 1e-5f);
    EXPECT_NEAR(spot.LossyScale().y, 1, 1e-5f);
    content.SetLocalPosition({50, 50, 0});
    test.Step();
    EXPECT_NEAR(spot.Position().x, 568, 1e-3f);
    EXPECT_NEAR(spot.Position().y, 320, 1e-3f);
}

}  // namespace
