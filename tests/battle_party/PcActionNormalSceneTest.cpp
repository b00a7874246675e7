// The sample party's members jump, land with their landing player, return in place and show their
// stun, with their sprite bodies, scripts and the party controller that built them.
#include "BattlePartyFixture.h"
#include "PcMemberFixture.h"

#include "battle/flow/JumpMoveBehaviour.h"
#include "battle/party/PcActionNormal.h"
#include "script/CharacterBodyBehaviour.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the jumps on a member built by the party controller, with its real body and scripts. The
// first living main member is put on panel 5 in both record and position.
struct PcActionNormalScene : battle_party_testing::BattlePartyFixture {
    void SetUp() override {
        BattlePartyFixture::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be checked again here
        // before the party is started.
        if (IsSkipped()) return;
        pc_member_testing::BuildPcMoveBoard(test);
        StartParty();
        const auto members = party->GetAliveMainList();
        ASSERT_FALSE(members.empty());
        member = members.front();
        action = member->GetComponent<PcActionNormal>();
        body = member->GetComponent<CharacterBodyBehaviour>();
        ASSERT_NE(action, nullptr);
        ASSERT_NE(body, nullptr);
        Slots(member).SetLastPanelMoveData(PcMoveData({}, 5));
        member->SetPosition(pc_member_testing::PcMoveAnchor(5));
        test.Step(2);
    }

    /// Steps until the condition holds, at most the frames; the frames it took.
    int StepUntil(const std::function<bool()>& condition, int maxFrames = 90) {
        int frames = 0;
        while (!condition() && frames < maxFrames) {
            test.Step();
            ++frames;
        }
        return frames;
    }
    bool Jumping() const { return member->GetComponent<JumpMoveBehaviour>() != nullptr; }

    engine::Object* member = nullptr;
    PcActionNormal* action = nullptr;
    CharacterBodyBehaviour* body = nullptr;
};

TEST_F(PcActionNormalScene, AMemberWithoutTargetStepsOverAtPanelSpeedAndLandsWithItsLandingPlayer) {
    EXPECT_EQ(body->getMotionName(), "wait");
    Slots(member).SetNextPanelMoveData(PcMoveData({}, 6));
    action->SetAttack(true);
    StepUntil([&] { return Jumping(); }, 5);
    ASSERT_TRUE(Jumping());
    EXPECT_EQ(body->getMotionName(), "step");
    // The record names the new panel while the member is still in the air.
    EXPECT_EQ(LastPanel(member), 6);
    // 300 units at 3000 a second take three frames of a thirtieth.
    EXPECT_LE(StepUntil([&] { return !Jumping(); }), 5);
    EXPECT_EQ(member->Position().x, pc_member_testing::PcMoveAnchor(6).x);
    // The landing player exists as soon as the jump has gone, but the body shows "land" only after
    // the next frame.
    EXPECT_NE(test.runtime.Find("ActionScriptPlayers/Land"), nullptr);
    test.Step();
    EXPECT_EQ(body->getMotionName(), "land");
    // Strictly below 90, because exactly 90 would mean that the landing never gave way to "wait".
    EXPECT_LT(StepUntil([&] { return body->getMotionName() == "wait"; }), 90);
    EXPECT_TRUE(action->IsExistsEnumerator("move to main"));
}

TEST_F(PcActionNormalScene, AJumpBackIsABackStep) {
    Slots(member).SetNextPanelMoveData(PcMoveData({}, 4));
    action->SetAttack(true);
    StepUntil([&] { return Jumping(); }, 5);
    EXPECT_EQ(body->getMotionName(), "back");
}

// The member already stands on its panel, so the return ends without moving it. The main loop is
// checked a frame later, when the routine has left the list.
TEST_F(PcActionNormalScene, AForcedReturnInPlaceMakesNoJumpAndRestartsTheLoop) {
    action->StartReturnToPanelForce("ReturnToPanelForce");
    test.Step();
    EXPECT_FALSE(Jumping());
    EXPECT_EQ(body->getMotionName(), "wait");
    test.Step();
    EXPECT_TRUE(action->IsExistsEnumerator("move to main"));
    EXPECT_FALSE(action->IsExistsEnumerator("ReturnToPanelForce"));
}

// The hit motion is held by the stun flag itself and not by the motion's length: it shows within
// two frames of setting the flag and gives way to "wait" one frame after clearing it.
TEST_F(PcActionNormalScene, AStunnedIdleMemberShowsItsHitUntilTheStunEnds) {
    const auto record = Slots(member).Record();
    record->SetIsStun(true);
    test.Step(2);
    EXPECT_EQ(body->getMotionName(), "dmg");
    record->SetIsStun(false);
    test.Step();
    EXPECT_EQ(body->getMotionName(), "wait");
}

}  // namespace
