// The party controller with the sample party: starting and resumed panels, the sub position of a
// member without HP, the command loop (ignored and dropped commands, Failure panels, stunned members,
// reserved moves), the member queries, the draw order and the effect warm-up.
#include "BattlePartyFixture.h"

#include "battle/party/FormationPanelCondition.h"
#include "battle/party/PcActionNormal.h"
#include "engine/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using battle_party_testing::BattlePartyFixture;

// Starts a real party on shaped battle records and reads the outcome back as panel numbers,
// positions and member lists. StartParty runs the frame that builds the members, so Disable flags,
// resumed panels and the length of the record list are set before it, while HP and stun are also
// changed later. PartyMoves turns panel numbers into a command for OnPanelTraced, and more frames
// are stepped before the tests read who took which move.
class BattlePartyBehaviourTest : public BattlePartyFixture {};

// Reads the destination of each member's last move, not its position, so a member standing off the
// board still reports its panel.
std::vector<int32_t> PartyPanels(const BattlePartyBehaviour& party) {
    std::vector<int32_t> panels;
    for (engine::Object* member : party.GetMainMemberList()) panels.push_back(BattlePartyFixture::LastPanel(member));
    return panels;
}

std::vector<PcMoveData> PartyMoves(std::initializer_list<int32_t> panels) {
    std::vector<PcMoveData> moves;
    for (int32_t panel : panels) moves.emplace_back(std::weak_ptr<TemporaryBattleCharacter>{}, panel);
    return moves;
}

TEST_F(BattlePartyBehaviourTest, MembersStandOnTheirSlotsStartingPanelsAndAnEmptySlotLeavesItsPanelFree) {
    records[1]->Disable = true;
    BattlePartyBehaviour& started = StartParty();
    // The list closes up but the panels do not: index 1 is now records[2], which keeps panel 8 of
    // its own slot.
    EXPECT_EQ(PartyPanels(started), (std::vector<int32_t>{2, 8}));
    EXPECT_EQ(started.GetSubMemberList().size(), 2u);
    for (const auto& sub : started.GetSubMemberList()) {
        EXPECT_FLOAT_EQ(sub->Position().x, subPosition->Position().x);
        EXPECT_FLOAT_EQ(sub->Position().y, subPosition->Position().y);
    }
    EXPECT_FLOAT_EQ(started.GetMainMemberList()[1]->Position().x, PanelGroup::Instance()->getPanelPosition(8).x);
    EXPECT_FLOAT_EQ(started.GetMainMemberList()[1]->Position().y, PanelGroup::Instance()->getPanelPosition(8).y);
    for (engine::Object* member : started.GetMainMemberList()) {
        EXPECT_EQ(member->Parent(), partyObject);
        EXPECT_EQ(member->LocalScale(), (engine::Vector3{1.15f, 1.15f, 0}));
        for (const char* child : {"Buff", "Debuff", "damage"}) EXPECT_NE(member->Find(child), nullptr) << child;
        EXPECT_FALSE(member->Find("Buff")->ActiveSelf());
    }
    EXPECT_EQ(started.GetState(), BattlePartyBehaviour::State::EveryoneIsStandby);
}

TEST_F(BattlePartyBehaviourTest, AResumedRecordPutsMembersOnTheirLastPanelsAndOneWithoutHpAtTheSubPosition) {
    TemporaryData::BattleData().SetBackupLoad(true);
    records[0]->SetLastPanelNum(5);
    records[1]->SetLastPanelNum(0);
    records[2]->SetLastPanelNum(9);
    records[2]->SetHp(0);
    BattlePartyBehaviour& started = StartParty();
    test.Step(2);
    // Slot 1 resumed with 0, which is no panel, and gets 4; the stored 5 and 9 are taken as they
    // are. The member without HP keeps number 9 although its object stands at x -400, so panel
    // number and position can differ.
    EXPECT_EQ(PartyPanels(started), (std::vector<int32_t>{5, 4, 9}));
    engine::Object* fallen = started.GetMainMemberList()[2];
    EXPECT_FLOAT_EQ(fallen->Position().x, subPosition->Position().x);
    EXPECT_EQ(started.GetAliveMainList().size(), 2u);
}

TEST_F(BattlePartyBehaviourTest, ARepeatedPanelOrTooFewMovesChangeNothing) {
    BattlePartyBehaviour& started = StartParty();
    // Three moves for three takers, but panel 1 twice; the second command has distinct panels but
    // only two moves. Each is refused as a whole.
    started.OnPanelTraced(PartyMoves({1, 1, 3}));
    EXPECT_FALSE(started.IsPanelInput());
    started.OnPanelTraced(PartyMoves({1, 3}));
    EXPECT_FALSE(started.IsPanelInput());

}

// One command to panels 1, 3 and 7 under given conditions. A stunnedSlot of -1 stuns nobody;
// expected has one entry per main member in list order, where -1 means no next move.
struct CommandCase {
    const char* name;
    std::vector<int32_t> failurePanels;
    int stunnedSlot;
    std::vector<int32_t> expected;
};

class BattlePartyCommandTest : public BattlePartyFixture, public testing::WithParamInterface<CommandCase> {};

TEST_P(BattlePartyCommandTest, EachTakerGetsTheNextUsableMove) {
    const CommandCase& c = GetParam();
    auto& conditions = test.Create("FormationPanelCondition").AddComponent<FormationPanelCondition>();
    for (int32_t panel : c.failurePanels)
        FormationPanelCondition::SetConditionByPanelNo(panel, FormationPanelCondition::ConditionType::Failure);
    ASSERT_EQ(FormationPanelCondition::Instance(), &conditions);
    if (c.stunnedSlot >= 0) records[static_cast<std::size_t>(c.stunnedSlot)]->SetIsStun(true);
    BattlePartyBehaviour& started = StartParty();
    // With the action component off nobody walks, so a taken move stays in the next slot where it
    // can be read.
    for (engine::Object* member : started.GetMainMemberList()) member->GetComponent<PcActionNormal>()->SetEnabled(false);
    started.OnPanelTraced(PartyMoves({1, 3, 7}));
    test.Step(2);
    std::vector<int32_t> next;
    for (engine::Object* member : started.GetMainMemberList()) next.push_back(NextPanel(member));
    // With 3 a Failure panel, 1 and 7 go to the first two members and the third gets -1. With the
    // middle member stunned, 1 goes to slot 0, 3 to slot 2, and 7 is left without a taker.
    EXPECT_EQ(next, c.expected);
    EXPECT_FALSE(started.IsPanelInput());
}

INSTANTIATE_TEST_SUITE_P(Commands, BattlePartyCommandTest,
                         testing::Values(CommandCase{"Plain", {}, -1, {1, 3, 7}},
                                         CommandCase{"OneFailure", {3}, -1, {1, 7, -1}},
                                         CommandCase{"AllFailure", {1, 3, 7}, -1, {-1, -1, -1}},
                                         CommandCase{"StunnedMiddle", {}, 1, {1, -1, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattlePartyBehaviourTest, ACommandWhileMovingBecomesReservedMovesAndRunsWhenTheMovesEnd) {
    BattlePartyBehaviour& started = StartParty();
    const auto members = started.GetMainMemberList();
    for (engine::Object* member : members) member->GetComponent<PcActionNormal>()->SetEnabled(false);
    started.OnPanelTraced(PartyMoves({1, 3, 7}));
    test.Step(2);
    started.OnPanelTraced(PartyMoves({4, 5, 6}));
    test.Step(2);
    EXPECT_TRUE(started.IsPanelInput());
    // The second command did not overwrite the first: 4 waits in the reservation slot while 1 is
    // still the next panel.
    EXPECT_EQ(Slots(members[0]).ReservationPanelMoveData().GetDestinationPanelNumber(), 4);
    EXPECT_EQ(NextPanel(members[0]), 1);
    // Stands in for walking, which the disabled components do not do: it completes each member's
    // move, and the reserved moves are taken only after that.
    for (engine::Object* member : members) Slots(member).NowPanelUpdate();
    EXPECT_TRUE(started.IsMoveEnd());
    test.Step(3);
    EXPECT_EQ(NextPanel(members[0]), 4);
    EXPECT_EQ(NextPanel(members[2]), 6);
    EXPECT_FALSE(started.IsPanelInput());
}

TEST_F(BattlePartyBehaviourTest, TheSingleMemberQueriesAnswerNoneWithALogLineWithoutExactlyOneMatch) {
    BattlePartyBehaviour& started = StartParty();
    std::vector<std::string> lines;
    // The sink refers to the local vector, so it has to be removed before the test returns.
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(started.GetMainMemberByIndexInParty(1), started.GetMainMemberList()[1]);
    EXPECT_EQ(started.GetSubMemberByIndexInParty(1), started.GetSubMemberList()[1].Get());
    EXPECT_EQ(started.GetSubMemberByTemporaryBattleCharacter(records[3].get()), started.GetSubMemberList()[0].Get());
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(started.GetMainMemberByIndexInParty(3), nullptr);
    EXPECT_EQ(started.GetSubMemberByIndexInParty(2), nullptr);
    EXPECT_EQ(started.GetSubMemberByTemporaryBattleCharacter(records[0].get()), nullptr);
    engine::SetLogSink({});
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(started.GetGameObjectInMainMember(records[2].get()), started.GetMainMemberList()[2]);
    EXPECT_EQ(started.GetGameObjectInMainMember(records[3].get()), nullptr);
}

TEST_F(BattlePartyBehaviourTest, QueriesLeaveOutDeadAndStunnedMembersAsEachSays) {
    BattlePartyBehaviour& started = StartParty();
    const auto members = started.GetMainMemberList();
    records[0]->SetHp(0);
    records[1]->SetIsStun(true);
    // No frame is stepped after the HP and stun changes, so the queries must read the records at
    // the moment of the call. A stunned member still counts as alive, but not as active.
    EXPECT_EQ(started.GetAliveMainList(), (BattlePartyBehaviour::MemberList{members[1], members[2]}));
    EXPECT_EQ(started.GetAliveMainAndActiveList(), (BattlePartyBehaviour::MemberList{members[2]}));
    EXPECT_EQ(started.GetActiveMember(), (BattlePartyBehaviour::MemberList{members[2]}));
    EXPECT_EQ(started.GetHeadAliveMainAndMoveMember(), members[1]);
    records[3]->m_UserCharacterId = 7;
    records[0]->m_UserCharacterId = 5;
    // The result follows party order, main before sub, whatever the order of the ids, and the dead
    // members[0] is still listed.
    EXPECT_EQ(started.GetMyAllMemberList(),
              (BattlePartyBehaviour::MemberList{members[0], started.GetSubMemberList()[0].Get()}));
    EXPECT_EQ(started.GetNotMyAllMemberList().size(), 3u);
    started.PartyMove(true);
    EXPECT_FALSE(members[0]->GetComponent<PcActionNormal>()->IsMove());
    EXPECT_TRUE(members[2]->GetComponent<PcActionNormal>()->IsMove());
}

TEST_F(BattlePartyBehaviourTest, ChildrenAreOrderedByDescendingDepthAndEffectsAreWarmedUpOnceOutOfSight) {
    BattlePartyBehaviour& started = StartParty();
    const auto members = started.GetMainMemberList();
    test.Step();
    const std::vector<engine::Object*> children = partyObject->Children();
    ASSERT_EQ(children.size(), 5u);
    for (std::size_t i = 1; i < children.size(); ++i)
        EXPECT_GE(children[i - 1]->Position().z, children[i]->Position().z) << i;
    // Equal neighbours pass the loop, so a party all at one depth would too; this check rules that
    // out.
    EXPECT_NE(children.front()->Position().z, children.back()->Position().z);

    std::vector<std::string> names;
    for (engine::Object* effect : effects->Children()) {
        EXPECT_EQ(effect->LocalPosition(), (engine::Vector3{3000, 3000, 0}));
        // The sample party holds 10001 and 10002 twice, so a warm-up repeated per member would
        // show as a repeated name.
        EXPECT_EQ(std::count(names.begin(), names.end(), effect->Name()), 0) << effect->Name();
        names.push_back(effect->Name());
    }
}

}  // namespace

namespace {

TEST_F(BattlePartyBehaviourTest, ThePartyIsDeadOnlyWhenEveryMemberIsAndAnEmptyPartyStandsBy) {
    for (auto& record : records) record->Disable = true;
    BattlePartyBehaviour& empty = StartParty();
    test.Step();
    EXPECT_TRUE(empty.GetMainMemberList().empty());
    // "All members are dead" also holds for an empty list, so having no members must be told apart
    // from a defeat.
    EXPECT_EQ(empty.GetState(), BattlePartyBehaviour::State::EveryoneIsStandby);
}

TEST_F(BattlePartyBehaviourTest, WithoutSubMembersThePartyIsDeadOnceEveryMainMemberIs) {
    records.resize(3);
    // SetUp already handed over five records; shortening the local vector alone would leave two
    // living sub members in the battle.
    TemporaryData::BattleData().CharacterList() = records;
    BattlePartyBehaviour& started = StartParty();
    for (auto& record : records) record->SetHp(0);
    test.Step(2);
    EXPECT_EQ(started.GetState(), BattlePartyBehaviour::State::EveryoneIsDead);
}

}  // namespace
