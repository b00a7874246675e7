/*
 * Works out a single hit from the status of both sides: its damage and whether it is critical,
 * stuns or misses. PcToEnemyDamage condenses a skill's effect rows into action data and hands it
 * to BattleDamage, which runs the formula; BattlePanelDamage stands apart and takes a share of the
 * target's maximum. The formula divides in whole numbers at each step, so reordering steps changes
 * results. Draws come in the order spread, critical, stun, miss, and some are skipped, so moving a
 * check shifts the draws that later steps receive.
 */
#include "battle/rules/BattleCalc.h"

#include "battle/rules/BattleRandom.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/EffectType.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterOriginalSkillActive.h"
#include "engine/Log.h"
#include "shell/TutorialSteps.h"
#include "state/SaturatedInt.h"
#include "state/possession/PossessionStatusCalculate.h"
#include "state/session/BattleSpecialCondition.h"
#include "state/session/TemporaryBattleBuff.h"
#include "state/session/TemporaryBattleCharacter.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <string>

namespace {

using Rows = MasterCharaSkillActive::EffectList;

constexpr int32_t NormalRate = 100;
constexpr int32_t AdvantageRate = 120;
constexpr int32_t DisadvantageRate = 80;
/// Below the floor, the attack term gives way to a draw of 20..39.
constexpr int64_t SpreadFloor = 79;
constexpr int32_t MarkedCriticalRate = 130;
/// How far the hit-point rules' rate runs below their value.
constexpr float HpRuleSpan = 3;

// Brings each intermediate back to 32 bits, so that the next product of two such values fits into
// 64.
int32_t Whole(int64_t value) { return SaturatedInt::From(value); }
int32_t Truncated(double value) { return SaturatedInt::Truncated(value); }

/// A share of the maximum; 0 for a maximum of 0 or below. A boss answers from its own hit points: the
/// field its base holds stays 0.
float HpRatio(const TemporaryBattleStatusBase& status) {
    const int32_t max = status.BaseMaxHp();
    const auto* boss = dynamic_cast<const TemporaryBattleBoss*>(&status);
    const int32_t hp = boss ? boss->Hp() : status.Hp();
    return max > 0 ? static_cast<float>(hp) / static_cast<float>(max) : 0.0f;
}

// The clamp keeps the result between the two ends even when hit points exceed the base maximum: a
// ratio of 1.2 counts as 1.
float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

// A missing row costs the hit all its rows, so every sum over them is 0. Other exceptions pass
// through.
Rows RowsOf(const MasterCharaSkillActive& skill) {
    try {
        return skill.MasterOriginalSkillActiveList();
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Error,
                    "skill " + std::to_string(skill.id()) + ": an effect row is missing; the hit has no effects");
        return {};
    }
}

/// The effect values of the rows of the code whose conditions hold for the target.
float SumOf(const Rows& rows, EffectType code, const TemporaryBattleStatusBase& target) {
    float sum = 0;
    for (const auto& row : rows)
        if (row && row->effect_type() == code && TemporaryBattleBuff::CheckActiveSpecialCondition(*row, target))
            sum += row->effect_value();
    return sum;
}

/// The spread of step 8: with random, a draw around half the attack term, or 20..39 below the floor.
int32_t Spread(int64_t g, bool random) {
    // A strong defence can make g negative here; BattleDamage lifts a negative total to 0 at the
    // end.
    if (!random) return Whole(g / 2);
    // The upper bound is exclusive. A g of 200 gives a low of 100 and a result of 100 to 104; a g
    // of 80 gives 40 or 41, just above the floor's draw. For a low of 20 to 39 the second range
    // holds one number, so the low itself comes back. Even an attack of 0 thus keeps a small
    // spread.
    const int32_t low = g > SpreadFloor ? Whole(g / 2) : BattleRandom::Range(20, 40);
    return BattleRandom::Range(low, Whole(int64_t{low} * 105 / 100));
}

// The draw is 0 to 99, so a chance of 0 or below never succeeds and one of 100 or more always
// does.
bool Roll(int64_t chance) { return BattleRandom::Range(0, 100) < chance; }

}  // namespace

bool BattleCalc::BossActionData::EffectContains(int32_t code) const {
    return std::any_of(SkillList.begin(), SkillList.end(),
                       [code](const auto& row) { return row && row->effect_type() == code; });
}

// Answers from the first matching row, where SumOf adds them all up. Without a match it stops at
// the assert, or returns 0 in builds that leave asserts out.
float BattleCalc::BossActionData::EffectValue(int32_t code) const {
    for (const auto& row : SkillList)
        if (row && row->effect_type() == code) return row->effect_value();
    assert(false && "BossActionData::EffectValue: ask EffectContains first");
    return 0;
}

BattleCalc::DamageData BattleCalc::BattleDamage(const TemporaryBattleStatusBase& attacker, const ActionData& action,
                                                const TemporaryBattleStatusBase& target, bool random) {
    DamageData damage;
    int64_t raw = 0;
    constexpr auto gravity = static_cast<int32_t>(EffectType::DAMAGE_GRAVITY);
    if (action.EffectContains(gravity)) {
        // Gravity takes a share of the target's Hp(): 0.25 of 1000 is 250. It bypasses defence,
        // critical, cut and resistance, but stun and miss are still decided below.
        raw = Truncated(action.EffectValue(gravity) * static_cast<float>(target.Hp()));
    } else {
        damage.IsAdvantageAttr = AdvantageAttr(action.ActionAttribute, target.BaseAttribute());
        const int64_t atk = Truncated(static_cast<float>(attacker.Attack()) * action.BaseAttackRate);
        const int64_t rate = damage.IsAdvantageAttr == 1    ? AdvantageRate
                             : damage.IsAdvantageAttr == -1 ? DisadvantageRate
                                                            : NormalRate;
        const int64_t attrRate =
            Whole(int64_t{attacker.AttrAtkUpProb()} + 100 - target.AttrDefUpProb() - target.AttrDefDownProb());
        // For example, an attack of 1000 at a rate of 1.5 is 1500, and advantage makes it 1800.
        // With 10 points of attribute attack against 20 of attribute defence, attrRate is 90 and g
        // is 1620. A defence of 400 at rate 1 then takes off half of itself, leaving 1420.
        int64_t g = Whole(attrRate * Whole(rate * atk / 100) / 100);
        const int64_t def = Truncated(static_cast<float>(target.Defense()) * action.BaseDefenseRate);
        g = Whole(g - def / 2);
        const int32_t spread = Spread(g, random);
        // The fixed amounts come after the spread, the attacker's first, so they are not varied by
        // the draw but are still scaled by everything below.
        const int32_t fixed = target.DefenseFixDamage(attacker.AttackFixDamage(spread));
        int64_t o = Truncated(static_cast<float>(fixed) * attacker.GetAttrDamage(target.BaseAttribute()));

        // The base value counts for a twentieth: a base of 200 with 15 points of increase gives a
        // chance of 25.
        const int32_t chance = Truncated(static_cast<float>(attacker.CriticalUpProb()) +
                                         static_cast<float>(attacker.BaseCriticalProb()) * 5 / 100);
        // A critical fixed by the action skips the draw.
        damage.IsCritical = action.IsCritical || Roll(chance);
        if (damage.IsCritical) o = Whole(o * action.CriticalRate / 100);

        const int64_t cut = target.GetDamageCutProb();
        const int64_t resist = Truncated(target.GetAttrResist(attacker.BaseAttribute()) * 100 + 0.5f);
        if (resist != 0) engine::Log(engine::LogLevel::Debug, "Resist " + std::to_string(resist));
        // Cut and resistance apply one after the other, not as a sum: 923 with a cut of 20 becomes
        // 738, and a resistance of 10 makes that 664. The resistance is looked up by the
        // attacker's own attribute, the advantage above by the action's.
        raw = Whole((100 - resist) * Whole((100 - cut) * o / 100) / 100);
    }
    damage.Damage = Whole(std::max<int64_t>(raw, 0));

    // Only the last hit of an action can stun, and none does before the tutorial has ended. A sum
    // of 45 becomes 90 on a critical, which is why the critical has to be settled first.
    if (action.IsAttackLast && GetTutorialSteps().IsTutorialEnd()) {
        int64_t stun = int64_t{attacker.BaseStunAtkProb()} - target.BaseStunProb() + attacker.AtkStunUpProb() -
                       target.DefStunUpProb() + Truncated(action.StunRate * 100);
        if (damage.IsCritical) stun *= 2;
        damage.IsPiyori = Roll(stun);
    }
    const int64_t hit = int64_t{attacker.Hit()} - std::clamp(target.Avoidance(), 0, 100);
    // A hit that stuns, or that meets an already stunned target, cannot miss, so the stun is
    // decided before this. With a hit of 100 against an avoidance of 30, draws of 70 to 99 miss.
    // Damage keeps its value on a miss, so callers have to look at IsMiss.
    if (!damage.IsPiyori && hit <= 99 && !target.IsStun()) damage.IsMiss = !Roll(hit);

    damage.PrismDropProb = attacker.PrismDrop();
    if (dynamic_cast<const TemporaryBattleCharacter*>(&attacker)) {
        damage.PopupAttribute = action.ActionAttribute;
        damage.AttackerIsPc = true;
    }
    return damage;
}

BattleCalc::DamageData BattleCalc::PcToEnemyDamage(const MasterCharaSkillActive* skill,
                                                   const TemporaryBattleCharacter& attacker,
                                                   const TemporaryBattleStatusBase& target, bool critical,
                                                   bool lastAttack, float rate) {
    // A null skill is accepted and counts as one without effect rows.
    const Rows rows = skill ? RowsOf(*skill) : Rows{};
    CharaActionData action;
    action.BaseAttackRate = SumOf(rows, EffectType::DAMAGE, target);
    const float own = HpRatio(attacker);
    const float enemy = HpRatio(target);
    // Each hit-point rule replaces the attack rate instead of adding to it, so when several apply,
    // the last one below wins. A value of 5 runs from 2 to 5: at half hit points the rate is 3.5.
    // The low rules use the reversed ratio and reach their full value as hit points near 0.
    if (const float v = SumOf(rows, EffectType::DAMAGE_UP_NOW_HP_HIGH, target); v > 0)
        action.BaseAttackRate = Lerp(v - HpRuleSpan, v, own);
    if (const float v = SumOf(rows, EffectType::DAMAGE_UP_NOW_HP_LOW, target); v != 0)
        action.BaseAttackRate = Lerp(v - HpRuleSpan, v, 1 - own);
    if (const float v = SumOf(rows, EffectType::DAMAGE_UP_NOW_ENEMY_HP_HIGH, target); v != 0)
        action.BaseAttackRate = Lerp(v - HpRuleSpan, v, enemy);
    if (const float v = SumOf(rows, EffectType::DAMAGE_UP_NOW_ENEMY_HP_LOW, target); v != 0)
        action.BaseAttackRate = Lerp(v - HpRuleSpan, v, 1 - enemy);
    // The awakening rate is a percentage: 3.5 at 120 percent with a rate of 0.5 gives 2.1. It
    // comes after the hit-point rules, which would otherwise overwrite it.
    action.BaseAttackRate = action.BaseAttackRate * static_cast<float>(attacker.SkillAwakeningRate) / 100 * rate;
    action.IsAttackLast = lastAttack;
    action.StunRate = SumOf(rows, EffectType::STUN_ATTACK, target);
    action.PrismDropProb = attacker.PrismDrop();
    if (critical) {
        action.IsCritical = true;
        // This rate belongs to marked criticals; one that is rolled in BattleDamage uses the
        // action's default rate.
        action.CriticalRate = MarkedCriticalRate;
    }
    action.ActionAttribute = attacker.BaseAttribute();
    return BattleDamage(attacker, action, target, true);
}

// The four attributes form a ring in which Water beats Fire, Fire beats Wind, Wind beats Earth and
// Earth beats Water. Swapping the sides flips the sign; equal attributes, pairs across the ring
// such as Water and Wind, and attributes outside it give 0.
int32_t BattleCalc::AdvantageAttr(Attribute attacker, Attribute defender) {
    const auto beats = [](Attribute a, Attribute d) {
        return (a == Attribute::Water && d == Attribute::Fire) || (a == Attribute::Fire && d == Attribute::Wind) ||
               (a == Attribute::Wind && d == Attribute::Earth) || (a == Attribute::Earth && d == Attribute::Water);
    };
    if (beats(attacker, defender)) return 1;
    if (beats(defender, attacker)) return -1;
    return 0;
}

bool BattleCalc::CheckSpetialCondition(SpecialCondition condition, float value, const TemporaryBattleStatusBase& target) {
    return BattleSpecialCondition::CheckSpetialCondition(condition, value, target);
}

// A saved character is judged by the possession calculation, a status in battle by
// BattleSpecialCondition, so a changed condition may concern both.
bool BattleCalc::CheckSpetialCondition(SpecialCondition condition, float value, const SaveCharacter& character) {
    return PossessionStatusCalculate::CheckSpetialCondition(condition, value, character);
}

// This and the three queries below return the plain sum of the rule's values, before
// PcToEnemyDamage weighs it by hit points; 0 means that no row applies.
float BattleCalc::GetDamageUpHpHighProb(const MasterCharaSkillActive& skill, const TemporaryBattleStatusBase& target) {
    return SumOf(RowsOf(skill), EffectType::DAMAGE_UP_NOW_HP_HIGH, target);
}

float BattleCalc::GetDamageUpHpLowProb(const MasterCharaSkillActive& skill, const TemporaryBattleStatusBase& target) {
    return SumOf(RowsOf(skill), EffectType::DAMAGE_UP_NOW_HP_LOW, target);
}

float BattleCalc::GetDamageUpEnemyHpHighProb(const MasterCharaSkillActive& skill,
                                             const TemporaryBattleStatusBase& target) {
    return SumOf(RowsOf(skill), EffectType::DAMAGE_UP_NOW_ENEMY_HP_HIGH, target);
}

float BattleCalc::GetDamageUpEnemyHpLowProb(const MasterCharaSkillActive& skill,
                                            const TemporaryBattleStatusBase& target) {
    return SumOf(RowsOf(skill), EffectType::DAMAGE_UP_NOW_ENEMY_HP_LOW, target);
}

BattleCalc::DamageData BattleCalc::BattlePanelDamage(const TemporaryBattleStatusBase& /*attacker*/,
                                                     const TemporaryBattleStatusBase& target) {
    DamageData damage;
    // Three percent, rounded down: a maximum of 1050 gives 31, and one of 33 or less gives 0.
    // Widening to 64 bits first keeps the product from overflowing.
    damage.Damage = Whole(std::max<int64_t>(int64_t{target.BaseMaxHp()} * 3 / 100, 0));
    return damage;
}
