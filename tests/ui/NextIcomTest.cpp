/*
 * Checks that a marker is shown or hidden with the alpha of the CanvasGroup on the object it
 * follows. The fixture puts the component under test beside a Follower that names the followed
 * object; a test sets the target or the alpha, steps the runtime and reads the marker's state.
 */
#include "ui/NextIcom.h"

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "support/TestRuntime.h"
#include "ui/FollowedObject.h"

#include <gtest/gtest.h>

namespace {

struct Follower : engine::Component, FollowedObject {
    engine::Object* target = nullptr;
    engine::Object* Following() const override { return target; }
};

struct NextIcomTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& character = test.Create("Character");
    engine::CanvasGroup& group = character.AddComponent<engine::CanvasGroup>();
    engine::Object& marker = test.Create("Marker");
    engine::Image& image = marker.AddComponent<engine::Image>();
    Follower& follower = marker.AddComponent<Follower>();
    NextIcom& icon = marker.AddComponent<NextIcom>();
};

struct AlphaCase {
    float alpha;
    bool shown;
};

class NextIcomAlpha : public NextIcomTest, public testing::WithParamInterface<AlphaCase> {};

TEST_P(NextIcomAlpha, MarkerFollowsTheVisibilityOfTheFollowedObject) {
    follower.target = &character;
    group.SetAlpha(GetParam().alpha);
    test.Step();
    EXPECT_EQ(icon.MarkerShown(), GetParam().shown);
    // Flipping the alpha on the same marker proves that the state is worked out again after the
    // first frame; the 0.011 case goes from shown to hidden.
    group.SetAlpha(GetParam().shown ? 0 : 1);
    test.Step();
    EXPECT_EQ(icon.MarkerShown(), !GetParam().shown);
}

// The limit is exclusive: an alpha of 0.01 still counts as hidden, and 0.011 is the lowest tested
// value that shows the marker.
INSTANTIATE_TEST_SUITE_P(Edges, NextIcomAlpha,
                         testing::Values(AlphaCase{0, false}, AlphaCase{0.01f, false}, AlphaCase{0.011f, true},
                                         AlphaCase{1, true}));

TEST_F(NextIcomTest, AMarkerBuiltFromChildImagesIsHiddenAndShownWhole) {
    engine::Image& arrow = test.Create("Arrow", &marker).AddComponent<engine::Image>();
    // Glow is a grandchild of the marker, so a search of direct children alone would miss it.
    engine::Image& glow = test.Create("Glow", &test.Create("Frame", &marker)).AddComponent<engine::Image>();
    follower.target = &character;
    group.SetAlpha(0);
    test.Step();
    EXPECT_FALSE(image.Enabled());
    EXPECT_FALSE(arrow.Enabled());
    EXPECT_FALSE(glow.Enabled());
    EXPECT_FALSE(icon.MarkerShown());
    group.SetAlpha(1);
    test.Step();
    EXPECT_TRUE(arrow.Enabled());
    EXPECT_TRUE(glow.Enabled());
    EXPECT_TRUE(icon.MarkerShown());
}

TEST_F(NextIcomTest, MarkerIsLeftAloneWithoutAFollowedObjectOrItsCanvasGroup) {
    // Hidden by hand first, so that an unwanted write by the component would show up as a marker
    // turned on.
    image.SetEnabled(false);
    test.Step(2);
    EXPECT_FALSE(icon.MarkerShown());
    follower.target = &test.Create("NoGroup");
    test.Step(2);
    EXPECT_FALSE(icon.MarkerShown());
}

}  // namespace
