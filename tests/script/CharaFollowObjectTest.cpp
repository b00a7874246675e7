/*
 * Steps a follower that sits under its own root and compares where it ends up with the followed
 * object's world position plus an offset. The followed object is not under that root, so world and
 * local coordinates differ as soon as the root is scaled.
 */
#include "script/CharaFollowObject.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct CharaFollowObjectTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& followed = test.Create("chara");
    engine::Object& root = test.Create("Root");
    engine::Object& follower = test.Create("marker", &root);
    CharaFollowObject& follow = follower.AddComponent<CharaFollowObject>();
};

TEST_F(CharaFollowObjectTest, TakesTheFollowedWorldPositionMovedByTheOffset) {
    followed.SetLocalPosition({10, 20, 5});
    follow.SetFollowing(&followed);
    follow.SetOffset({1, 2, 3});
    test.Step();
    EXPECT_EQ(follower.Position(), (engine::Vector3{11, 22, 8}));
    EXPECT_EQ(follow.Following(), &followed);
}

TEST_F(CharaFollowObjectTest, WithoutFollowingDepthTheFollowerKeepsItsOwn) {
    followed.SetLocalPosition({10, 20, 5});
    follower.SetLocalPosition({0, 0, -2});
    follow.FollowingZ = false;
    follow.SetFollowing(&followed);
    test.Step();
    EXPECT_EQ(follower.Position(), (engine::Vector3{10, 20, -2}));
}

TEST_F(CharaFollowObjectTest, ALossyOffsetIsTakenInTheRootsScaleAndAnAxisScaledToNothingKeepsItsOffset) {
    // The followed object stays at the origin, so the follower's coordinates show the offset
    // alone. The y scale of 0 is the case in which dividing by the lossy scale is impossible.
    root.SetLocalScale({2, 0, 1});
    follow.OffsetLossy = true;
    follow.SetFollowing(&followed);
    follow.SetOffset({3, 4, 0});
    test.Step();
    // x: root scale 2 x (3 x local 1 / lossy 2) = 3 local units, 6 in the world; y keeps 4.
    EXPECT_EQ(follower.LocalPosition().x, 3);
    EXPECT_EQ(follower.LocalPosition().y, 4);
    EXPECT_EQ(follower.Position().x, 6);
}

TEST_F(CharaFollowObjectTest, NothingMovesWhileTheFollowedObjectIsGone) {
    follower.SetLocalPosition({1, 1, 1});
    follow.SetFollowing(&followed);
    // The target is still set when its object goes away, and the step must then leave both the
    // position and the component as they were.
    test.runtime.DestroyImmediate(followed);
    test.Step();
    EXPECT_EQ(follower.LocalPosition(), (engine::Vector3{1, 1, 1}));
    EXPECT_NE(follower.GetComponent<CharaFollowObject>(), nullptr);
}

}  // namespace
