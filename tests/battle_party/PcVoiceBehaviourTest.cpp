// A party member's battle voices: the sample voice table over the sample party's battle voice sheets, a
// Damage voice dropped while the member speaks and a Dying one cutting in, Attack voices blocked on the
// animation clock, an even pick among the non-empty names, nothing without a row, and the voice player
// going with the member.

#include "../battle/BattleVoiceFixture.h"

#include "battle/party/PcData.h"
#include "battle/party/PcVoiceBehaviour.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryData.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

class PcVoice : public battle_testing::BattleVoiceFixture {
protected:
    static constexpr int FramesPerSecond = 10;

    PcVoice() : BattleVoiceFixture("battle_character_voice.csv", &TemporaryData::CreateBattleCharacterVoiceList, 66) {}

    void PrepareScene() override {
        for (int32_t id : {10001, 10002, 10099}) {
            MasterChara::Columns columns;
            columns.id = id;
            MasterData::charaList().emplace(id, std::make_shared<const MasterChara>(columns));
        }
        test.runtime.SetTargetFrameRate(FramesPerSecond);
    }

    /// A member of that character with its voice; the first one's player has key 1.
    PcVoiceBehaviour& Member(int32_t id) {
        engine::Object& member = test.Create("Member");
        auto record = std::make_shared<TemporaryBattleCharacter>();
        record->m_MasterCharaId = id;
        member.AddComponent<PcData>().Data = record;
        return member.AddComponent<PcVoiceBehaviour>();
    }
    static const SoundPlayer& Player() { return *SoundManager::Instance()->VoicePlayer(1); }
};

TEST_F(PcVoice, ADamageVoiceWaitsForSilenceWhileADyingVoiceCutsIn) {
    if (IsSkipped()) return;
    PcVoiceBehaviour& voice = Member(10001);
    EXPECT_EQ(voice.ResourceId(), "c10001");
    voice.PlayVoice(PcVoiceType::Appearance);
    ASSERT_TRUE(Player().IsPlaying("vo_c10001_appearance_01"));
    test.Step();
    voice.PlayVoice(PcVoiceType::Damage);
    EXPECT_TRUE(Player().IsPlaying("vo_c10001_appearance_01"));
    EXPECT_FALSE(Player().IsPlaying("vo_c10001_damage_01") || Player().IsPlaying("vo_c10001_damage_02"));
    voice.PlayVoice(PcVoiceType::Dying);
    EXPECT_TRUE(Player().IsPlaying("vo_c10001_dying_01"));
    EXPECT_FALSE(Player().IsPlaying("vo_c10001_appearance_01"));

    // The cry is 0.6 s long: once it has ended, a Damage voice plays.
    test.Step(8);
    ASSERT_FALSE(Player().IsPlaying());
    voice.PlayVoice(PcVoiceType::Damage);
    EXPECT_TRUE(Player().IsPlaying("vo_c10001_damage_01") || Player().IsPlaying("vo_c10001_damage_02"));
}

struct PcVoiceBlockCase {
    const char* what;
    float speed;
    int frames;
    bool plays;
};

class PcVoiceBlock : public PcVoice, public testing::WithParamInterface<PcVoiceBlockCase> {};

// Frames are 0.1 s apart; the block of 1 s runs on the animation clock.
TEST_P(PcVoiceBlock, AnAttackVoicePlaysOnlyOnceTheBlockHasRunOut) {
    if (IsSkipped()) return;
    const PcVoiceBlockCase& c = GetParam();
    TimeUtil::SetAnimationTimeScale(c.speed);
    PcVoiceBehaviour& voice = Member(10001);
    test.Step();
    voice.BlockAttackVoice(1);
    test.Step(c.frames);
    voice.PlayVoice(PcVoiceType::Attack);
    EXPECT_EQ(Player().IsPlaying(), c.plays);
    voice.PlayVoice(PcVoiceType::Formation);
    EXPECT_TRUE(Player().IsPlaying("vo_c10001_formation_01")) << "the block holds Attack voices only";
}

INSTANTIATE_TEST_SUITE_P(Cases, PcVoiceBlock,
                         testing::Values(PcVoiceBlockCase{"normal at 0.5s", 1, 5, false},
                                         PcVoiceBlockCase{"normal at 1.1s", 1, 11, true},
                                         PcVoiceBlockCase{"double at 0.3s", 2, 3, false},
                                         PcVoiceBlockCase{"double at 0.6s", 2, 6, true}),
                         testing_support::NameFromWhat());

// c10002's attack voices are attack_01, an empty cell and attack_03.
TEST_F(PcVoice, TheRealNamesAroundAnEmptyCellArePickedEvenly) {
    if (IsSkipped()) return;
    PcVoiceBehaviour& voice = Member(10002);
    std::map<std::string, int> heard;
    constexpr int Draws = 400;
    for (int draw = 0; draw < Draws; ++draw) {
        voice.PlayVoice(PcVoiceType::Attack);
        for (const char* name : {"vo_c10002_attack_01", "vo_c10002_attack_02", "vo_c10002_attack_03"})
            if (Player().IsPlaying(name)) ++heard[name];
        test.Step();
    }
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard["vo_c10002_attack_01"] + heard["vo_c10002_attack_03"], Draws);
    EXPECT_NEAR(heard["vo_c10002_attack_01"], Draws / 2, Draws / 10);
}

TEST_F(PcVoice, AMemberWithoutARowPlaysNothing) {
    if (IsSkipped()) return;
    PcVoiceBehaviour& voice = Member(10099);
    ASSERT_NE(SoundManager::Instance()->VoicePlayer(1), nullptr);
    for (int type = 0; type <= static_cast<int>(PcVoiceType::QuestresultLevelup); ++type) {
        voice.PlayVoice(static_cast<PcVoiceType>(type));
        EXPECT_FALSE(Player().IsPlaying()) << type;
    }
}

TEST_F(PcVoice, TheVoicePlayerGoesWithTheMember) {
    if (IsSkipped()) return;
    PcVoiceBehaviour& voice = Member(10001);
    ASSERT_NE(SoundManager::Instance()->VoicePlayer(1), nullptr);
    test.runtime.Destroy(voice.GetObject());
    test.Step();
    EXPECT_EQ(SoundManager::Instance()->VoicePlayer(1), nullptr);
    EXPECT_EQ(SoundManager::Instance()->VoiceAcbResourceCount(), 0u);
}

}  // namespace
