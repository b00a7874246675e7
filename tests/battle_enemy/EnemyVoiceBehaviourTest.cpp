// An enemy's voices: the sample monster voice table over the sample voice sheets of the battle, one
// non-empty name of the asked kind at a time, nothing without a row, and the voice player going with
// the enemy.

#include "../battle/BattleVoiceFixture.h"

#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyVoiceBehaviour.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryMonsterBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

// Feeds the base fixture with the monster voice table and the function that loads it, then builds
// enemies whose resource id selects their row.
class EnemyVoice : public battle_testing::BattleVoiceFixture {
protected:
    EnemyVoice() : BattleVoiceFixture("battle_monster_voice.csv", &TemporaryData::CreateBattleMonsterVoiceList, 65) {}

    /// An enemy of that monster resource with its voice.
    EnemyVoiceBehaviour& Enemy(const std::string& resource) {
        engine::Object& enemy = test.Create("Enemy");
        TemporaryMonsterBase row;
        row.id = 1;
        row.resource_id = resource;
        row.hp = 100;
        // The record is in place before the voice component is added, so the component can find
        // its resource id from the start.
        enemy.AddComponent<EnemyData>().Data = std::make_shared<TemporaryBattleMonster>(row);
        return enemy.AddComponent<EnemyVoiceBehaviour>();
    }
};

// A resource, a kind of voice and all the names that may be heard; an empty set means silence.
struct EnemyVoiceRow {
    const char* resource;
    EnemyVoiceBehaviour::VoiceType type;
    std::set<std::string> heard;
};

class EnemyVoiceRows : public EnemyVoice, public testing::WithParamInterface<EnemyVoiceRow> {};

// The enemy's player is the service's only voice player, so its key is 1.
TEST_P(EnemyVoiceRows, PlaysEachNonEmptyNameOfTheKindAndNothingElse) {
    if (IsSkipped()) return;
    const EnemyVoiceRow& row = GetParam();
    EnemyVoiceBehaviour& voice = Enemy(row.resource);
    EXPECT_EQ(voice.ResourceId(), row.resource);
    const SoundPlayer* player = Sound().VoicePlayer(1);
    ASSERT_NE(player, nullptr);
    std::set<std::string> heard;
    // One call plays one name, so it takes repeated calls until both dying voices of "m00001" have
    // been heard.
    for (int play = 0; play < 24; ++play) {
        voice.PlayVoice(row.type);
        // The cues tried include those of the other kind. A voice of the wrong kind would enter
        // the set and break the comparison at the end.
        for (const char* cue : {"_dying_01", "_dying_02", "_action_00_01"}) {
            const std::string name = std::string("vo_") + row.resource + cue;
            if (player->IsPlaying(name)) heard.insert(name);
        }
        // For a silent row no voice at all may play, not just none of the cues listed above.
        if (row.heard.empty()) {
            EXPECT_FALSE(player->IsPlaying()) << row.resource;
        }
        test.Step();
    }
    EXPECT_EQ(heard, row.heard) << row.resource;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyVoiceRows,
    testing::Values(EnemyVoiceRow{"m00001", EnemyVoiceBehaviour::VoiceType::Dying,
                                  {"vo_m00001_dying_01", "vo_m00001_dying_02"}},
                    EnemyVoiceRow{"m00002", EnemyVoiceBehaviour::VoiceType::Dying, {"vo_m00002_dying_01"}},
                    EnemyVoiceRow{"m00003", EnemyVoiceBehaviour::VoiceType::Action00, {"vo_m00003_action_00_01"}},
                    EnemyVoiceRow{"m00009", EnemyVoiceBehaviour::VoiceType::Dying, {}}));

// The row exists here, but both action names are empty, which differs from "m00009" having no row.
TEST_F(EnemyVoice, AMonsterWhoseNamesOfTheKindAreAllEmptyPlaysNothing) {
    if (IsSkipped()) return;
    // Replaces the sample table, so the list has to be created again before an enemy is made from
    // it.
    Install("battle_monster_voice.csv", "resource_id,dying_01,action_00_01,action_00_02\nm00001,vo_m00001_dying_01,,\n");
    ASSERT_TRUE(TemporaryData::CreateBattleMonsterVoiceList().Ok());
    EnemyVoiceBehaviour& voice = Enemy("m00001");
    voice.PlayVoice(EnemyVoiceBehaviour::VoiceType::Action00);
    EXPECT_FALSE(Sound().IsPlayingVoice(1));
    // The same enemy then plays its dying voice, which shows that the silence before came from the
    // empty names and not from a broken player.
    voice.PlayVoice(EnemyVoiceBehaviour::VoiceType::Dying);
    EXPECT_TRUE(Sound().IsPlayingVoice(1));
}

TEST_F(EnemyVoice, TheVoicePlayerGoesWithTheEnemy) {
    if (IsSkipped()) return;
    EnemyVoiceBehaviour& voice = Enemy("m00001");
    ASSERT_NE(Sound().VoicePlayer(1), nullptr);
    test.runtime.Destroy(voice.GetObject());
    // The removal is checked after a frame has passed; by then the player and the voice sheets it
    // held must both be released.
    test.Step();
    EXPECT_EQ(Sound().VoicePlayer(1), nullptr);
    EXPECT_EQ(Sound().VoiceAcbResourceCount(), 0u);
}

}  // namespace
