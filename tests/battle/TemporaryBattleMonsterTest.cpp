// An enemy's status record: its row from the wire or from nineteen values, its stats, hit, target
// panels and summon level, and the ids that build no record.

#include "battle/rules/TemporaryBattleMonster.h"

#include "BattleCalcFixture.h"
#include "content/EffectType.h"
#include "content/MasterOriginalSkillActive.h"
#include "net/QuestRecords.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

/// The battle's draws scripted and the log lines written.
struct MonsterStatusFixture : battle_calc::BattleCalcFixture {};

// Numbers arrive as text on the wire, so the row also exercises the parsing. Fields left unset
// here are ones the tests do not check, and the attribute "2" reads back as Water.
net::wire::MonsterBase MonsterStatusWireRow() {
    net::wire::MonsterBase row;
    row.id = "31";
    row.label = "slime";
    row.attribute = "2";
    row.hp = "1200";
    row.attack = "80";
    row.defense = "15";
    row.hit_prob = "90";
    row.critical_prob = "40";
    row.stun_atk_prob = "12";
    row.stun_prob = "7";
    row.target_panel = "7";
    row.interval_min = "1.5";
    row.interval_max = "2";
    return row;
}

// Follows one row from its text form through the stored monster row to the battle record.
// AddBattleMonster both returns the record and enters that same shared object in the battle's
// monster list.
TEST_F(MonsterStatusFixture, AWireRowGivesTheEnemyItsNumbers) {
    TemporaryData::BattleData().monsterBaseList.emplace_back(MonsterStatusWireRow());
    // The reference stays good because no further row is added in this test; growing the list
    // could move its elements.
    const TemporaryMonsterBase& row = TemporaryData::BattleData().monsterBaseList.front();
    EXPECT_FLOAT_EQ(row.interval_min, 1.5f);
    EXPECT_FLOAT_EQ(row.interval_max, 2.0f);

    // The record is found by the number 31, while the wire row said "31" in text, so the id has
    // been converted by then.
    const auto enemy = TemporaryBattleMonster::AddBattleMonster(31);
    ASSERT_TRUE(enemy);
    ASSERT_EQ(TemporaryData::BattleData().monsterList.size(), 1u);
    EXPECT_EQ(TemporaryData::BattleData().monsterList.front(), enemy);
    EXPECT_EQ(enemy->Hp(), 1200);
    EXPECT_TRUE(enemy->IsAlive());
    EXPECT_EQ(enemy->BaseMaxHp(), 1200);
    EXPECT_EQ(enemy->BaseAttack(), 80);
    EXPECT_EQ(enemy->BaseDefense(), 15);
    EXPECT_EQ(enemy->BaseCriticalProb(), 40);
    EXPECT_EQ(enemy->BaseStunAtkProb(), 12);
    EXPECT_EQ(enemy->BaseStunProb(), 7);
    EXPECT_EQ(enemy->BaseAttribute(), Attribute::Water);
    EXPECT_EQ(enemy->BaseAvoidanceProb(), 0);
    EXPECT_EQ(enemy->Avoidance(), 0);
    // The row's target_panel of 7 comes back under this name. The panel list further down is a
    // different thing and stays empty until a panel has been selected.
    EXPECT_EQ(enemy->AttackType(), 7);
    EXPECT_EQ(enemy->SummonLevel, 1);
    EXPECT_EQ(enemy->NormalizedAttackWaitTime, 0);
    EXPECT_TRUE(enemy->DropList.empty());
    EXPECT_TRUE(enemy->TargetPanelIdList().empty());
    EXPECT_EQ(enemy->MonsterStatus().label, "slime");
}

// Neighbouring parameters share a type, so two swapped values would compile without complaint. The
// integers run from 1 to 14 without a repeat and the floats differ too, so a value landing in the
// wrong field shows up at once. The boss tests build their row through this same order.
TEST_F(MonsterStatusFixture, NineteenValuesFillTheRowInTheirOwnOrder) {
    const TemporaryMonsterBase row(1, 2, "l", 3, "r", 4, "ai", 5, 6, 7, 8, 9, 1.25f, 2.5f, 10, 11, 12, 13, 14);
    EXPECT_EQ(row.id, 1);
    EXPECT_EQ(row.quest_id, 2);
    EXPECT_EQ(row.label, "l");
    EXPECT_EQ(row.monster_type, 3);
    EXPECT_EQ(row.resource_id, "r");
    EXPECT_EQ(row.attribute, 4);
    EXPECT_EQ(row.ai_label, "ai");
    EXPECT_EQ(row.hp, 5);
    EXPECT_EQ(row.attack, 6);
    EXPECT_EQ(row.defense, 7);
    EXPECT_EQ(row.hit_prob, 8);
    EXPECT_EQ(row.critical_prob, 9);
    EXPECT_FLOAT_EQ(row.interval_min, 1.25f);
    EXPECT_FLOAT_EQ(row.interval_max, 2.5f);
    EXPECT_EQ(row.prism, 10);
    EXPECT_EQ(row.stun_atk_prob, 11);
    EXPECT_EQ(row.stun_prob, 12);
    EXPECT_EQ(row.target_panel, 13);
    EXPECT_EQ(row.reward_group_no, 14);
}

// The buff is a factor on the row's hit chance: 90 with a buff of -0.5 gives 90 x 0.5 = 45. The
// base value stays 90 whatever buffs are present.
TEST_F(MonsterStatusFixture, TheHitIsTheRowsTimesTheBuffsThatHold) {
    TemporaryData::BattleData().monsterBaseList.emplace_back(MonsterStatusWireRow());
    const auto enemy = TemporaryBattleMonster::Create(31);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->BaseHitProb(), 90);
    EXPECT_EQ(enemy->Hit(), 90);
    // Wraps a value and its conditions in a hit-lowering effect. The condition set has four
    // places, and an empty set always holds.
    const auto buff = [](float value, const MasterOriginalSkillEffect::Conditions& conditions) {
        return TemporaryBattleBuff(std::make_shared<const MasterOriginalSkillActive>(1, EffectType::DEX_DOWN, 10.0f,
                                                                                    RangeType::Own, value, conditions),
                                   1, 0, 0, 0, 1);
    };
    enemy->buffList.push_back(buff(-0.5f, {}));
    EXPECT_EQ(enemy->Hit(), 45);
    // A Fire-only condition does not hold for a Water enemy.
    enemy->buffList.push_back(buff(-0.25f, {{{SpecialCondition::TargetAttribute, 1}, {}, {}, {}}}));
    // Still 45: the second buff sits in the list but is skipped, because its condition is checked
    // against the enemy's own attribute.
    EXPECT_EQ(enemy->Hit(), 45);
}

// Each draw is scripted to answer panel 4. Were the earlier pick excluded, the second selection
// would need another draw, which the script does not hold.
TEST_F(MonsterStatusFixture, ThePanelsAreAimedAtTargetCharacterZeroAndHandedOutAsACopy) {
    TemporaryData::BattleData().monsterBaseList.emplace_back(MonsterStatusWireRow());
    const auto enemy = TemporaryBattleMonster::Create(31);
    ASSERT_TRUE(enemy);
    // Target character 0 avoids no earlier pick: the same panel twice takes one draw each.
    draws.Int(1, 10, 4).Int(1, 10, 4);
    enemy->SelectPanel();
    enemy->SelectPanel();
    std::vector<int32_t> panels = enemy->TargetPanelIdList();
    // A new selection replaces the former one: after two picks of panel 4 the list has one entry
    // and not two.
    EXPECT_EQ(panels, std::vector<int32_t>{4});
    panels.push_back(9);
    EXPECT_EQ(enemy->TargetPanelIdList(), std::vector<int32_t>{4});
}

// Two rows of id 31 and none of id 32 are refused in the same way. The monster list must stay
// empty as well, so that no half-made enemy takes part in the battle.
TEST_F(MonsterStatusFixture, AnIdWithoutExactlyOneRowBuildsNoRecord) {
    TemporaryData::BattleData().monsterBaseList.emplace_back(MonsterStatusWireRow());
    TemporaryData::BattleData().monsterBaseList.emplace_back(MonsterStatusWireRow());
    EXPECT_FALSE(TemporaryBattleMonster::AddBattleMonster(31));
    EXPECT_FALSE(TemporaryBattleMonster::AddBattleMonster(32));
    EXPECT_TRUE(TemporaryData::BattleData().monsterList.empty());
    EXPECT_EQ(logged,
              "enemy 31: the monster base list has 2 rows of the id; no record is built\n"
              "enemy 32: the monster base list has 0 rows of the id; no record is built\n");
}

// A text that is no number reads as 0 and does not stop the record from being built. The caller
// gets an enemy that is already dead, so a valid pointer alone does not mean a living one.
TEST_F(MonsterStatusFixture, AnUnparsableHpCountsAsDeadFromTheStart) {
    auto row = MonsterStatusWireRow();
    row.hp = "lots";
    TemporaryData::BattleData().monsterBaseList.emplace_back(row);
    const auto enemy = TemporaryBattleMonster::Create(31);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->Hp(), 0);
    EXPECT_FALSE(enemy->IsAlive());
}

}  // namespace
