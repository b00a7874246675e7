// The damage formula of one hit: advantage, spread, cut and resist, critical, stun, miss and gravity,
// each with the draws it takes in order.

#include "battle/rules/BattleCalc.h"

#include "BattleCalcFixture.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "support/CaseNames.h"

#include <functional>
#include <limits>
#include <vector>

namespace {

using namespace battle_calc;

// One expected random draw: the bounds the calculation asks for and the value it is given. `max`
// lies outside the range, so {0, 100} yields 0 to 99.
struct DamageDraw {
    int32_t min;
    int32_t max;
    int32_t value;
};

// One hit and its outcome. The defaults describe a neutral hit without critical, stun or miss, so
// a case lists only the flags that differ.
struct DamageCase {
    const char* what;
    std::function<void(Fighter& attacker, Fighter& target, BattleCalc::CharaActionData& action)> setup;
    // In the order the calculation takes them: the spread, the critical, the stun on the last hit,
    // then the miss. A draw that is not needed is left out of the list, which is how the cases
    // show that a roll did not take place.
    std::vector<DamageDraw> draws;
    int32_t damage;
    // 1 when the action's attribute beats the target's, -1 when it loses to it, 0 otherwise.
    int32_t advantage = 0;
    bool critical = false;
    bool piyori = false;
    bool miss = false;
};

class BattleCalcDamage : public BattleCalcFixture, public testing::WithParamInterface<DamageCase> {};

TEST_P(BattleCalcDamage, GivesTheDamageAndFlagsOfTheListedDraws) {
    Fighter attacker, target;
    target.SetHp(target.maxHp);
    BattleCalc::CharaActionData action;
    GetParam().setup(attacker, target, action);
    for (const DamageDraw& draw : GetParam().draws) draws.Int(draw.min, draw.max, draw.value);
    const auto damage = BattleCalc::BattleDamage(attacker, action, target, true);
    EXPECT_EQ(damage.Damage, GetParam().damage);
    EXPECT_EQ(damage.IsAdvantageAttr, GetParam().advantage);
    EXPECT_EQ(damage.IsCritical, GetParam().critical);
    EXPECT_EQ(damage.IsPiyori, GetParam().piyori);
    EXPECT_EQ(damage.IsMiss, GetParam().miss);
    // A Fighter is not a party member, so the hit shows no attribute even when the action has one;
    // the member's test further down covers the other side.
    EXPECT_FALSE(damage.AttackerIsPc);
    EXPECT_EQ(damage.PopupAttribute, Attribute::None);
    EXPECT_EQ(damage.PrismDropProb, 100);
}

/// A critical chance of 100.
void DamageCertainCritical(Fighter& attacker) { attacker.critical = 2000; }

// Attack 100 against defence 0 is g = 100 before the attribute rate; a miss draw never comes while the
// attacker's Hit is 1000.
INSTANTIATE_TEST_SUITE_P(
    Hits, BattleCalcDamage,
    testing::Values(
        DamageCase{"WaterOnFireTimes120",
                   [](Fighter&, Fighter& t, BattleCalc::CharaActionData& a) {
                       // The attribute rate lifts g from 100 to 120. The spread starts at half of
                       // it, 60, and its upper bound adds a twentieth of that, 60 + 3 = 63. The
                       // drawn 62 is the damage.
                       a.ActionAttribute = Attribute::Water;
                       t.attribute = Attribute::Fire;
                   },
                   {{60, 63, 62}, {0, 100, 99}}, 62, 1},
        DamageCase{"FireOnWaterTimes80GivesGOf80And40Or41",
                   [](Fighter&, Fighter& t, BattleCalc::CharaActionData& a) {
                       // g falls to 80, the lowest value that still has its spread taken from g:
                       // half is 40, and a twentieth of that makes the upper bound 42.
                       a.ActionAttribute = Attribute::Fire;
                       t.attribute = Attribute::Water;
                   },
                   {{40, 42, 41}, {0, 100, 99}}, 41, -1},
        DamageCase{"FireOnFireTimes100",
                   [](Fighter&, Fighter& t, BattleCalc::CharaActionData& a) {
                       a.ActionAttribute = Attribute::Fire;
                       t.attribute = Attribute::Fire;
                   },
                   {{50, 52, 50}, {0, 100, 99}}, 50},
        DamageCase{"NoneOnFireTimes100",
                   [](Fighter&, Fighter& t, BattleCalc::CharaActionData&) { t.attribute = Attribute::Fire; },
                   {{50, 52, 51}, {0, 100, 99}}, 51},
        DamageCase{"GOf79DrawsTwentyToThirtyNine", [](Fighter& at, Fighter&, BattleCalc::CharaActionData&) { at.attack = 79; },
                   {{20, 40, 39}, {39, 40, 39}, {0, 100, 99}}, 39},
        DamageCase{"DefenceHalvedOffTheAttackTermAndAFloorOf20",
                   [](Fighter&, Fighter& t, BattleCalc::CharaActionData&) { t.defense = 60; },
                   {{20, 40, 20}, {20, 21, 20}, {0, 100, 99}}, 20},
        DamageCase{"DefenceRateScalesTheDefence",
                   [](Fighter& at, Fighter& t, BattleCalc::CharaActionData& a) {
                       // The rate applies to the defence before it is halved: 300 - 100 * 2 / 2 =
                       // 200, so the spread starts at 100.
                       at.attack = 300;
                       t.defense = 100;
                       a.BaseDefenseRate = 2;
                   },
                   {{100, 105, 100}, {0, 100, 99}}, 100},
        DamageCase{"Cut100GivesNothing",
                   [](Fighter&, Fighter& t, BattleCalc::CharaActionData&) {
                       // A full cut brings the damage to 0, yet the spread and the critical are
                       // drawn as for any other hit.
                       t.buffList.push_back(Timed(EffectType::DAMAGE_CUT, 1));
                   },
                   {{50, 52, 50}, {0, 100, 99}}, 0},
        DamageCase{"Cut50HalvesTheDamage",
                   [](Fighter&, Fighter& t, BattleCalc::CharaActionData&) {
                       // 51 * 0.5 = 25.5, and the fraction is dropped.
                       t.buffList.push_back(Timed(EffectType::DAMAGE_CUT, 0.5f));
                   },
                   {{50, 52, 51}, {0, 100, 99}}, 25},
        DamageCase{"Resist100GivesNothing",
                   [](Fighter& at, Fighter& t, BattleCalc::CharaActionData&) {
                       // The resist goes by the attacker's own attribute, whereas the advantage
                       // goes by the action's. The action has none here, so the target's ANTI_FIRE
                       // applies while g stays neutral at 100.
                       at.attribute = Attribute::Fire;
                       t.buffList.push_back(Timed(EffectType::ANTI_FIRE, 1));
                   },
                   {{50, 52, 50}, {0, 100, 99}}, 0},
        DamageCase{"ResistAbove100GivesNothing",
                   [](Fighter& at, Fighter& t, BattleCalc::CharaActionData&) {
                       // A resist of 150 would turn the damage negative if it were not held at 0.
                       at.attribute = Attribute::Fire;
                       t.buffList.push_back(Timed(EffectType::ANTI_FIRE, 1.5f));
                   },
                   {{50, 52, 50}, {0, 100, 99}}, 0},
        DamageCase{"CriticalOn101Gives131",
                   [](Fighter& at, Fighter&, BattleCalc::CharaActionData&) {
                       // 202 / 2 = 101, and the default critical rate of 130 makes 131.3, cut to
                       // 131. The draw of 99 is the highest possible and still lies below the
                       // chance of 100.
                       at.attack = 202;
                       DamageCertainCritical(at);
                   },
                   {{101, 106, 101}, {0, 100, 99}}, 131, 0, true},
        DamageCase{"ACriticalRateOf200Doubles",
                   [](Fighter& at, Fighter&, BattleCalc::CharaActionData& a) {
                       // The rate is a percentage of the damage, so 200 turns 50 into 100.
                       DamageCertainCritical(at);
                       a.CriticalRate = 200;
                   },
                   {{50, 52, 50}, {0, 100, 0}}, 100, 0, true},
        DamageCase{"AMarkedCriticalDrawsNoCritical",
                   [](Fighter&, Fighter&, BattleCalc::CharaActionData& a) { a.IsCritical = true; },
                   {{50, 52, 50}}, 65, 0, true},
        DamageCase{"StunChance30ComparesWith60WhenCritical",
                   [](Fighter& at, Fighter&, BattleCalc::CharaActionData& a) {
                       // A critical doubles the stun chance from 30 to 60. The draw has to be
                       // below the chance, so 59 stuns and, in the next case, 60 does not.
                       DamageCertainCritical(at);
                       at.stunAttack = 30;
                       a.IsAttackLast = true;
                   },
                   {{50, 52, 50}, {0, 100, 0}, {0, 100, 59}}, 65, 0, true, true},
        DamageCase{"StunChance30CriticalMissesAt60",
                   [](Fighter& at, Fighter&, BattleCalc::CharaActionData& a) {
                       DamageCertainCritical(at);
                       at.stunAttack = 30;
                       a.IsAttackLast = true;
                   },
                   {{50, 52, 50}, {0, 100, 0}, {0, 100, 60}}, 65, 0, true},
        DamageCase{"StunChance30ComparesWith30",
                   [](Fighter& at, Fighter&, BattleCalc::CharaActionData& a) {
                       // Without a critical the chance stays at 30, and a draw equal to it does
                       // not stun.
                       at.stunAttack = 30;
                       a.IsAttackLast = true;
                   },
                   {{50, 52, 50}, {0, 100, 99}, {0, 100, 30}}, 50},
        DamageCase{"StunChanceSumsTheFourValuesAndTheRate",
                   [](Fighter& at, Fighter& t, BattleCalc::CharaActionData& a) {
                       at.stunAttack = 30;
                       t.stun = 20;
                       a.StunRate = 0.15f;
                       a.IsAttackLast = true;
                   },
                   {{50, 52, 50}, {0, 100, 99}, {0, 100, 24}}, 50, 0, false, true},
        DamageCase{"OnlyTheLastHitStuns",
                   [](Fighter& at, Fighter&, BattleCalc::CharaActionData&) { at.stunAttack = 100; },
                   {{50, 52, 50}, {0, 100, 99}}, 50},
        DamageCase{"Hit90Against0MissesFromADrawOf90",
                   [](Fighter& at, Fighter&, BattleCalc::CharaActionData&) { at.hit = 90; },
                   {{50, 52, 50}, {0, 100, 99}, {0, 100, 90}}, 50, 0, false, false, true},
        DamageCase{"Hit90Against0HitsBelow90",
                   [](Fighter& at, Fighter&, BattleCalc::CharaActionData&) { at.hit = 90; },
                   {{50, 52, 50}, {0, 100, 99}, {0, 100, 89}}, 50},
        DamageCase{"NoMissOnAStunnedTarget",
                   [](Fighter& at, Fighter& t, BattleCalc::CharaActionData&) {
                       // A Hit of 10 would nearly always miss, but a target that is already
                       // stunned is not rolled for, so the list ends with the critical.
                       at.hit = 10;
                       t.SetIsStun(true);
                   },
                   {{50, 52, 50}, {0, 100, 99}}, 50},
        DamageCase{"NoMissWithAStunningHit",
                   [](Fighter& at, Fighter&, BattleCalc::CharaActionData& a) {
                       // The stun is settled before the miss. The draw of 10 is below 50 and
                       // stuns, so the miss, which a Hit of 10 would make likely, is not drawn at
                       // all.
                       at.hit = 10;
                       at.stunAttack = 50;
                       a.IsAttackLast = true;
                   },
                   {{50, 52, 50}, {0, 100, 99}, {0, 100, 10}}, 50, 0, false, true},
        // The float product holds 2^30 - 1 as 2^30.
        DamageCase{"AnUnboundedRateSaturatesInsteadOfOverflowing",
                   [](Fighter& at, Fighter&, BattleCalc::CharaActionData& a) {
                       // The product is held at the largest int32, 2147483647. Half of it is
                       // 1073741823, and a twentieth of that, 53687091, gives the upper bound of
                       // 1127428914, which still fits.
                       at.attack = std::numeric_limits<int32_t>::max();
                       a.BaseAttackRate = std::numeric_limits<float>::infinity();
                   },
                   {{1073741823, 1127428914, 1073741823}, {0, 100, 99}}, 1073741824},
        DamageCase{"ANaNRateCountsAsNoAttack",
                   [](Fighter&, Fighter&, BattleCalc::CharaActionData& a) {
                       // NaN has no usable integer value, so the attack term becomes 0 and the hit
                       // falls into the range from 20 to 39.
                       a.BaseAttackRate = std::numeric_limits<float>::quiet_NaN();
                   },
                   {{20, 40, 25}, {25, 26, 25}, {0, 100, 99}}, 25},
        DamageCase{"AHugeDefenceStaysAtTheFloor",
                   [](Fighter&, Fighter& t, BattleCalc::CharaActionData& a) {
                       // The subtraction must not wrap round to a large positive g; the hit has to
                       // end in the same low range as any weak attack.
                       t.defense = std::numeric_limits<int32_t>::max();
                       a.BaseDefenseRate = 1e30f;
                   },
                   {{20, 40, 30}, {30, 31, 30}, {0, 100, 99}}, 30}),
    testing_support::NameFromWhat{});

TEST_F(BattleCalcFixture, CriticalChanceThreePlusTwoAndAHalfTruncatesToFive) {
    Fighter attacker, target;
    // A critical value of 50 is a chance of 2.5, as a twentieth counts. With the 3 from the buff
    // that makes 5.5, cut to 5: a draw of 4 is critical and 5 is not, although 5 is below 5.5.
    attacker.critical = 50;
    attacker.buffList.push_back(Timed(EffectType::CRT_UP, 0.03f));
    ASSERT_EQ(attacker.CriticalUpProb(), 3);
    const BattleCalc::CharaActionData action;
    draws.Int(50, 52, 50).Int(0, 100, 4);
    EXPECT_TRUE(BattleCalc::BattleDamage(attacker, action, target, true).IsCritical);
    draws.Int(50, 52, 50).Int(0, 100, 5);
    EXPECT_FALSE(BattleCalc::BattleDamage(attacker, action, target, true).IsCritical);
}

TEST_F(BattleCalcFixture, AnEnemyOfHit90MissesAMemberOfAvoidance10FromADrawOf80) {
    Fighter enemy;
    enemy.hit = 90;
    TemporaryBattleCharacter member;
    member.m_BaseMaxHp = 1000;
    member.buffList.push_back(Timed(EffectType::EVA_UP, 0.1f));
    ASSERT_EQ(member.Avoidance(), 10);
    const BattleCalc::EnemyActionData action;
    // The miss draw is compared with 90 - 10 = 80, so 80 misses and 79 below still hits.
    draws.Int(50, 52, 50).Int(0, 100, 99).Int(0, 100, 80);
    EXPECT_TRUE(BattleCalc::BattleDamage(enemy, action, member, true).IsMiss);
    draws.Int(50, 52, 50).Int(0, 100, 99).Int(0, 100, 79);
    EXPECT_FALSE(BattleCalc::BattleDamage(enemy, action, member, true).IsMiss);
    // Avoidance counts up to 100 at most: Hit 90 then misses from a draw of -10 up, that is always.
    member.buffList.push_back(Timed(EffectType::EVA_UP, 2));
    // Even 0, the lowest draw, misses now.
    draws.Int(50, 52, 50).Int(0, 100, 99).Int(0, 100, 0);
    EXPECT_TRUE(BattleCalc::BattleDamage(enemy, action, member, true).IsMiss);
}

TEST_F(BattleCalcFixture, AMembersHitOfAThousandNeverMissesAndShowsItsAttribute) {
    TemporaryBattleCharacter member;
    member.m_BaseAttack = 100;
    Fighter enemy;
    // An evasion of 500 counts as 100 at most, which leaves a Hit of 1000 far above any draw. No
    // miss is rolled, so two draws are enough.
    enemy.buffList.push_back(Timed(EffectType::EVA_UP, 5));
    BattleCalc::CharaActionData action;
    action.ActionAttribute = Attribute::Earth;
    draws.Int(50, 52, 50).Int(0, 100, 99);
    const auto damage = BattleCalc::BattleDamage(member, action, enemy, true);
    EXPECT_FALSE(damage.IsMiss);
    EXPECT_TRUE(damage.AttackerIsPc);
    // The attacker is a party member, so the action's attribute is passed on for display.
    EXPECT_EQ(damage.PopupAttribute, Attribute::Earth);
    EXPECT_EQ(damage.PrismDropProb, 100);
}

TEST_F(BattleCalcFixture, NoHitStunsBeforeTheTutorialHasEnded) {
    TutorialUnderway tutorial;
    // The calculation asks the registered tutorial steps, so this object has to outlive the call
    // below.
    SetTutorialSteps(&tutorial);
    Fighter attacker, target;
    attacker.stunAttack = 100;
    BattleCalc::CharaActionData action;
    action.IsAttackLast = true;
    // The stun chance is 100 on a last hit, yet only the spread and the critical are drawn: the
    // tutorial check comes before the stun roll.
    draws.Int(50, 52, 50).Int(0, 100, 99);
    EXPECT_FALSE(BattleCalc::BattleDamage(attacker, action, target, true).IsPiyori);
}

TEST_F(BattleCalcFixture, WithoutRandomTheSpreadIsHalfTheAttackTermAndNotDrawn) {
    Fighter attacker, target;
    attacker.attack = 30;
    const BattleCalc::CharaActionData action;
    // Passing false turns off the spread alone; the critical is still rolled. Half of 30 is 15,
    // and it is not raised to the range from 20 that a random hit this weak would use.
    draws.Int(0, 100, 99);
    EXPECT_EQ(BattleCalc::BattleDamage(attacker, action, target, false).Damage, 15);
}

TEST_F(BattleCalcFixture, ResistIsLoggedWhenItIsNotZero) {
    Fighter attacker, target;
    attacker.attribute = Attribute::Water;
    target.buffList.push_back(Timed(EffectType::ANTI_WATER, 0.25f));
    const BattleCalc::CharaActionData action;
    draws.Int(50, 52, 50).Int(0, 100, 99);
    // A quarter comes off 50, and 37.5 is cut to 37.
    EXPECT_EQ(BattleCalc::BattleDamage(attacker, action, target, true).Damage, 37);
    EXPECT_EQ(logged, "Resist 25\n");
    logged.clear();
    // A resist against water says nothing about fire, so it is 0 here: full damage and no log
    // line.
    attacker.attribute = Attribute::Fire;
    draws.Int(50, 52, 50).Int(0, 100, 99);
    EXPECT_EQ(BattleCalc::BattleDamage(attacker, action, target, true).Damage, 50);
    EXPECT_EQ(logged, "");
}

TEST_F(BattleCalcFixture, GravityTakesItsShareOfTheTargetsHitPointsWithoutSpreadOrCritical) {
    Fighter boss, target;
    boss.critical = 2000;
    target.maxHp = 200;
    // The share is taken from the current hit points, 101 * 0.3 = 30.3, cut to 30. From the
    // maximum of 200 it would be 60.
    target.SetHp(101);
    BattleCalc::BossActionData action;
    action.SkillList.push_back(std::make_shared<const MasterBossOriginalSkillActive>(
        7, static_cast<int32_t>(EffectType::DAMAGE_GRAVITY), 0.0f, 0, 0.3f, 0, 0.0f, 0, 0.0f, 0, 0.0f, 0, 0.0f));
    // No draws are queued: gravity has no spread and no critical, even at a chance of 100, and
    // without a last hit or a low Hit there is no stun or miss roll either.
    const auto plain = BattleCalc::BattleDamage(boss, action, target, true);
    EXPECT_EQ(plain.Damage, 30);
    EXPECT_FALSE(plain.IsCritical);
    EXPECT_EQ(plain.IsAdvantageAttr, 0);

    // It can still stun and miss.
    boss.stunAttack = 40;
    boss.hit = 50;
    action.IsAttackLast = true;
    // The stun is rolled first and fails, 40 not being below 40, so the miss is rolled next and 50
    // against a Hit of 50 misses.
    draws.Int(0, 100, 40).Int(0, 100, 50);
    const auto rolled = BattleCalc::BattleDamage(boss, action, target, true);
    // Still 30 after the first call: BattleDamage works the damage out but does not take it from
    // the target, or 71 hit points would now give 21.
    EXPECT_EQ(rolled.Damage, 30);
    EXPECT_FALSE(rolled.IsPiyori);
    EXPECT_TRUE(rolled.IsMiss);
}

TEST_F(BattleCalcFixture, ABossActionAnswersItsFirstRowOfACode) {
    BattleCalc::BossActionData action;
    // Builds a row in which only the id, the effect code and its value matter; the other columns
    // are zero.
    const auto row = [](int32_t id, EffectType code, float value) {
        return std::make_shared<const MasterBossOriginalSkillActive>(id, static_cast<int32_t>(code), 0.0f, 0, value, 0,
                                                                     0.0f, 0, 0.0f, 0, 0.0f, 0, 0.0f);
    };
    action.SkillList = {row(1, EffectType::ATK_UP, 0.2f), row(2, EffectType::DAMAGE_GRAVITY, 0.5f),
                        row(3, EffectType::DAMAGE_GRAVITY, 0.9f)};
    EXPECT_TRUE(action.EffectContains(static_cast<int32_t>(EffectType::DAMAGE_GRAVITY)));
    // Two rows carry this code, and the earlier one answers with 0.5. The values are neither added
    // up nor compared for the largest.
    EXPECT_FLOAT_EQ(action.EffectValue(static_cast<int32_t>(EffectType::DAMAGE_GRAVITY)), 0.5f);
    EXPECT_FALSE(action.EffectContains(static_cast<int32_t>(EffectType::DAMAGE)));
    // The defaults leave attack and defence unscaled and make a critical worth 130 percent.
    EXPECT_EQ(action.CriticalRate, 130);
    EXPECT_FLOAT_EQ(action.BaseAttackRate, 1);
    EXPECT_FLOAT_EQ(action.BaseDefenseRate, 1);
    const BattleCalc::EnemyActionData enemy;
    // An enemy's action has no skill rows, so it contains no effect and answers 0 for a value.
    EXPECT_FALSE(enemy.EffectContains(static_cast<int32_t>(EffectType::DAMAGE_GRAVITY)));
    EXPECT_EQ(enemy.EffectValue(1), 0);
}

struct AdvantageCase {
    Attribute attacker;
    Attribute defender;
    int32_t advantage;
};

TEST(BattleCalc, AdvantageAttrRunsWaterFireWindEarthRound) {
    constexpr std::array<Attribute, 5> all{Attribute::None, Attribute::Fire, Attribute::Water, Attribute::Earth,
                                           Attribute::Wind};
    // Only the winning pairs are listed. They form a ring: water beats fire, fire beats wind, wind
    // beats earth and earth beats water.
    const std::vector<AdvantageCase> wins{{Attribute::Water, Attribute::Fire, 1},
                                          {Attribute::Earth, Attribute::Water, 1},
                                          {Attribute::Fire, Attribute::Wind, 1},
                                          {Attribute::Wind, Attribute::Earth, 1}};
    for (const Attribute a : all)
        for (const Attribute d : all) {
            // All 25 pairs are tried. A listed pair expects 1 and its reverse -1; the rest stay at
            // 0, which covers equal attributes, None on either side, and the pairs across the
            // ring, fire with earth and water with wind.
            int32_t expected = 0;
            for (const AdvantageCase& win : wins) {
                if (win.attacker == a && win.defender == d) expected = 1;
                if (win.attacker == d && win.defender == a) expected = -1;
            }
            EXPECT_EQ(BattleCalc::AdvantageAttr(a, d), expected)
                << static_cast<int>(a) << " on " << static_cast<int>(d);
        }
}

TEST(BattleCalc, BattlePanelDamageIsThreePercentOfTheMaximumAndNothingElse) {
    Fighter attacker, target;
    // The fraction is dropped: 33 gives 0.99 and so 0, 34 gives 1.02 and so 1. The largest int32
    // must neither overflow when multiplied nor lose digits to a float, and a negative maximum
    // gives 0 instead of healing.
    for (const auto& [maxHp, damage] : std::vector<std::pair<int32_t, int32_t>>{
             {1000, 30}, {33, 0}, {34, 1}, {std::numeric_limits<int32_t>::max(), 64424509}, {-100, 0}}) {
        target.maxHp = maxHp;
        const auto panel = BattleCalc::BattlePanelDamage(attacker, target);
        EXPECT_EQ(panel.Damage, damage) << maxHp;
        EXPECT_FALSE(panel.IsCritical || panel.IsMiss || panel.IsPiyori || panel.AttackerIsPc);
        // A hit reports 100 here; panel damage reports 0.
        EXPECT_EQ(panel.PrismDropProb, 0);
    }
}

}  // namespace
