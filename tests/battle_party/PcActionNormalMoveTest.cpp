// The member's jumps between panels on a board laid out by hand: the commanded move, the queued move,
// the landing and the forced return, and the range highlight of the member's panel.
#include "PcMemberFixture.h"

#include "battle/flow/JumpMoveBehaviour.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "shell/TimeUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using pc_member_testing::PcMoveAnchor;

// Starts each test with one member at rest on panel 5. The record's last move and the member's
// position agree, so the first jump in a test comes from that test's own command.
struct PcActionNormalMove : pc_member_testing::PcMemberFixture {
    void SetUp() override {
        TimeUtil::Reset();
        MasterData::Reset();
        pc_member_testing::BuildPcMoveBoard(test);
        // The move without a destination ends here; its y of -300 comes back as the member's z,
        // while x stays x.
        test.Create("SubMemberPos").SetPosition({-500, -300, 0});
        test.Create("ActionScriptPlayers");
        member = &AddMember("Member", true);
        record->SetLastPanelMoveData(PcMoveData({}, 5));
        member->SetPosition(PcMoveAnchor(5));
        test.Step();
    }
    void TearDown() override {
        MasterData::Reset();
        TimeUtil::Reset();
    }

    /// A command to the panel as the party controller gives it.
    void Command(int32_t panel) {
        // The pending move is stored before the flag is raised, because the flag carries no panel.
        // Raised without a pending move, it sends the member to the queued panel or, with no move
        // at all, to the sub member position.
        status->SetNextPanelMoveData(PcMoveData({}, panel));
        action->SetAttack(true);
    }
    /// Frames until the jump has gone, at most 60.
    int StepWhileJumping() {
        // A jump that never ends returns 60 here, so a caller's limit of 5 fails instead of the
        // test hanging.
        int frames = 0;
        while (member->GetComponent<JumpMoveBehaviour>() && frames < 60) {
            test.Step();
            ++frames;
        }
        return frames;
    }
    // A missing board or a panel without its effect object counts as not shown. The panel itself
    // is used unchecked, so the number must be one that is on the board.
    bool RangeShown(int32_t panel) const {
        PanelGroup* group = PanelGroup::Instance();
        const engine::Object* shown = group ? group->getPanel(panel)->Find("RangeEffect") : nullptr;
        return shown && shown->ActiveSelf();
    }
    // Replaces the whole row 10001 and points the record at it, so a second call in one test
    // changes the range rather than adding a character. The table is shared between tests, hence
    // the resets in SetUp and TearDown.
    void SetRange(AttackRange range) {
        MasterChara::Columns columns;
        columns.id = 10001;
        columns.attack_range = range;
        MasterData::charaList().insert_or_assign(10001, std::make_shared<MasterChara>(columns));
        record->m_MasterCharaId = 10001;
    }

    engine::Object* member = nullptr;
};

TEST_F(PcActionNormalMove, ACommandWithoutTargetJumpsStandsOnTheNewPanelInTheAirAndLands) {
    Command(6);
    test.Step(2);
    ASSERT_NE(member->GetComponent<JumpMoveBehaviour>(), nullptr);
    EXPECT_EQ(body->motion, "step");
    // By now the command is used up and the pending move has become the last one. This happens at
    // takeoff, so anything that asks for the member's panel during the flight gets the
    // destination.
    EXPECT_FALSE(action->IsAttack());
    EXPECT_TRUE(action->IsExistsEnumerator("move"));
    EXPECT_EQ(status->LastPanelMoveData(), PcMoveData({}, 6)) << "on the new panel while in the air";
    EXPECT_EQ(record->LastPanelNum(), 6);
    EXPECT_EQ(status->NextPanelMoveData(), PcMoveData::InvalidData());
    EXPECT_EQ(status->NowPanel(), PanelGroup::Instance()->getPanel(6));
    EXPECT_FALSE(action->IsBeforeAttackMove());

    // 300 units at 3000 a second: three frames of a thirtieth.
    EXPECT_LE(StepWhileJumping(), 5);
    EXPECT_EQ(member->Position().x, PcMoveAnchor(6).x);
    test.Step();
    EXPECT_TRUE(action->IsBeforeAttackMove());
    EXPECT_EQ(body->motion, "land");
    // The landing pose holds until its motion is reported as ended. The test reports that by hand,
    // and within three frames the main loop is back and the body waits.
    body->ended = true;
    test.Step(3);
    EXPECT_TRUE(action->IsExistsEnumerator("move to main"));
    EXPECT_EQ(body->motion, "wait");
}

// The direction picks the motion: from panel 5 a move to 6 plays "step" and a move to 4 plays
// "back".
TEST_F(PcActionNormalMove, AJumpToTheLeftIsABackStep) {
    Command(4);
    test.Step(2);
    EXPECT_EQ(body->motion, "back");
}

TEST_F(PcActionNormalMove, AMoveWithoutDestinationGoesToTheSubMemberPosition) {
    // With the last move cleared and neither a pending nor a queued one set, no panel is left to
    // go to.
    record->SetLastPanelMoveData(PcMoveData::InvalidData());
    action->SetAttack(true);
    test.Step(2);
    StepWhileJumping();
    EXPECT_EQ(member->Position().x, -500);
    EXPECT_EQ(member->Position().z, -300) << "the position's height becomes the depth";
}

TEST_F(PcActionNormalMove, AQueuedMoveIsPromotedWhenTheJumpStarts) {
    // Only the queue is filled here. Starting the jump both makes the queued move the last one and
    // empties the queue, which NowPanelUpdate alone does not do.
    status->SetReservationPanelMoveData(PcMoveData({}, 9));
    action->SetAttack(true);
    test.Step(2);
    EXPECT_EQ(status->LastPanelMoveData(), PcMoveData({}, 9));
    EXPECT_EQ(status->ReservationPanelMoveData(), PcMoveData::InvalidData());
}

TEST_F(PcActionNormalMove, ACommandInTheAirSkipsTheLandingPose) {
    Command(6);
    test.Step(2);
    // The second command arrives while the first jump is still in the air, so it is waiting when
    // the member reaches panel 6.
    Command(3);
    StepWhileJumping();
    test.Step(2);
    EXPECT_EQ(status->LastPanelMoveData(), PcMoveData({}, 3));
    // The whole motion history is searched, since a landing pose shown for a single frame would
    // already be overwritten in the current motion.
    EXPECT_TRUE(std::find(body->motions.begin(), body->motions.end(), "land") == body->motions.end());
}

TEST_F(PcActionNormalMove, AForcedReturnOnThePanelMakesNoJumpAndRestartsTheLoop) {
    // Assigned straight to the field, so it leaves no entry in the motion history and the
    // emptiness check below counts only what the member plays itself.
    body->motion = "atk";
    // Raised first so that the later check proves the return lowers it.
    action->SetIsMove(true);
    action->StartReturnToPanelForce("ReturnToPanelForce");
    test.Step();
    EXPECT_EQ(member->GetComponent<JumpMoveBehaviour>(), nullptr);
    EXPECT_TRUE(body->motions.empty()) << "no motion change";
    EXPECT_FALSE(action->IsMove());
    // The return routine decides in its first frame that no jump is needed; the main loop is seen
    // running, and the routine gone, one frame later.
    test.Step();
    EXPECT_TRUE(action->IsExistsEnumerator("move to main"));
    EXPECT_FALSE(action->IsExistsEnumerator("ReturnToPanelForce"));
}

// Unlike a commanded jump, the forced return writes only the panel number. The number becomes 2
// while the last move data still names panel 5, so the two disagree after takeoff.
TEST_F(PcActionNormalMove, AForcedReturnFromAfarJumpsToThePendingPanelKeepingTheOldLastMove) {
    member->SetPosition({900, 0, 0});
    status->SetNextPanelMoveData(PcMoveData({}, 2));
    action->StartReturnToPanelForce("ReturnToPanelForce");
    test.Step();
    ASSERT_NE(member->GetComponent<JumpMoveBehaviour>(), nullptr);
    EXPECT_EQ(body->motion, "back");
    EXPECT_EQ(status->LastPanelMoveData(), PcMoveData({}, 5));
    EXPECT_EQ(record->LastPanelNum(), 2);
    EXPECT_EQ(status->NextPanelMoveData(), PcMoveData::InvalidData());
    StepWhileJumping();
    EXPECT_EQ(member->Position().x, PcMoveAnchor(2).x);
}

// The flag tells whether the member's own panel lights up; the other eight panels must stay dark
// in every row.
struct PcRangeCase {
    AttackRange range;
    int32_t panel;
    bool shown;
    const char* name;
};

class PcActionNormalRange : public PcActionNormalMove, public testing::WithParamInterface<PcRangeCase> {};

TEST_P(PcActionNormalRange, ShowsOnTheOwnPanelWhenTheRangeFitsItsPlace) {
    SetRange(GetParam().range);
    // Only the recorded move changes; the test does not place the member at that panel, so the
    // highlight is checked against the record.
    record->SetLastPanelMoveData(PcMoveData({}, GetParam().panel));
    test.Step();
    for (int32_t panel = 1; panel <= 9; ++panel)
        EXPECT_EQ(RangeShown(panel), GetParam().shown && panel == GetParam().panel) << panel;
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, PcActionNormalRange,
                         testing::Values(PcRangeCase{AttackRange::Short, 6, true, "ShortOnSix"},
                                         PcRangeCase{AttackRange::Short, 5, false, "ShortOnFive"},
                                         PcRangeCase{AttackRange::Mid, 8, true, "MidOnEight"},
                                         PcRangeCase{AttackRange::Long, 4, true, "LongOnFour"},
                                         PcRangeCase{AttackRange::Long, 3, false, "LongOnThree"},
                                         PcRangeCase{AttackRange::All, 5, true, "AllOnFive"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The highlight has to be asked for again in each frame. One frame at 0 HP turns it off, and
// restoring the HP brings it back without any other call.
TEST_F(PcActionNormalMove, TheHighlightShowsOnlyInFramesThatAskForIt) {
    SetRange(AttackRange::All);
    test.Step();
    EXPECT_TRUE(RangeShown(5));
    record->SetHp(0);
    test.Step();
    EXPECT_FALSE(RangeShown(5)) << "no highlight at 0 HP";
    record->SetHp(100);
    test.Step();
    EXPECT_TRUE(RangeShown(5));
    test.Create("System_Battle_CharacterMenu");
    test.Step();
    EXPECT_FALSE(RangeShown(5)) << "none while the character menu is open";
}

// The new board is younger than the member. If creation order decided the updates, the board would
// clear the highlight after the member had asked for it and panel 5 would be dark.
TEST_F(PcActionNormalMove, TheBoardClearsBeforeTheMemberAsksThoughBuiltAfterIt) {
    SetRange(AttackRange::All);
    // Removed at once, so the old board is gone before a second one is built.
    test.runtime.DestroyImmediate(*test.runtime.Find("PanelGroup"));
    pc_member_testing::BuildPcMoveBoard(test);
    test.Step();
    EXPECT_TRUE(RangeShown(5));
}

}  // namespace
