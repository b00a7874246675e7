// The party as the assembled client registers it for the script engine: a member object is known by
// its record link and answers its status and panel moves; other objects are no members; the first
// boss's target panels read nothing while no board stands.
#include "ClientRoadFixture.h"

#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/BattlePartyPort.h"
#include "state/session/TemporaryBattleCharacter.h"

namespace {

class BattlePartyInClientTest : public app_test::ClientRoadFixture {};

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

}  // namespace
