// The party as the assembled client registers it for the script engine: a member object is known by
// its record link and answers its status and panel moves; other objects are no members; the first
// boss's target panels read nothing while no board stands. A battle resumed from a backup stands its
// party on the recorded panels, and a drag across three panels sends the members onto them; tracing a
// member's stone pattern from its face icon fires its formation.
#include "ClientLoginFixture.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyData.h"
#include "battle/flow/Battle.h"
#include "battle/flow/BattleTutorial.h"
#include "battle/flow/PauseMenu.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanel.h"
#include "battle/party/FormationPanelCondition.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/party/SummonElementEffect.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "battle/rules/StunCondition.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/BattlePartyPort.h"
#include "script/CharacterBodyBehaviour.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryMonsterBase.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class BattlePartyInClientTest : public app_test::ClientLoginFixture {
protected:
    /// Resumes the recorded battle and steps until its view has built the three main members and the
    /// sub members.
    void ResumeWithParty(const TemporaryBattleData& record, std::size_t subMembers, PauseMenu*& menu,
                         BattlePartyBehaviour*& party) {
        ASSERT_NO_FATAL_FAILURE(ResumeBattle(record, menu));
        ASSERT_TRUE(StepUntil([&] {
            party = app->Runtime().FindObjectOfType<BattlePartyBehaviour>();
            return party && party->GetMainMemberList().size() == 3 && party->GetSubMemberList().size() == subMembers;
        })) << "the battle view builds the recorded party";
    }
    /// Closes the resumed battle's pause menu and steps into the fight, with an enemy far off that never
    /// falls so that the sample field does not clear at once.
    void Fight(PauseMenu& menu) {
        engine::Runtime& runtime = app->Runtime();
        ASSERT_NE(EnemiesBehaviour::Instance(), nullptr);
        engine::Object& enemy = runtime.CreateObject("m00001", runtime.Find("Enemies"));
        TemporaryMonsterBase base;
        base.hp = 1000000;
        enemy.AddComponent<EnemyData>().Data = std::make_shared<TemporaryBattleMonster>(base);
        enemy.SetPosition({5000, 0, 0});
        EnemiesBehaviour::Instance()->AddEnemy(enemy);
        // The fresh user's battle tutorial holds the board for its own script; the board is the player's.
        if (auto* tutorial = runtime.FindObjectOfType<BattleTutorial>()) runtime.DestroyImmediate(*tutorial);
        menu.GetObject().Find(PauseMenu::ResumeButtonPath)->GetComponent<engine::Button>()->OnClick().Raise();
        ASSERT_TRUE(StepUntil([] { return Battle::Instance() && Battle::Instance()->State() == Battle::Status::Battle; }));
    }
    /// Resumes the recorded battle of three main members and no sub member and steps into the fight.
    void ResumeAndFight(const TemporaryBattleData& record, BattlePartyBehaviour*& party) {
        PauseMenu* menu = nullptr;
        ASSERT_NO_FATAL_FAILURE(ResumeWithParty(record, 0, menu, party));
        ASSERT_NO_FATAL_FAILURE(Fight(*menu));
    }
};

std::shared_ptr<TemporaryBattleCharacter> BattlePartyInClientRecord(int32_t id, int32_t hp, int32_t lastPanel) {
    auto record = std::make_shared<TemporaryBattleCharacter>();
    record->m_MasterCharaId = id;
    record->m_BaseMaxHp = 100;
    record->SetHp(hp);
    record->SetLastPanelNum(lastPanel);
    return record;
}

/// A battle of three members on the top lane.
TemporaryBattleData BattlePartyInClientTopLane() {
    TemporaryBattleData record;
    record.SetRequestParam(1, 1, {}, nullptr, "0");
    record.CharacterList() = {BattlePartyInClientRecord(10001, 100, 1), BattlePartyInClientRecord(10002, 100, 2),
                              BattlePartyInClientRecord(10003, 100, 3)};
    return record;
}

TEST_F(BattlePartyInClientTest, TheRegisteredPartyAnswersForItsMembersOnly) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    engine::Runtime& runtime = app->Runtime();
    engine::Object& member = runtime.CreateObject("c10001");
    auto record = std::make_shared<TemporaryBattleCharacter>();
    member.AddComponent<PcData>().Data = record;
    auto& status = member.AddComponent<PcActionStatus>();
    status.SetNextPanelMoveData(PcMoveData({}, 6));
    engine::Object& stranger = runtime.CreateObject("m00001");

    BattlePartyPort& party = GetBattlePartyPort();
    EXPECT_TRUE(party.IsPartyMember(member));
    EXPECT_FALSE(party.IsPartyMember(stranger));
    EXPECT_EQ(party.MemberStatus(member), record);
    EXPECT_EQ(party.MemberStatus(stranger), nullptr);
    EXPECT_EQ(party.NextPanelMoveDestination(member), 6);
    EXPECT_EQ(party.NextPanelMoveDestination(stranger), -1);

    party.TakeNextPanelMove(member);
    EXPECT_EQ(party.LastPanelMoveDestination(member), 6);
    EXPECT_EQ(party.NextPanelMoveDestination(member), 6);

    EXPECT_FALSE(party.PanelPosition(5).has_value());
    EXPECT_FALSE(party.GetBossTarget(0).has_value());
    EXPECT_FALSE(party.GetBossTargetCenter("atk").has_value());
    StopClient();
}

TEST_F(BattlePartyInClientTest, AResumedBattleShowsThePartyOnItsLastPanelsAndAFallenMemberAtTheSubPosition) {
    TemporaryBattleData record;
    record.SetRequestParam(1, 1, {}, nullptr, "0");
    record.CharacterList() = {BattlePartyInClientRecord(10001, 80, 6), BattlePartyInClientRecord(10002, 100, 1),
                              BattlePartyInClientRecord(10003, 0, 9), BattlePartyInClientRecord(10001, 100, 0),
                              BattlePartyInClientRecord(10002, 100, 0)};
    PauseMenu* menu = nullptr;
    BattlePartyBehaviour* party = nullptr;
    ASSERT_NO_FATAL_FAILURE(ResumeWithParty(record, 2, menu, party));
    engine::Runtime& runtime = app->Runtime();
    app->Step(2);
    ASSERT_NE(PanelGroup::Instance(), nullptr);
    const engine::Object* sub = runtime.Find("SubMemberPos");
    ASSERT_NE(sub, nullptr);

    const auto members = party->GetMainMemberList();
    const std::vector<int32_t> panels{6, 1};
    for (std::size_t slot = 0; slot < panels.size(); ++slot) {
        const engine::Object& member = *members[slot];
        EXPECT_EQ(member.GetComponent<PcActionStatus>()->LastPanelMoveData().GetDestinationPanelNumber(), panels[slot]);
        const engine::Vector3 anchor = PanelGroup::Instance()->getPanelPosition(panels[slot]);
        EXPECT_FLOAT_EQ(member.Position().x, anchor.x) << slot;
        EXPECT_FLOAT_EQ(member.Position().y, anchor.y) << slot;
        EXPECT_TRUE(member.ActiveInHierarchy()) << slot;
        const auto* body = member.GetComponent<CharacterBodyBehaviour>();
        ASSERT_NE(body, nullptr) << slot;
        EXPECT_EQ(body->getMotionName(), "wait") << slot;
    }
    EXPECT_FLOAT_EQ(members[2]->Position().x, sub->Position().x) << "the member without HP waits at the sub position";
    EXPECT_EQ(party->GetAliveMainList(), (BattlePartyBehaviour::MemberList{members[0], members[1]}));
    for (const auto& waiting : party->GetSubMemberList()) EXPECT_FLOAT_EQ(waiting->Position().x, sub->Position().x);
}

TEST_F(BattlePartyInClientTest, InAResumedBattleADragAcrossThreePanelsMovesTheMembersOntoThem) {
    TemporaryBattleData record = BattlePartyInClientTopLane();
    BattlePartyBehaviour* party = nullptr;
    ASSERT_NO_FATAL_FAILURE(ResumeAndFight(record, party));
    engine::Runtime& runtime = app->Runtime();
    auto* trace = runtime.FindObjectOfType<FormationPanelTraceController>();
    ASSERT_NE(trace, nullptr);
    trace->SetEnabled(true);
    ASSERT_TRUE(StepUntil([&] { return party->GetState() == BattlePartyBehaviour::State::EveryoneIsStandby; }));
    app->Step(2);

    std::vector<const engine::Object*> panels;
    for (int32_t number : {7, 8, 9}) {
        const FormationPanel* panel = FormationPanel::GetFromPanelNumber(number);
        ASSERT_NE(panel, nullptr) << number;
        panels.push_back(&panel->GetObject());
    }
    ASSERT_NO_FATAL_FAILURE(DragOver(panels));
    auto standing = [&] {
        std::vector<int32_t> numbers;
        for (engine::Object* member : party->GetMainMemberList())
            numbers.push_back(member->GetComponent<PcActionStatus>()->LastPanelMoveData().GetDestinationPanelNumber());
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    };
    EXPECT_TRUE(StepUntil([&] {
        return standing() == std::vector<int32_t>{7, 8, 9} &&
               party->GetState() == BattlePartyBehaviour::State::EveryoneIsStandby;
    }, 30)) << "the members stand on 7, 8 and 9";
}

TEST_F(BattlePartyInClientTest, AResumedStunnedMemberBlocksItsPanelInTheRealBattle) {
    TemporaryBattleData record = BattlePartyInClientTopLane();
    record.CharacterList()[0]->SetIsStun(true);
    record.CharacterList()[0]->SetStunTime(60);
    BattlePartyBehaviour* party = nullptr;
    ASSERT_NO_FATAL_FAILURE(ResumeAndFight(record, party));
    ASSERT_NE(FormationPanelCondition::Instance(), nullptr) << "the battle scene holds the panel conditions";
    engine::Object* stunned = party->GetMainMemberList().at(0);
    EXPECT_TRUE(StepUntil([&] { return FormationPanelCondition::Instance()->IsFailure(1); }, 30));
    ASSERT_NE(stunned->GetComponent<StunCondition>(), nullptr);
    EXPECT_FLOAT_EQ(stunned->GetComponent<StunCondition>()->WaitTime, 60);
    EXPECT_FALSE(FormationPanelCondition::Instance()->IsFailure(2));
}

TEST_F(BattlePartyInClientTest, InAResumedBattleTracingAMembersStonePatternFiresItsFormation) {
    // Stone 20003 of the sample carries the earth formation: panels 7, 8 and 9, two buffs, 24 s of cool time.
    TemporaryBattleData record = BattlePartyInClientTopLane();
    for (std::size_t i = 0; i < record.CharacterList().size(); ++i) record.CharacterList()[i]->SetPartyIndex(static_cast<int32_t>(i));
    record.CharacterList()[1]->m_MasterElementStoneId = 20003;
    record.CharacterList()[1]->m_ElementStoneLevel = 1;
    BattlePartyBehaviour* party = nullptr;
    ASSERT_NO_FATAL_FAILURE(ResumeAndFight(record, party));
    engine::Runtime& runtime = app->Runtime();
    auto* trace = runtime.FindObjectOfType<FormationPanelTraceController>();
    auto* summon = runtime.FindObjectOfType<SummonElementEffect>();
    ASSERT_NE(trace, nullptr);
    ASSERT_NE(summon, nullptr) << "the battle scene carries the summon picture";
    trace->SetEnabled(true);
    ASSERT_TRUE(StepUntil([&] { return party->GetState() == BattlePartyBehaviour::State::EveryoneIsStandby; }));

    TemporaryBattleData& battle = TemporaryData::BattleData();
    const auto invoker = battle.MainMember().at(1);
    const engine::Object* icon = runtime.Find("Header/Face2/Face");
    ASSERT_NE(icon, nullptr);
    icon->GetComponent<engine::Button>()->OnClick().Raise();
    bool pictured = false;
    ASSERT_TRUE(StepUntil([&] {
        pictured = pictured || !summon->AnimationGameObjects().empty();
        return !battle.FormationBuffInfoList().empty();
    }, 30)) << "the members reach 7, 8 and 9 and the formation fires";
    EXPECT_EQ(battle.FormationBuffInfoList().size(), 2u);
    for (const auto& info : battle.FormationBuffInfoList()) EXPECT_EQ(info.invokerIndex, invoker->PartyIndex());
    EXPECT_EQ(battle.UseFormationCnt, 2);
    EXPECT_TRUE(pictured || !summon->AnimationGameObjects().empty()) << "the summon picture plays";
    EXPECT_EQ(invoker->FormationCoolTimeLeft(), 0) << "no cool time while the buffs run";

    // The buffs are cut short to keep the test quick; the cool time follows the last of them. The timers
    // count a fixed animation step a frame while these frames follow real time, so this comes before
    // the wait for the picture's end.
    for (auto& info : battle.FormationBuffInfoList()) info.buff.ReduceTimeLeft(info.buff.TimeLeft() - 0.1f);
    ASSERT_TRUE(StepUntil([&] { return battle.FormationBuffInfoList().empty(); }, 5));
    EXPECT_GT(invoker->FormationCoolTimeLeft(), 20.0f);
    EXPECT_FALSE(invoker->CanActivateFormation());
    EXPECT_TRUE(StepUntil([&] { return summon->AnimationGameObjects().empty(); }, 10)) << "the picture goes at its End";
}

}  // namespace
