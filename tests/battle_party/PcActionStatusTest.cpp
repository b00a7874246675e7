/*
 * Checks what a member remembers between frames: its state, and the moves that name its panel. The
 * state is worked out on update from HP, motion and death routine, and holds until the next
 * update. A pending move becomes the last one through NowPanelUpdate, which also writes the panel
 * number, while the queued move stays apart. The last move and its number are kept in the member's
 * record, so a member without a record has none.
 */
#include "PcMemberFixture.h"

#include "battle/party/PcActionDeathBehaviour.h"
#include "battle/party/ActiveSkillTypeExtentions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pc_member_testing::PcMemberFixture;
using Status = PcActionStatus::Status;

TEST(PcMoveData, InvalidHasNoDestinationAndAMoveNamesItsPanel) {
    EXPECT_EQ(PcMoveData::InvalidData().GetDestinationPanelNumber(), -1);
    EXPECT_EQ(PcMoveData({}, 9).GetDestinationPanelNumber(), 9);
    EXPECT_EQ(PcMoveData::InvalidData().TouchedFaceIconCharacter(), nullptr);
}

// Two records made in the same way still count as different members, and a move without a member
// differs from one with a member even on the same panel.
TEST(PcMoveData, EqualOnlyWhenBothMemberAndPanelAre) {
    const auto first = pc_member_testing::PcMemberRecord();
    const auto second = pc_member_testing::PcMemberRecord();
    EXPECT_EQ(PcMoveData(first, 4), PcMoveData(first, 4));
    EXPECT_FALSE(PcMoveData(first, 4) == PcMoveData(second, 4));
    EXPECT_FALSE(PcMoveData(first, 4) == PcMoveData(first, 5));
    EXPECT_FALSE(PcMoveData(first, 4) == PcMoveData({}, 4));
    EXPECT_EQ(PcMoveData(), PcMoveData::InvalidData());
}

// One combination of motion, HP and running death routine, with the state it must give.
struct PcStateCase {
    const char* motion;
    int32_t hp;
    bool dying;
    Status state;
    const char* name;
};

class PcActionStatusState : public PcMemberFixture, public testing::WithParamInterface<PcStateCase> {};

// With HP left the motion decides: "wait", "walk" and "dmg" are idle, "atk" and "step" are busy.
// At 0 HP a running death routine wins over any motion; without it, "atk" still gives Busy and
// only "wait" gives Dead.
TEST_P(PcActionStatusState, FollowsHpMotionAndDeathRoutineInThatOrder) {
    const PcStateCase& row = GetParam();
    record->SetHp(row.hp);
    engine::Object& member = AddMember("Member", false);
    if (row.dying) member.AddComponent<PcActionDeathBehaviour>();
    body->motion = row.motion;
    test.Step();
    EXPECT_EQ(status->State(), row.state);
    // Being alive follows the state and not the HP, so a member at 0 HP that still plays "atk"
    // counts as alive while IsHpZero is already true.
    EXPECT_EQ(status->IsAlive(), row.state == Status::Idling || row.state == Status::Busy);
    EXPECT_EQ(status->IsHpZero(), row.hp == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PcActionStatusState,
    testing::Values(PcStateCase{"wait", 100, false, Status::Idling, "Waiting"},
                    PcStateCase{"walk", 100, false, Status::Idling, "Walking"},
                    PcStateCase{"dmg", 100, false, Status::Idling, "HitReaction"},
                    PcStateCase{"atk", 100, false, Status::Busy, "Attacking"},
                    PcStateCase{"step", 100, false, Status::Busy, "Jumping"},
                    PcStateCase{"wait", 0, true, Status::Dying, "DeathRoutineRunning"},
                    PcStateCase{"atk", 0, true, Status::Dying, "DyingWhateverItPlays"},
                    PcStateCase{"wait", 0, false, Status::Dead, "Dead"},
                    PcStateCase{"atk", 0, false, Status::Busy, "DeadButStillPlaying"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PcMemberFixture, StateFollowsTheMotionFromFrameToFrame) {
    AddMember("Member", false);
    test.Step();
    EXPECT_EQ(status->State(), Status::Idling);
    body->motion = "atk";
    EXPECT_EQ(status->State(), Status::Idling) << "the state is that of the last update";
    // Refreshes the state at once, without waiting for a frame.
    status->UpdateState();
    EXPECT_EQ(status->State(), Status::Busy);
    body->motion = "wait";
    test.Step();
    EXPECT_EQ(status->State(), Status::Idling);
}

TEST_F(PcMemberFixture, CommittingAPendingMoveMakesItTheLastAndClearsIt) {
    AddMember("Member", false);
    const auto face = pc_member_testing::PcMemberRecord();
    status->SetNextPanelMoveData(PcMoveData(face, 6));
    status->SetReservationPanelMoveData(PcMoveData({}, 3));
    status->NowPanelUpdate();
    // The member named in the move is carried over together with the panel.
    EXPECT_EQ(status->LastPanelMoveData(), PcMoveData(face, 6));
    EXPECT_EQ(record->LastPanelNum(), 6);
    EXPECT_EQ(status->NextPanelMoveData(), PcMoveData::InvalidData());
    EXPECT_EQ(status->ReservationPanelMoveData(), PcMoveData({}, 3)) << "the queued move is not touched";
}

TEST_F(PcMemberFixture, CommittingWithoutDestinationKeepsTheLastMoveAndRewritesItsNumber) {
    AddMember("Member", false);
    record->SetLastPanelMoveData(PcMoveData({}, 2));
    // Puts the number out of step with the last move on purpose; the commit writes it back from
    // the move, so 7 becomes 2.
    record->SetLastPanelNum(7);
    status->SetReservationPanelMoveData(PcMoveData({}, 3));
    status->NowPanelUpdate();
    EXPECT_EQ(status->LastPanelMoveData(), PcMoveData({}, 2));
    EXPECT_EQ(record->LastPanelNum(), 2);
    EXPECT_EQ(status->ReservationPanelMoveData(), PcMoveData({}, 3));

    record->SetLastPanelMoveData(PcMoveData::InvalidData());
    status->NowPanelUpdate();
    // An invalid last move has the destination -1, and that is written as the number too.
    EXPECT_EQ(record->LastPanelNum(), -1);
}

TEST_F(PcMemberFixture, SetNextToNowTakesTheLastMoveAsPending) {
    AddMember("Member", false);
    record->SetLastPanelMoveData(PcMoveData({}, 5));
    status->SetNextToNow();
    EXPECT_EQ(status->NextPanelMoveData(), PcMoveData({}, 5));
}

// The record is dropped before the member is built, so nothing is attached to it. Each query then
// gives its empty answer, and the pending move is not kept as the last one.
TEST_F(PcMemberFixture, WithoutRecordTheMemberHasNoMovesAndNoHp) {
    record = nullptr;
    AddMember("Member", false);
    status->SetNextPanelMoveData(PcMoveData({}, 4));
    status->NowPanelUpdate();
    EXPECT_EQ(status->LastPanelMoveData(), PcMoveData::InvalidData());
    EXPECT_TRUE(status->IsHpZero());
    EXPECT_EQ(data->Index(), -1);
    EXPECT_EQ(status->NowPanel(), nullptr);
}

TEST(ActiveSkillTypeExtentions, NamesTheSectionOfEachSlot) {
    EXPECT_EQ(ActiveSkillTypeExtentions::ToActionScriptTag(ActiveSkillType::ActiveSkill1), "SKILL");
    EXPECT_EQ(ActiveSkillTypeExtentions::ToActionScriptTag(ActiveSkillType::ActiveSkill2), "SKILL2");
    // A value without a section gives no tag, so the result has to be checked before use.
    EXPECT_EQ(ActiveSkillTypeExtentions::ToActionScriptTag(static_cast<ActiveSkillType>(3)), std::nullopt);
}

}  // namespace
