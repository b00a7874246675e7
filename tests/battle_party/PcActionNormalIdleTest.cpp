// The member's idle pose, holds and restarts, and the spinning decoration, without a board.
#include "PcMemberFixture.h"

#include "battle/flow/ScrollBgManager.h"
#include "battle/party/LoopRotate.h"
#include "battle/rules/BattleRandom.h"
#include "engine/BoxCollider2D.h"
#include "shell/TimeUtil.h"
#include "support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct PcActionNormalIdle : pc_member_testing::PcMemberFixture {
    void SetUp() override {
        // The time settings are global, so they are reset before the member is made and again
        // after the test.
        TimeUtil::Reset();
        AddMember("Member", true);
    }
    void TearDown() override { TimeUtil::Reset(); }

    /// The ground scrolls at its default speed.
    void Scroll() {
        test.Create("ScrollBgManager").AddComponent<ScrollBgManager>();
        ScrollBgManager::SetGroundScrollSpeed(ScrollBgManager::DefaultGroundScrollSpeed);
    }
};

// No scroll manager exists here, which counts as ground that does not move. The "atk" pose is
// written straight into the body and leaves no entry in `motions`, so the single entry after two
// frames is the change to "wait".
TEST_F(PcActionNormalIdle, StandsWhileTheGroundStillsEvenWhenWalking) {
    action->SetIsMove(true);
    body->motion = "atk";
    test.Step(2);
    EXPECT_EQ(body->motion, "wait");
    EXPECT_EQ(body->motions.size(), 1u) << "a playing pose is not set again";
}

// Walking needs both conditions: scrolling alone keeps "wait", and setting the speed to 0 brings
// it back although the member is still walking.
TEST_F(PcActionNormalIdle, WalksOnlyWhileWalkingAndTheGroundScrolls) {
    Scroll();
    test.Step(2);
    EXPECT_EQ(body->motion, "wait");
    action->SetIsMove(true);
    test.Step();
    EXPECT_EQ(body->motion, "walk");
    ScrollBgManager::SetGroundScrollSpeed(0);
    test.Step();
    EXPECT_EQ(body->motion, "wait");
}

TEST_F(PcActionNormalIdle, AStunnedMemberShowsItsHitEveryFrameUntilTheStunEnds) {
    record->SetIsStun(true);
    test.Step(3);
    EXPECT_EQ(body->motion, "dmg");
    // Unlike the idle pose, which is set once and left alone, the hit pose is set again while the
    // stun lasts.
    EXPECT_GE(body->motions.size(), 2u) << "set again every frame";
    record->SetIsStun(false);
    test.Step();
    EXPECT_EQ(body->motion, "wait");
}

TEST_F(PcActionNormalIdle, AHitsShakeKeepsItsPoseUntilTheShakeEnds) {
    engine::Object& shaken = action->GetObject().CreateChild("Body");
    test.Step(2);
    body->motion = "dmg";
    body->motions.clear();
    // The shake lasts 0.6 seconds: the first 10 frames fall inside it, and after 15 more it is
    // over. `motions` was cleared before, so an entry in the first stretch would mean that the
    // idle pose had cut in.
    action->SetDamagetTween(test.runtime.Tweens().Shake(shaken, {10, 5, 0}, 0.6f));
    test.Step(10);
    EXPECT_EQ(body->motion, "dmg") << "the idle pose waits for the shake";
    EXPECT_TRUE(body->motions.empty());
    test.Step(15);
    EXPECT_EQ(body->motion, "wait") << "and comes back once it has ended";
}

// A move waiting for its attack command holds back the idle pose too. Without it, "atk" would turn
// to "wait" as on still ground.
TEST_F(PcActionNormalIdle, APendingMoveWithoutCommandLeavesThePose) {
    status->SetNextPanelMoveData(PcMoveData({}, 5));
    body->motion = "atk";
    test.Step(3);
    EXPECT_TRUE(body->motions.empty());
}

TEST_F(PcActionNormalIdle, NothingRunsAtZeroHpOrSuspendedAndTheCommandWaits) {
    record->SetHp(0);
    action->SetAttack(true);
    body->motion = "atk";
    test.Step(3);
    EXPECT_TRUE(body->motions.empty());
    EXPECT_TRUE(action->IsAttack()) << "the command is not consumed";
    EXPECT_TRUE(action->IsExistsEnumerator("Main"));

    record->SetHp(100);
    // Drops the waiting command and restores the HP first, so that nothing but the flinch flag can
    // hold the member back in the second half.
    action->SetAttack(false);
    action->m_DebugFlinch = true;
    test.Step(2);
    EXPECT_TRUE(body->motions.empty());
}

// Both holds swap the "Main" routine for "NoName", so a stun set meanwhile does not show. The flag
// is kept, though: a frame after `Restart` the member takes the "dmg" pose. The quest result hold
// then covers the same stun again.
TEST_F(PcActionNormalIdle, HoldsKeepTheWaitPoseAndRunNoMainLoop) {
    test.Step();
    action->StartOutOfBattle();
    EXPECT_EQ(body->motion, "wait");
    record->SetIsStun(true);
    test.Step(3);
    EXPECT_EQ(body->motion, "wait");
    EXPECT_TRUE(action->IsExistsEnumerator("NoName"));
    EXPECT_FALSE(action->IsExistsEnumerator("Main"));

    action->Restart();
    test.Step();
    EXPECT_EQ(body->motion, "dmg");
    EXPECT_TRUE(action->IsExistsEnumerator("Main"));
    EXPECT_FALSE(action->IsExistsEnumerator("NoName"));

    action->StartQuestResultAction();
    test.Step(2);
    EXPECT_EQ(body->motion, "wait");
    EXPECT_TRUE(action->IsExistsEnumerator("NoName"));
}

TEST_F(PcActionNormalIdle, TheMembersColliderTakesItsSizeOnTheFirstFrame) {
    // Uses an object of its own, because the collider must already be there when the member's
    // first frame sets the size.
    engine::Object& member = test.Create("Collided");
    auto& collider = member.AddComponent<engine::BoxCollider2D>();
    member.AddComponent<PcActionNormal>();
    test.Step();
    EXPECT_EQ(collider.Size().x, 50);
    EXPECT_EQ(collider.Size().y, 50);
}

struct LoopRotateCase {
    float addAngle;
    // A thirtieth of `addAngle`: 12 gives 0.4, and a negative angle turns the other way.
    float perFrame;
    const char* name;
};

class LoopRotateTurn : public testing::TestWithParam<LoopRotateCase> {
protected:
    void SetUp() override { BattleRandom::Use(&draws); }
    void TearDown() override {
        // Fails if the scripted draw was not used up, that is, if the marker did not draw its
        // start angle.
        EXPECT_EQ(draws.Left(), 0u);
        BattleRandom::Reset();
    }

    testing_support::ScriptedRandomSource draws;
    testing_support::TestRuntime test;
};

TEST_P(LoopRotateTurn, StartsAtADrawnAngleAndTurnsByItsShareEveryFrame) {
    draws.Float(0, 360, 90);
    auto& rotate = test.Create("Marker").AddComponent<LoopRotate>();
    rotate.Setup(GetParam().addAngle);
    EXPECT_FLOAT_EQ(rotate.Add(), GetParam().perFrame);
    test.Step();
    const float first = rotate.GetObject().LocalEulerZ();
    test.Step(10);
    // The remainder brings the difference into -180 to 180, so a turn past 0 or 360 does not look
    // like a jump. Ten frames at 0.4 make 4 degrees. The first frame already turns once, from 90
    // to 90.4, or to 89.6 backward.
    const float turned = std::remainder(rotate.GetObject().LocalEulerZ() - first, 360.0f);
    EXPECT_NEAR(turned, GetParam().perFrame * 10, 1e-3f);
    EXPECT_NEAR(std::remainder(first - 90.0f - GetParam().perFrame, 360.0f), 0, 1e-3f)
        << "the drawn angle and the first frame's turn";
}

INSTANTIATE_TEST_SUITE_P(Directions, LoopRotateTurn,
                         testing::Values(LoopRotateCase{12, 0.4f, "Forward"}, LoopRotateCase{-12, -0.4f, "Backward"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
