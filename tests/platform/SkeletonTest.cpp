/*
 * Builds a skeleton on the fixture's data and checks its bones in the world and its return to the
 * setup pose. The parameterised test sets the data's scale, builds the skeleton, updates the world
 * transforms and then reads one bone, so each case stands for one bone at one scale. The other
 * test changes bones, slots and draw order directly and resets them with a single call.
 */
#include "platform/Skeleton.h"

#include "platform/SkeletonData.h"
#include "platform/SkeletonFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct SkeletonBoneCase {
    const char* name;
    float scale;
    const char* bone;
    float worldX, worldY, rotation;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure;
// without it the struct would be printed as raw bytes.
void PrintTo(const SkeletonBoneCase& c, std::ostream* out) { *out << c.name; }

struct SkeletonWorldTransforms : testing::TestWithParam<SkeletonBoneCase> {};

// By hand: root (10, 20) turned 90° has the axes x → (0, 1), y → (−1, 0); b1 lies 100 along x, at
// (10, 120), turned back to 0° and stretched twice along x; b2 at (2 × 50, 10) + (10, 120) =
// (110, 130), its 45° squeezed by the stretch to atan(1 / 2) = 26.565°. The data's scale shrinks
// every translation: at 0.2 root (2, 4), b1 (2, 24), b2 (2 × 10 + 2, 2 + 24).
TEST_P(SkeletonWorldTransforms, OfAThreeBoneChainMatchTheHandComputedValues) {
    const auto data = skeleton_fixture::Data();
    ASSERT_TRUE(data);
    data->SetScale(GetParam().scale);
    platform::Skeleton skeleton(data);
    skeleton.UpdateWorldTransform();
    const platform::Bone* bone = skeleton.FindBone(GetParam().bone);
    ASSERT_TRUE(bone);
    EXPECT_NEAR(bone->WorldX(), GetParam().worldX, 1e-4);
    EXPECT_NEAR(bone->WorldY(), GetParam().worldY, 1e-4);
    // The tolerance is wider than for the positions because the expected 26.5651 is itself
    // rounded.
    EXPECT_NEAR(bone->WorldRotation(), GetParam().rotation, 1e-3);
}

// The names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Bones, SkeletonWorldTransforms,
                         testing::Values(SkeletonBoneCase{"Root", 1, "root", 10, 20, 90},
                                         SkeletonBoneCase{"Child", 1, "b1", 10, 120, 0},
                                         SkeletonBoneCase{"Grandchild", 1, "b2", 110, 130, 26.5651f},
                                         SkeletonBoneCase{"RootScaled", 0.2f, "root", 2, 4, 90},
                                         SkeletonBoneCase{"ChildScaled", 0.2f, "b1", 2, 24, 0},
                                         SkeletonBoneCase{"GrandchildScaled", 0.2f, "b2", 22, 26, 26.5651f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkeletonTest, StartsInTheSetupPoseAndReturnsToIt) {
    const auto data = skeleton_fixture::Data();
    ASSERT_TRUE(data);
    platform::Skeleton skeleton(data);
    EXPECT_EQ(&skeleton.RootBone(), &skeleton.Bones()[0]);
    // Slots 0 and 2 are both named "a", so comparing addresses is what tells them apart.
    EXPECT_EQ(skeleton.FindSlot("a"), &skeleton.Slots()[0]) << "the first of the name";
    EXPECT_EQ(skeleton.FindSlot("nothing"), nullptr);
    EXPECT_EQ(skeleton.Slots()[0].Attachment()->name, "a1");
    EXPECT_EQ(skeleton.Slots()[2].Attachment(), nullptr);
    EXPECT_EQ(skeleton.Slots()[1].color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));

    // Each value is moved away from its setup value (33 against -90, for one), so that the reset
    // has something to undo.
    skeleton.Bones()[1].rotation = 33;
    skeleton.Slots()[0].SetAttachment(-1);
    skeleton.Slots()[1].color = engine::Color::Clear();
    skeleton.SetDrawOrder({2, 1, 0});
    EXPECT_EQ(skeleton.DrawOrder()[0], &skeleton.Slots()[2]);
    // With three slots, {0, 1} is too short, {0, 0, 1} repeats a slot and {0, 1, 3} runs past
    // index 2. All start with 0, so accepting one would bring slot 0 to the front in place of slot
    // 2.
    for (const std::vector<int>& refused : {std::vector<int>{0, 1}, {0, 0, 1}, {0, 1, 3}}) {
        skeleton.SetDrawOrder(refused);
        EXPECT_EQ(skeleton.DrawOrder()[0], &skeleton.Slots()[2]) << "left as it was";
    }
    skeleton.SetToSetupPose();
    EXPECT_FLOAT_EQ(skeleton.Bones()[1].rotation, -90);
    EXPECT_EQ(skeleton.Slots()[0].Attachment()->name, "a1");
    EXPECT_EQ(skeleton.Slots()[1].color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(skeleton.DrawOrder()[0], &skeleton.Slots()[0]);
}

}  // namespace
