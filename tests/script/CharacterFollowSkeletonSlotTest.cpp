/*
 * Checks two components that keep an object on a slot of the boss's skeleton, one by position and
 * one by rotation. The fixture hangs the follower under a holder scaled 2 by 4, so the numbers
 * show whether the slot and the offset were divided by the parent's scale. Each test adds a
 * component, names the followed object and a slot, steps the runtime and reads the follower's
 * transform.
 */
#include "script/CharacterFollowSkeletonSlotPos.h"
#include "script/CharacterFollowSkeletonSlotRot.h"

#include "SkeletonBodyFixture.h"

namespace {

/// The boss's animator is switched off, so slots keep what the tests show and hide.
struct CharacterFollowSkeletonSlotTest : script_test::SkeletonBodyFixture {
    void SetUp() override {
        SkeletonBodyFixture::SetUp();
        test.Create("dm");
        body = &Boss();
        body->SkeletonAnimation()->SetEnabled(false);
        holder = &test.Create("Holder");
        holder->SetLocalScale({2, 4, 1});
        follower = &holder->CreateChild("Follower");
        // No slot lies at depth 9 here, so a z that is still 9 was left untouched.
        follower->SetLocalPosition({0, 0, 9});
    }
    CharacterFollowSkeletonSlotPos& Position() {
        auto& follow = follower->AddComponent<CharacterFollowSkeletonSlotPos>();
        follow.SetFollowing(&body->GetObject());
        return follow;
    }
    CharacterBodySkeleton* body = nullptr;
    engine::Object* holder = nullptr;
    engine::Object* follower = nullptr;
};

struct SlotPosDepthCase {
    bool noCheckPosZ;
    float expectedZ;
};

class CharacterFollowSkeletonSlotDepth : public CharacterFollowSkeletonSlotTest,
                                         public testing::WithParamInterface<SlotPosDepthCase> {};

// In the holder's space x is (0 + 10) / 2 = 5 and y is (170 + 20) / 4 = 47.5. With noCheckPosZ the
// old depth 9 stays; without it z becomes 0.7, as the holder's z scale is 1.
TEST_P(CharacterFollowSkeletonSlotDepth, FollowsTheSlotPlusTheOffsetInTheParentsScale) {
    auto& follow = Position();
    follow.SetSlotName("head");
    follow.SetOffset({10, 20, 1});
    follow.SetNoCheckPosZ(GetParam().noCheckPosZ);
    test.Step();
    const engine::Vector3 at = follower->LocalPosition();
    EXPECT_NEAR(at.x, 0 / 2.0f + 10 / 2.0f, 1e-3f);
    EXPECT_NEAR(at.y, 170 / 4.0f + 20 / 4.0f, 1e-3f);
    EXPECT_NEAR(at.z, GetParam().expectedZ, 1e-4f);
}

// The head is third in draw order: depth -0.3, plus the offset's 1.
INSTANTIATE_TEST_SUITE_P(Edges, CharacterFollowSkeletonSlotDepth,
                         testing::Values(SlotPosDepthCase{true, 9}, SlotPosDepthCase{false, -0.3f + 1}));

TEST_F(CharacterFollowSkeletonSlotTest, UnderAnObjectOfTheFollowedNameTheOffsetIsNotScaled) {
    // The shared name is what turns the offset's scaling off. The slot's own place is still
    // divided, so y is 42.5 + 20 = 62.5.
    holder->SetName(body->GetObject().Name());
    auto& follow = Position();
    follow.SetSlotName("head");
    follow.SetOffset({10, 20, 0});
    test.Step();
    EXPECT_NEAR(follower->LocalPosition().x, 10, 1e-3f);
    EXPECT_NEAR(follower->LocalPosition().y, 170 / 4.0f + 20, 1e-3f);
}

TEST_F(CharacterFollowSkeletonSlotTest, ANonEmptyNameListTakesPrecedenceOverTheName) {
    auto& follow = Position();
    follow.SetSlotName("torso");
    // The first entry is a hidden slot, so the search passes on to the head at 170.
    follow.SetSlotNames({"hit_null_line1", "head"});
    EXPECT_EQ(follow.SlotName(), "torso") << "a list of two leaves the name";
    test.Step();
    EXPECT_NEAR(follower->Position().y, 170, 1e-3f);
    // A list of exactly one also becomes the name.
    follow.SetSlotNames({"arm_back"});
    EXPECT_EQ(follow.SlotName(), "arm_back");
    follow.StartWith = true;
    // The list has to be emptied first, or it would win over the name set next.
    follow.SetSlotNames({});
    follow.SetSlotName("effect");
    test.Step();
    EXPECT_NEAR(follower->Position().y, 220, 1e-3f) << "a name the slot's contains";
}

TEST_F(CharacterFollowSkeletonSlotTest, WithoutTheSlotTheFollowerGoesToTheOffset) {
    auto& follow = Position();
    follow.SetSlotName("hit_null_line1");
    follow.SetOffset({2, 4, 0});
    test.Step();
    // This is the world position: the offset becomes (1, 1) under the holder's scale and comes out
    // as (2, 4) again.
    EXPECT_EQ(follower->Position(), (engine::Vector3{2, 4, 0}));
}

TEST_F(CharacterFollowSkeletonSlotTest, APositionFollowerDiesWithTheFollowedObject) {
    Position().SetSlotName("head");
    // The Ref turns false once its object is destroyed, when the raw follower pointer may no
    // longer be used.
    const engine::Ref<engine::Object> alive(follower);
    test.Step();
    EXPECT_TRUE(alive);
    test.runtime.Destroy(body->GetObject());
    test.Step(2);
    EXPECT_FALSE(alive);
    EXPECT_NE(holder, nullptr);
}

TEST_F(CharacterFollowSkeletonSlotTest, TheRotationFollowerAddsItsAngleToTheBone) {
    SkeletonOf(*body).FindBone("head")->rotation = 30;
    // The angle written straight into the bone is carried into the world transforms here, as the
    // animator is off.
    SkeletonOf(*body).UpdateWorldTransform();
    auto& turn = follower->AddComponent<CharacterFollowSkeletonSlotRot>();
    turn.SetFollowing(&body->GetObject());
    turn.SetSlotName("head");
    turn.SetAngle(15);
    test.Step();
    EXPECT_NEAR(follower->Rotation().EulerZ(), 45, 1e-3f);
    turn.SetSlotName("hit_null_line1");
    test.Step();
    EXPECT_NEAR(follower->Rotation().EulerZ(), 15, 1e-3f) << "a hidden slot: the angle alone";
    const engine::Ref<engine::Object> alive(follower);
    test.runtime.Destroy(body->GetObject());
    test.Step(2);
    EXPECT_TRUE(alive) << "it stays when the followed object goes";
    EXPECT_NEAR(follower->Rotation().EulerZ(), 15, 1e-3f);
}

}  // namespace
