// The members' battle voices as the assembled client registers them for the script engine's "PCVoice"
// command: a member with a voice plays through it, any other object is left to the caller.
#include "ClientRoadFixture.h"

#include "battle/party/PcData.h"
#include "battle/party/PcVoiceBehaviour.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/BattlePartyPort.h"
#include "state/session/TemporaryBattleCharacter.h"

#include <memory>

namespace {

class BattlePartyVoiceInClientTest : public app_test::ClientRoadFixture {};

TEST_F(BattlePartyVoiceInClientTest, OnlyAMemberWithAVoicePlaysTheCommand) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    engine::Runtime& runtime = app->Runtime();
    engine::Object& member = runtime.CreateObject("c10001");
    auto record = std::make_shared<TemporaryBattleCharacter>();
    record->m_MasterCharaId = 10001;
    member.AddComponent<PcData>().Data = record;
    member.AddComponent<PcVoiceBehaviour>();
    engine::Object& voiceless = runtime.CreateObject("c10002");
    voiceless.AddComponent<PcData>().Data = record;

    BattlePartyPort& party = GetBattlePartyPort();
    EXPECT_TRUE(party.PlayMemberVoice(member, PcVoiceType::Attack));
    EXPECT_TRUE(party.PlayMemberVoice(member, PcVoiceType::Continue));
    EXPECT_FALSE(party.PlayMemberVoice(voiceless, PcVoiceType::Attack));
    StopClient();
}

}  // namespace
