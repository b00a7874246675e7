// The scripts a death plays from the sample content: "LAST_HIT" of "Battle_hit" for an enemy whose
// label carries a B, and a monster's own "DEATH" section under either death behaviour.

#include "EnemyActionWalkFixture.h"

#include "battle/enemies/EnemyActionDeathBehaviour.h"
#include "battle/enemies/EnemyActionDeathNoShakeBehaviour.h"
#include "battle/enemies/EnemyDrop.h"
#include "engine/Ref.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/TvActionScript.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using battle_enemy_testing::EnemyActionWalkFixture;

// Starts deaths on enemies and watches which script sections they play and what is left to the
// script. SetUp puts sample monsters into the shared battle data, and Faller has the registry
// create one of them. Tests then add a death behaviour directly, without a hit, and step frames
// until the script shows itself or the enemy is gone. They follow the enemy through an
// engine::Ref, because the section destroys the object they are watching.
class EnemyDeathScripts : public EnemyActionWalkFixture {
protected:
    void SetUp() override {
        EnemyActionWalkFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so this one
        // has to stop by itself before using a scene that may not be built.
        if (IsSkipped() || HasFatalFailure()) return;
        // The ids are the ones that tests pass to Faller, so a monster added to the samples below
        // needs its row here too.
        for (auto [id, resource] : {std::pair{3, "m00003"}, std::pair{4, "m00004"}, std::pair{6, "m00006"}})
            TemporaryData::BattleData().monsterBaseList.push_back(Row(id, resource, 100));
    }
    /// A standing enemy of a sample monster whose script has a "DEATH" section (m00003 by default).
    engine::Object& Faller(int32_t monster = 3) {
        engine::Object* enemy = registry->CreateEnemyAtLine(monster, 2, 400, 0, false);
        EXPECT_NE(enemy, nullptr);
        return *enemy;
    }
    /// Whether the last-hit player appeared over the frames.
    bool LastHitPlayedWithin(int frames) {
        bool played = false;
        for (int frame = 0; frame < frames; ++frame) {
            test.Step();
            // The result stays true once the player has been seen, so it still counts if the
            // player is gone again by the last frame.
            played = played || players->Find("Battle_hit_LAST_HIT");
        }
        return played;
    }
};

struct EnemyLastHitRow {
    const char* label;
    bool played;
};

class EnemyLastHit : public EnemyDeathScripts, public testing::WithParamInterface<EnemyLastHitRow> {};

TEST_P(EnemyLastHit, PlaysOnADeathWhoseLabelCarriesAnUpperCaseB) {
    if (IsSkipped()) return;
    engine::Object& enemy = Walker(400, 2, 0);
    // The label is set before the death behaviour is added, so it is in place whenever the death
    // reads it.
    enemy.GetComponent<EnemyData>()->Label = GetParam().label;
    enemy.AddComponent<EnemyActionDeathBehaviour>();
    EXPECT_EQ(LastHitPlayedWithin(4), GetParam().played) << '"' << GetParam().label << '"';
}

// The match is on an upper-case B anywhere in the label: "wave2_B1" plays the script, while "boss"
// has only a lower-case b and does not.
INSTANTIATE_TEST_SUITE_P(Cases, EnemyLastHit,
                         testing::Values(EnemyLastHitRow{"B", true}, EnemyLastHitRow{"wave2_B1", true},
                                         EnemyLastHitRow{"boss", false}, EnemyLastHitRow{"", false}));

// One row per death behaviour. The flag shaking picks which one is added; the other two say
// whether the kill is recorded and whether the enemy's normal action stays enabled.
struct EnemyDeathSectionRow {
    const char* name;
    bool shaking;
    bool killRecorded;
    bool actionRuns;
};

class EnemyDeathSection : public EnemyDeathScripts, public testing::WithParamInterface<EnemyDeathSectionRow> {};

// The section greys the body out, fades it and removes it with its last line.
TEST_P(EnemyDeathSection, PlaysTheMonstersDeathAndLeavesTheRestToIt) {
    if (IsSkipped()) return;
    const EnemyDeathSectionRow& row = GetParam();
    engine::Object& enemy = Faller();
    test.Step(2);
    if (row.shaking)
        enemy.AddComponent<EnemyActionDeathBehaviour>();
    else
        enemy.AddComponent<EnemyActionDeathNoShakeBehaviour>();
    // The reference turns false when the enemy is destroyed. After the long step below only this
    // may be used, since the plain reference then points at a removed object.
    const engine::Ref<engine::Object> watched(enemy);
    test.Step(2);
    auto* script = enemy.GetComponent<TvActionScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->CurrentAction(), EnemyDeathSequence::DeathSection) << row.name;
    // The damage motion is expected only where the death has switched the normal action off.
    if (!row.actionRuns) {
        EXPECT_EQ(enemy.GetComponent<CharacterBodyBehaviour>()->getMotionName(), "dmg");
    }
    // The record holds the monster's id, 3, exactly once for the plain death and stays empty for
    // the one without shake.
    EXPECT_EQ(TemporaryData::BattleData().KilledMonsterMasterIds, row.killRecorded ? std::vector<int32_t>{3}
                                                                                   : std::vector<int32_t>{})
        << row.name;
    EXPECT_EQ(enemy.GetComponent<EnemyActionNormal>()->Enabled(), row.actionRuns) << row.name;
    test.Step(10);
    ASSERT_TRUE(watched) << row.name << ": it stays while it fades";
    EXPECT_EQ(enemy.GetComponent<EnemyDrop>(), nullptr) << row.name << ": the section drops nothing";
    // The enemy is still there 12 frames after its death behaviour was added and must be gone
    // after 52, which leaves the script room for its fade.
    test.Step(40);
    EXPECT_FALSE(watched) << row.name << ": the section's last line removes it";
}

// These row names are only printed in messages; "no shake" has a space and could not serve as a
// generated test name.
INSTANTIATE_TEST_SUITE_P(Cases, EnemyDeathSection,
                         testing::Values(EnemyDeathSectionRow{"plain", true, true, false},
                                         EnemyDeathSectionRow{"no shake", false, false, true}));

struct EnemySampleDeathRow {
    const char* name;
    int32_t monster;
};

class EnemySampleDeath : public EnemyDeathScripts, public testing::WithParamInterface<EnemySampleDeathRow> {};

// Every sample monster with a "DEATH" section ends it by removing itself, so the waves after it come.
TEST_P(EnemySampleDeath, EndsByRemovingTheEnemy) {
    if (IsSkipped()) return;
    engine::Object& enemy = Faller(GetParam().monster);
    test.Step(2);
    enemy.AddComponent<EnemyActionDeathBehaviour>();
    const engine::Ref<engine::Object> watched(enemy);
    test.Step(2);
    EXPECT_EQ(enemy.GetComponent<TvActionScript>()->CurrentAction(), EnemyDeathSequence::DeathSection);
    // The loop stops as soon as the enemy is gone; 90 frames is the limit for a section that never
    // removes it.
    for (int frame = 0; frame < 90 && watched; ++frame) test.Step();
    EXPECT_FALSE(watched) << GetParam().name;
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Samples, EnemySampleDeath,
                         testing::Values(EnemySampleDeathRow{"m00003", 3}, EnemySampleDeathRow{"summoner_m00004", 4},
                                         EnemySampleDeathRow{"mimic_m00006", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
