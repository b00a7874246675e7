// Buffs: their constructors and time, the level bonus, the getters and the buff/debuff classification.

#include "state/session/TemporaryBattleBuff.h"

#include "BattleRows.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace battle_rows;

// Builds buffs from active, passive and boss rows and checks the numbers, the kind and the running
// time they report. What a getter answers depends on the effect code of the buff's row: a matching
// getter gives the value with the bonus of the buff's level, another gives 0. The level, getter
// and condition checks run over tables of cases, and the remaining tests follow single buffs
// through their time, their reload or a missing row.
struct LevelCase {
    const char* what;
    int32_t level;
    // The rows have a value of 0, so the expected numbers are the bonus alone.
    float valueBonus;
    float timeBonus;
};

class TemporaryBattleBuffLevel : public testing::TestWithParam<LevelCase> {};

// One level is tried on two effects, because values and times grow by different steps.
TEST_P(TemporaryBattleBuffLevel, AddsTheBonusOfItsLevelCappedAtTen) {
    const LevelCase& c = GetParam();
    const TemporaryBattleBuff value(Passive(EffectType::ATK_UP, 0), c.level);
    const TemporaryBattleBuff time(Passive(EffectType::EXTEND_FORMATION_TIME, 0), c.level);
    EXPECT_FLOAT_EQ(value.GetAttack(), c.valueBonus);
    EXPECT_FLOAT_EQ(time.GetExtendFormationTime(), c.timeBonus);
}

INSTANTIATE_TEST_SUITE_P(Levels, TemporaryBattleBuffLevel,
                         testing::Values(LevelCase{"BelowZeroFromStoredData", -1, 0, 0}, LevelCase{"Zero", 0, 0, 0},
                                         LevelCase{"One", 1, 0, 0}, LevelCase{"Nine", 9, 0.08f, 1.6f},
                                         LevelCase{"TenStepsTwice", 10, 0.10f, 2.0f},
                                         LevelCase{"TwentyFiveAsTen", 25, 0.10f, 2.0f}),
                         testing_support::NameFromWhat{});

struct GetterCase {
    const char* what;
    EffectType code;
    float value;
    int32_t level;
    // Holds a pointer to a member function, which std::function calls with the buff as its first
    // argument.
    std::function<float(const TemporaryBattleBuff&)> getter;
    float expected;
    bool isBuff;
    bool isDebuff;
};

class TemporaryBattleBuffGetter : public testing::TestWithParam<GetterCase> {};

TEST_P(TemporaryBattleBuffGetter, ReportsTheValueWithItsBonusAndItsKind) {
    const GetterCase& c = GetParam();
    // After the level come the invoker, the character skill id, the time extension and the rate.
    // They are neutral here, so only the code, the value and the level shape the result.
    const TemporaryBattleBuff buff(Active(c.code, c.value), c.level, 0, 0, 0, 1);
    EXPECT_FLOAT_EQ(c.getter(buff), c.expected);
    // The two kinds are checked apart because they are not opposites: a recovery and an interval
    // reduction are neither.
    EXPECT_EQ(buff.IsBuff(), c.isBuff);
    EXPECT_EQ(buff.IsDebuff(), c.isDebuff);
}

// Avoidance at level 5 has a bonus of 0.04 and takes half: 0.10 + 0.02 = 0.12. Prism drops the
// fraction before adding: 7 + 0.02 = 7.02. For ATK_DOWN at level 10 the sign after the bonus
// decides the kind: -0.2 + 0.10 stays a debuff, -0.05 + 0.10 becomes a buff. The interval
// reduction at level 9 uses the time steps: 1 + 1.6 = 2.6. DEF_UP answers 0 to the attack getter
// but is still a buff.
INSTANTIATE_TEST_SUITE_P(
    Rows, TemporaryBattleBuffGetter,
    testing::Values(
        GetterCase{"AvoidanceTakesHalfTheBonus", EffectType::EVA_UP, 0.10f, 5, &TemporaryBattleBuff::GetAvoidance,
                   0.12f, true, false},
        GetterCase{"PrismTruncatesTheValueFirst", EffectType::PRISM_UP, 7.9f, 3, &TemporaryBattleBuff::GetPrismProb,
                   7.02f, true, false},
        GetterCase{"ADownRowStaysADebuffWhileTheBonusLeavesItNegative", EffectType::ATK_DOWN, -0.2f, 10,
                   &TemporaryBattleBuff::GetAttack, -0.1f, false, true},
        GetterCase{"ADownRowTheBonusTurnsPositiveIsABuff", EffectType::ATK_DOWN, -0.05f, 10,
                   &TemporaryBattleBuff::GetAttack, 0.05f, true, false},
        GetterCase{"APositiveSlowIsADebuff", EffectType::SLOW, 0.3f, 1, &TemporaryBattleBuff::GetSlowProb, 0.3f, false,
                   true},
        GetterCase{"ARecoveryIsNeither", EffectType::RECOVER, 0.3f, 1, &TemporaryBattleBuff::GetAttack, 0, false,
                   false},
        GetterCase{"AnotherCodeAnswersNothing", EffectType::DEF_UP, 0.3f, 10, &TemporaryBattleBuff::GetAttack, 0, true,
                   false},
        GetterCase{"TheIntervalReductionTakesTheTimeBonus", EffectType::REDUCTION_FORMATION_INTERVAL, 1, 9,
                   &TemporaryBattleBuff::GetReductionFormationInterval, 2.6f, false, false}),
    testing_support::NameFromWhat{});

TEST(TemporaryBattleBuff, PursuitsNameTheirAttributeAndTheSelfPursuitTheCastersOwn) {
    const TemporaryBattleBuff self(Active(EffectType::SELF_ATTR_PURSUIT, 0.5f), 1, 0, 0, 0, 1);
    const TemporaryBattleBuff wind(Active(EffectType::ATTR_PURSUIT_WIND, 0.5f), 1, 0, 0, 0, 1);
    EXPECT_TRUE(self.IsAttrPursuit());
    // The self pursuit hands back the attribute passed in, so callers must pass the caster's own.
    // The wind pursuit ignores the argument.
    EXPECT_EQ(self.GetAttrPursuitAttr(Attribute::Earth), Attribute::Earth);
    EXPECT_EQ(self.GetAttrPursuitAttr(Attribute::Water), Attribute::Water);
    EXPECT_EQ(wind.GetAttrPursuitAttr(Attribute::Fire), Attribute::Wind) << "code 48 is Wind, not Earth";
    EXPECT_FLOAT_EQ(wind.GetAttrPursuitValue(), 0.5f);
    EXPECT_TRUE(wind.IsBuff());
}

// An attack-up for all attributes names None and gives its value through GetAttrAtkUp. One aimed
// at an attribute names it and answers through GetAttrAttackValue, so a caller has to ask both.
TEST(TemporaryBattleBuff, AttributeAttackUpCountsAsAttackUpWithoutAnAimedAttribute) {
    const TemporaryBattleBuff all(Active(EffectType::ATTR_ATK_UP, 0.25f), 1, 0, 0, 0, 1);
    const TemporaryBattleBuff water(Active(EffectType::DAMAGE_UP_TARGET_ATTR_WATER, 0.15f), 1, 0, 0, 0, 1);
    EXPECT_TRUE(all.IsAttrAttackUp());
    EXPECT_EQ(all.GetAttrAttack(), Attribute::None);
    EXPECT_FLOAT_EQ(all.GetAttrAtkUp(), 0.25f);
    EXPECT_EQ(water.GetAttrAttack(), Attribute::Water);
    EXPECT_FLOAT_EQ(water.GetAttrAttackValue(), 0.15f);
}

// A resist for every attribute reports None as its attribute. Code that only compares attributes
// would miss it and has to ask IsAllAttrResistAttr as well.
TEST(TemporaryBattleBuff, ResistsNameTheResistedAttribute) {
    const TemporaryBattleBuff earth(Active(EffectType::ANTI_EARTH, 0.1f), 1, 0, 0, 0, 1);
    const TemporaryBattleBuff nerf(Active(EffectType::NERF_WIND, -0.1f), 1, 0, 0, 0, 1);
    const TemporaryBattleBuff every(Active(EffectType::ANTI_EACH_ATTR, 0.05f), 1, 0, 0, 0, 1);
    EXPECT_EQ(earth.GetAttrResistAttr(), Attribute::Earth);
    EXPECT_TRUE(earth.IsAttrResistUp());
    EXPECT_EQ(nerf.GetAttrResistAttr(), Attribute::Wind);
    EXPECT_TRUE(nerf.IsAttrResistDown());
    // The resist-down row has a negative value and counts as a debuff, so both classifications
    // agree on it.
    EXPECT_TRUE(nerf.IsDebuff());
    EXPECT_TRUE(every.IsAllAttrResistAttr());
    EXPECT_TRUE(every.IsAttrResistUp());
    EXPECT_EQ(every.GetAttrResistAttr(), Attribute::None);
}

// The getters for high and low hit points read active rows alone. The passive still carries its 4,
// which GetEffectValue returns without that restriction.
TEST(TemporaryBattleBuff, HpDependentDamageRatesAnswerForActiveRowsOnly) {
    const TemporaryBattleBuff active(Active(EffectType::DAMAGE_UP_NOW_HP_HIGH, 4), 1, 0, 0, 0, 1);
    const TemporaryBattleBuff passive(Passive(EffectType::DAMAGE_UP_NOW_HP_HIGH, 4));
    EXPECT_FLOAT_EQ(active.GetDamageUpHpHigh(), 4);
    EXPECT_FLOAT_EQ(active.GetDamageUpHpLow(), 0);
    EXPECT_FLOAT_EQ(passive.GetDamageUpHpHigh(), 0);
    EXPECT_FLOAT_EQ(passive.GetEffectValue(EffectType::DAMAGE_UP_NOW_HP_HIGH), 4);
}

TEST(TemporaryBattleBuff, AnActiveBuffRunsItsRowsTimePlusTheExtensionDownToZero) {
    // Level 3, invoker 2, character skill 1001, an extension of 1.5 and a rate of 1.2. The row
    // runs 10, so the full time is 10 + 1.5 = 11.5.
    TemporaryBattleBuff buff(Active(EffectType::ATK_UP, 0.1f, 10, {}, 16), 3, 2, 1001, 1.5f, 1.2f);
    EXPECT_EQ(buff.ActiveId(), 16);
    EXPECT_EQ(buff.PassiveId(), 0);
    EXPECT_EQ(buff.Invoker(), 2);
    EXPECT_EQ(buff.CharaSkillActiveId(), 1001);
    EXPECT_FLOAT_EQ(buff.Rate(), 1.2f);
    EXPECT_FLOAT_EQ(buff.TimeLeft(), 11.5f);
    EXPECT_FLOAT_EQ(buff.GetContinuousTime(), 11.5f);
    // 11.5 - 11 leaves 0.5, so the buff still runs. The next step takes 1 and stops at 0 instead
    // of going to -0.5.
    buff.ReduceTimeLeft(11);
    EXPECT_FALSE(buff.IsEnd());
    buff.ReduceTimeLeft(1);
    EXPECT_FLOAT_EQ(buff.TimeLeft(), 0);
    EXPECT_TRUE(buff.IsEnd());
    // The reset goes back to the extended time of 11.5, not to the row's 10.
    buff.resetTime();
    EXPECT_FLOAT_EQ(buff.TimeLeft(), 11.5f);
}

// A passive takes rate 1 when none is given. It reports itself as ended from the start, so code
// that dropped buffs by IsEnd would remove passives at once.
TEST(TemporaryBattleBuff, APassiveHasNoTimeAndStaysEnded) {
    const TemporaryBattleBuff buff(Passive(EffectType::MAX_HP_UP, 0.1f, {}, 2), 4);
    EXPECT_EQ(buff.PassiveId(), 2);
    EXPECT_EQ(buff.ActiveId(), 0);
    EXPECT_FLOAT_EQ(buff.Rate(), 1);
    EXPECT_EQ(buff.m_Level, 4);
    EXPECT_FLOAT_EQ(buff.TimeLeft(), 0);
    EXPECT_FLOAT_EQ(buff.GetContinuousTime(), 0);
    EXPECT_TRUE(buff.IsEnd());
}

// The boss row is a type of its own. The buff turns it into an active row that it holds in
// m_Active, so the usual getters work on it.
TEST(TemporaryBattleBuff, ABossBuffOwnsACopyOfTheBossRow) {
    const MasterBossOriginalSkillActive boss(7, 6, 12.5f, 31, 0.3f, 1, 2, 0, 0, 0, 0, 0, 0);
    const TemporaryBattleBuff buff(boss, 1);
    ASSERT_NE(buff.m_Active, nullptr);
    EXPECT_EQ(buff.ActiveId(), 7);
    EXPECT_FLOAT_EQ(buff.TimeLeft(), 12.5f);
    EXPECT_FLOAT_EQ(buff.GetAttack(), 0.3f);
    EXPECT_FLOAT_EQ(buff.Rate(), 1);
    // The pair 1 and 2 in the boss row becomes the first condition: TargetAttribute with the value
    // 2.
    EXPECT_EQ(buff.m_Active->special_condition_00(), SpecialCondition::TargetAttribute);
    EXPECT_FLOAT_EQ(buff.m_Active->special_condition_00_value(), 2);
}

// A default buff has no row to read. Its getters give 0 and it is of neither kind, but the target
// check succeeds, since there is no condition that could fail.
TEST(TemporaryBattleBuff, ABuffWithoutARowAnswersNothingAndPassesEveryCondition) {
    const TemporaryBattleBuff buff;
    const TestCombatant target;
    EXPECT_FLOAT_EQ(buff.GetAttack(), 0);
    EXPECT_FLOAT_EQ(buff.GetAttrResistValue(), 0);
    EXPECT_FLOAT_EQ(buff.GetContinuousTime(), 0);
    EXPECT_FALSE(buff.IsBuff());
    EXPECT_FALSE(buff.IsDebuff());
    EXPECT_TRUE(buff.CheckActiveSpecialCondition(target));
}

// A default buff gets its row afterwards, active or passive by the method called. From then on its
// id and values come from that row, here without a level bonus.
TEST(TemporaryBattleBuff, TheReloadBindsTheRowsAgain) {
    TemporaryBattleBuff buff;
    buff.ReloadSkillActive(Active(EffectType::DEF_UP, 0.2f, 10, {}, 18));
    EXPECT_EQ(buff.ActiveId(), 18);
    EXPECT_FLOAT_EQ(buff.GetDefense(), 0.2f);
    TemporaryBattleBuff passive;
    passive.ReloadSkillPassive(Passive(EffectType::DEF_UP, 0.05f, {}, 5));
    EXPECT_EQ(passive.PassiveId(), 5);
    EXPECT_FLOAT_EQ(passive.GetDefense(), 0.05f);
}

struct BuffConditionCase {
    const char* what;
    // A function instead of a finished buff, so the buff is built when the case runs and not when
    // the list of cases is put together.
    std::function<TemporaryBattleBuff()> buff;
    bool onFire;
    bool onWater;
};

class TemporaryBattleBuffCondition : public testing::TestWithParam<BuffConditionCase> {};

TEST_P(TemporaryBattleBuffCondition, HoldsWhenEveryConditionOfItsRowHolds) {
    TestCombatant fire;
    fire.attribute = Attribute::Fire;
    TestCombatant water;
    water.attribute = Attribute::Water;
    const TemporaryBattleBuff buff = GetParam().buff();
    EXPECT_EQ(buff.CheckActiveSpecialCondition(fire), GetParam().onFire);
    EXPECT_EQ(buff.CheckActiveSpecialCondition(water), GetParam().onWater);
}

// The condition value names the attribute: 1 holds for the Fire target and 2 for the Water target.
// The same rule must apply to active and passive rows.
INSTANTIATE_TEST_SUITE_P(
    Rows, TemporaryBattleBuffCondition,
    testing::Values(
        BuffConditionCase{"ActiveRow",
                      [] { return Timed(EffectType::ATK_UP, 0.3f, Only(SpecialCondition::TargetAttribute, 1)); }, true,
                      false},
        BuffConditionCase{"PassiveRow",
                      [] {
                          return TemporaryBattleBuff(
                              Passive(EffectType::MAX_HP_UP, 0.1f, Only(SpecialCondition::TargetAttribute, 2)));
                      },
                      false, true},
        BuffConditionCase{"LaterConditionFails",
                      [] {
                          Conditions conditions{};
                          // The condition sits in the fourth place with empty ones before it. An
                          // empty place counts as met and must not end the search, or the Water
                          // target would pass.
                          conditions[3] = {SpecialCondition::TargetAttribute, 1};
                          return Timed(EffectType::ATK_UP, 0.3f, conditions);
                      },
                      true, false},
        BuffConditionCase{"NoCondition", [] { return Timed(EffectType::ATK_UP, 0.3f); }, true, true}),
    testing_support::NameFromWhat{});

// The static form works on the row itself, so a caller can ask before making a buff. Value 3 fits
// the Earth target and value 4 does not.
TEST(TemporaryBattleBuff, AnActiveRowIsCheckedBeforeAnyBuffExists) {
    TestCombatant earth;
    earth.attribute = Attribute::Earth;
    EXPECT_TRUE(TemporaryBattleBuff::CheckActiveSpecialCondition(
        *Active(EffectType::DAMAGE, 1, 0, Only(SpecialCondition::TargetAttribute, 3)), earth));
    EXPECT_FALSE(TemporaryBattleBuff::CheckActiveSpecialCondition(
        *Active(EffectType::DAMAGE, 1, 0, Only(SpecialCondition::TargetAttribute, 4)), earth));
}

}  // namespace
