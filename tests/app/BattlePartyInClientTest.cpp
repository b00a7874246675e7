// The party as the assembled client registers it for the script engine: a member object is known by
// its record link and answers its status and panel moves; other objects are no members; the first
// boss's target panels read nothing while no board stands. A battle resumed from a backup stands its
// party on the recorded panels.
#include "ClientLoginFixture.h"

#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/BattlePartyPort.h"
#include "script/CharacterBodyBehaviour.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"

#include <memory>
#include <vector>

namespace {

class BattlePartyInClientTest : public app_test::ClientLoginFixture {};

std::shared_ptr<TemporaryBattleCharacter> BattlePartyInClientRecord(int32_t id, int32_t hp, int32_t lastPanel) {
    auto record = std::make_shared<TemporaryBattleCharacter>();
    record->m_MasterCharaId = id;
    record->m_BaseMaxHp = 100;
    record->SetHp(hp);
    record->SetLastPanelNum(lastPanel);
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
    ASSERT_NO_FATAL_FAILURE(ResumeBattle(record, menu));
    engine::Runtime& runtime = app->Runtime();
    BattlePartyBehaviour* party = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        party = runtime.FindObjectOfType<BattlePartyBehaviour>();
        return party && party->GetMainMemberList().size() == 3 && party->GetSubMemberList().size() == 2;
    })) << "the battle view builds the recorded party";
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

}  // namespace
