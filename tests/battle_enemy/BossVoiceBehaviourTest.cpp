// A boss's voices: the sample boss voice table over the sample boss voice sheet, the body's row under
// the resource id and "_", a part's under its label, a damage voice that never cuts another short, and
// the voice player going with the boss; the script word's voice reaches it through the enemies.

#include "../battle/BattleVoiceFixture.h"

#include "battle/enemies/BattleEnemies.h"
#include "battle/enemies/BossActioinScript.h"
#include "battle/enemies/BossData.h"
#include "battle/enemies/BossVoiceBehaviour.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "script/ActionScriptWords.h"
#include "script/TimeSequenceData.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryMonsterBase.h"
#include "support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using BossVoiceType = BossVoiceBehaviour::VoiceType;

// Runs each test over the boss voice sheet loaded by the fixture; the helpers add the boss and
// sample what it says.
class BossVoice : public battle_testing::BattleVoiceFixture {
protected:
    BossVoice() : BattleVoiceFixture("battle_boss_voice.csv", &TemporaryData::CreateBattleBossVoiceList, 69) {}

    /// The sample boss b50001 with its voice; the player is the service's only one, so its key is 1.
    BossVoiceBehaviour& Boss() {
        // The row must be in the monster list before TemporaryBattleBoss::Create is called with
        // its id, 900. BossData in turn gets its record before the voice component is added, which
        // takes its resource id from the boss.
        TemporaryMonsterBase row;
        row.id = 900;
        row.resource_id = "b50001";
        row.hp = 1000;
        TemporaryData::BattleData().monsterBaseList.push_back(row);
        engine::Object& boss = test.Create("b50001");
        boss.AddComponent<BossData>().mainData = TemporaryBattleBoss::Create(900);
        return boss.AddComponent<BossVoiceBehaviour>();
    }
    /// The cues heard over many plays of the kind, the player stopped after each.
    std::set<std::string> BossVoiceHeard(BossVoiceBehaviour& voice, BossVoiceType type, const std::string& label,
                                         const std::vector<std::string>& cues) {
        // With no player under key 1 the result is an empty set, the same as for silence, so a
        // test that expects silence should check the player first.
        const SoundPlayer* player = Sound().VoicePlayer(1);
        std::set<std::string> heard;
        if (!player) return heard;
        // A kind with several cues picks one at random, so one play proves little. With two
        // equally likely cues, 24 plays miss one of them about once in eight million runs.
        for (int play = 0; play < 24; ++play) {
            voice.PlayVoice(type, label);
            bool any = false;
            for (const std::string& cue : cues) {
                if (!player->IsPlaying(cue)) continue;
                heard.insert(cue);
                any = true;
            }
            // None of the listed cues is playing, so the player must be silent. This catches a cue
            // that the caller's list does not name.
            if (!any) {
                EXPECT_FALSE(player->IsPlaying()) << label;
            }
            // The stop is needed between plays: a damage voice does not interrupt a running one,
            // so without it the first cue would block all later draws.
            Sound().StopVoice(1);
            test.Step();
        }
        return heard;
    }
};

struct BossVoiceRow {
    const char* label;
    BossVoiceType type;
    std::set<std::string> heard;
};

TEST_F(BossVoice, EachKindPlaysTheNonEmptyNamesOfItsSpeakersRowOnly) {
    if (IsSkipped()) return;
    BossVoiceBehaviour& voice = Boss();
    EXPECT_EQ(voice.ResourceId(), "b50001");
    ASSERT_NE(Sound().VoicePlayer(1), nullptr);
    // Lists cues of the body and of both parts, so a cue taken from the wrong speaker's row shows
    // up in the result.
    const std::vector<std::string> cues = {
        "vo_b50001_body_damage_01", "vo_b50001_body_damage_02", "vo_b50001_body_dying_01",
        "vo_b50001_body_shout_01",  "vo_b50001_body_action_03_01", "vo_b50001_arm_r_damage_01",
        "vo_b50001_arm_r_damage_02", "vo_b50001_arm_r_dying_01", "vo_b50001_horn_shout_01"};
    // The last three rows expect silence. arm_r has no third action voice and does not borrow the
    // body's; the body's row is reached by the empty label, not by "body"; and a kind given as the
    // bare value 14 plays nothing.
    for (const BossVoiceRow& row :
         {BossVoiceRow{"", BossVoiceType::Damage, {"vo_b50001_body_damage_01", "vo_b50001_body_damage_02"}},
          BossVoiceRow{"", BossVoiceType::Action03, {"vo_b50001_body_action_03_01"}},
          BossVoiceRow{"arm_r", BossVoiceType::Damage, {"vo_b50001_arm_r_damage_01", "vo_b50001_arm_r_damage_02"}},
          BossVoiceRow{"arm_r", BossVoiceType::Dying, {"vo_b50001_arm_r_dying_01"}},
          BossVoiceRow{"horn", BossVoiceType::Shout, {"vo_b50001_horn_shout_01"}},
          BossVoiceRow{"arm_r", BossVoiceType::Action03, {}},
          BossVoiceRow{"body", BossVoiceType::Damage, {}},
          BossVoiceRow{"", static_cast<BossVoiceType>(14), {}}})
        EXPECT_EQ(BossVoiceHeard(voice, row.type, row.label, cues), row.heard)
            << "'" << row.label << "' " << static_cast<int>(row.type);
}

TEST_F(BossVoice, ADamageVoiceWaitsForTheVoicePlayingWhileADyingVoiceCutsIn) {
    if (IsSkipped()) return;
    BossVoiceBehaviour& voice = Boss();
    const SoundPlayer* player = Sound().VoicePlayer(1);
    ASSERT_NE(player, nullptr);
    voice.PlayVoice(BossVoiceType::Shout, "");
    ASSERT_TRUE(player->IsPlaying("vo_b50001_body_shout_01"));
    // The damage voice comes from a part while the body is speaking: all speakers of the boss
    // share one player, so the rule holds across them.
    voice.PlayVoice(BossVoiceType::Damage, "arm_r");
    EXPECT_TRUE(player->IsPlaying("vo_b50001_body_shout_01"));
    voice.PlayVoice(BossVoiceType::Dying, "arm_r");
    // The dying voice replaces the shout on the same player, so the two are never heard together.
    EXPECT_TRUE(player->IsPlaying("vo_b50001_arm_r_dying_01"));
    EXPECT_FALSE(player->IsPlaying("vo_b50001_body_shout_01"));
}

TEST_F(BossVoice, EmptyCellsAreNeverPlayedAndAKindOfOnlyEmptyCellsPlaysNothing) {
    if (IsSkipped()) return;
    // The replaced sheet takes effect only when the list is built again, and that is done before
    // the boss is made. The row leaves damage_02 and both shout cells empty, with a filled cell
    // after the gap.
    Install("battle_boss_voice.csv",
            "resource_id,parts_label,damage_01,damage_02,damage_03,shout_01,shout_02\n"
            "b50001,,vo_b50001_body_damage_01,,vo_b50001_body_damage_02,,\n");
    ASSERT_TRUE(TemporaryData::CreateBattleBossVoiceList().Ok());
    BossVoiceBehaviour& voice = Boss();
    const std::vector<std::string> cues = {"vo_b50001_body_damage_01", "vo_b50001_body_damage_02"};
    // Both filled cells are heard, so the gap does not end the search. The helper also fails if a
    // play makes the player sound with anything else.
    EXPECT_EQ(BossVoiceHeard(voice, BossVoiceType::Damage, "", cues), (std::set<std::string>{cues.begin(), cues.end()}));
    EXPECT_TRUE(BossVoiceHeard(voice, BossVoiceType::Shout, "", cues).empty());
}

TEST_F(BossVoice, TheScriptsVoiceWordReachesTheFirstBossVoiceOfTheScene) {
    if (IsSkipped()) return;
    BattleEnemies enemies;
    // Called with no boss in the scene: it has to return quietly, and it must not leave a voice
    // waiting for the boss made next.
    enemies.PlayBossVoice(BossVoiceType::Shout, "");
    Boss();
    enemies.PlayBossVoice(BossVoiceType::Shout, "horn");
    const SoundPlayer* player = Sound().VoicePlayer(1);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsPlaying("vo_b50001_horn_shout_01"));
}

TEST_F(BossVoice, TheVoiceWordPlaysTheTypeOfItsExactNameAndADamageVoiceForAnyOther) {
    if (IsSkipped()) return;
    BossVoiceBehaviour& voice = Boss();
    engine::Object& plain = test.Create("plain");
    auto& set = voice.GetObject().AddComponent<BossActioinScript>();
    // Stands in for the script's name lookup: "self" gives the boss, any other name gives an
    // object without a voice component.
    set.GetObjInDict = [&](const std::string& name) { return name == "self" ? &voice.GetObject() : &plain; };
    const SoundPlayer* player = Sound().VoicePlayer(1);
    ASSERT_NE(player, nullptr);
    // The name is matched with its case, so "action03" is as unknown as "Roar" and both end in a
    // damage voice. For "plain" the type is valid, but the subject has no voice, so nothing plays
    // and the boss does not speak in its place.
    const struct {
        const char* subject;
        const char* type;
        std::vector<std::string> cues;
    } cases[] = {{"self", "Action03", {"vo_b50001_body_action_03_01"}},
                 {"self", "action03", {"vo_b50001_body_damage_01", "vo_b50001_body_damage_02"}},
                 {"self", "Roar", {"vo_b50001_body_damage_01", "vo_b50001_body_damage_02"}},
                 {"plain", "Action03", {}}};
    for (const auto& c : cases) {
        // The fields are the time, the subject, the word and its argument, in the order of a
        // script line.
        auto line = TimeSequenceData::Create(0, {"0", c.subject, "boss_voice", c.type});
        ASSERT_TRUE(line) << c.type;
        set.Play(ActionScriptWords::BossVoiceCode, line.Value());
        EXPECT_EQ(player->IsPlaying(), !c.cues.empty()) << c.subject << " " << c.type;
        // A damage voice may be either of the two cues, so one match is enough; the check above
        // already covers the silent case.
        EXPECT_TRUE(c.cues.empty() || std::any_of(c.cues.begin(), c.cues.end(), [&](const std::string& cue) {
                        return player->IsPlaying(cue);
                    })) << c.type;
        // A voice left running would hold back the damage voice of the next case.
        Sound().StopVoice(1);
        test.Step();
    }
}

TEST_F(BossVoice, TheVoicePlayerGoesWithTheBoss) {
    if (IsSkipped()) return;
    BossVoiceBehaviour& voice = Boss();
    ASSERT_NE(Sound().VoicePlayer(1), nullptr);
    // The object is destroyed, not the component alone; after the step both the player and its
    // loaded voice resource must be gone.
    test.runtime.Destroy(voice.GetObject());
    test.Step();
    EXPECT_EQ(Sound().VoicePlayer(1), nullptr);
    EXPECT_EQ(Sound().VoiceAcbResourceCount(), 0u);
}

TEST_F(BossVoice, ADrawAmongTheNonEmptyCellsPicksTheCue) {
    if (IsSkipped()) return;
    Install("battle_boss_voice.csv",
            "resource_id,parts_label,damage_01,damage_02,damage_03\n"
            "b50001,,vo_b50001_body_damage_01,,vo_b50001_body_damage_02\n");
    ASSERT_TRUE(TemporaryData::CreateBattleBossVoiceList().Ok());
    BossVoiceBehaviour& voice = Boss();
    const SoundPlayer* player = Sound().VoicePlayer(1);
    ASSERT_NE(player, nullptr);
    testing_support::ScriptedRandomSource draws;
    // Each entry is the expected range and the value to return. The range 0 to 2 has an exclusive
    // end and covers the two filled cells: 1 picks the second, which stands in the damage_03
    // column, and 0 the first. If the empty cell were counted, the range would be 0 to 3.
    draws.Int(0, 2, 1).Int(0, 2, 0);
    // Switched on after the boss is built, so its creation cannot use up the scripted draws.
    BattleRandom::Use(&draws);
    // Put back however the test ends, before the draws go.
    const struct BossVoiceRandomRestore {
        // Locals are destroyed in reverse order, so this must stay declared after the draws. It
        // also runs when a failed assertion leaves the test early.
        ~BossVoiceRandomRestore() { BattleRandom::Reset(); }
    } restore;
    voice.PlayVoice(BossVoiceType::Damage, "");
    EXPECT_TRUE(player->IsPlaying("vo_b50001_body_damage_02"));
    // Without the stop the second damage voice would give way to the first and the cue would not
    // change.
    Sound().StopVoice(1);
    test.Step();
    voice.PlayVoice(BossVoiceType::Damage, "");
    EXPECT_TRUE(player->IsPlaying("vo_b50001_body_damage_01"));
    // Both scripted draws are used, so each play draws exactly once.
    EXPECT_EQ(draws.Left(), 0u);
}

}  // namespace
