/*
 * Answers what one skill effect row does to a combatant. The constructors and reloads bind an
 * active or passive row, with boss rows first copied into the active form; Row then picks the
 * bound row, and Code and the value helpers read from it. Each statistic getter compares the row's
 * effect type with its own codes and answers 0 for a foreign one, so a caller can ask every buff
 * for every statistic and add up the results. IsBuff and IsDebuff are built on those getters. The
 * rate is carried along but not multiplied into any value here.
 */
#include "state/session/TemporaryBattleBuff.h"

#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterOriginalSkillActive.h"
#include "content/MasterOriginalSkillPassive.h"
#include "state/session/BattleSpecialCondition.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// By level, the last step twice the others; levels above 10 read the last entry.
constexpr std::array<float, 11> ValueBonusTable{0, 0, 0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.10f};
// Twenty times the value table: level 5 adds 0.8 here and 0.04 there, while levels 0 and 1 add
// nothing in either.
constexpr std::array<float, 11> TimeBonusTable{0, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 2.0f};

// A level below 0 (stored data) has no entry: it takes no bonus.
float BonusAt(const std::array<float, 11>& table, int32_t level) {
    // Tested before the cast below, which would turn a negative level into a huge index.
    if (level < 0) return 0;
    return table[static_cast<std::size_t>(std::min(level, 10))];
}

bool ConditionsHold(const MasterOriginalSkillEffect& row, const TemporaryBattleStatusBase& target) {
    using Check = bool (*)(SpecialCondition, float, const TemporaryBattleStatusBase&);
    constexpr Check check = BattleSpecialCondition::CheckSpetialCondition;
    // All four conditions must hold; the first that fails ends the test.
    return check(row.special_condition_00(), row.special_condition_00_value(), target) &&
           check(row.special_condition_01(), row.special_condition_01_value(), target) &&
           check(row.special_condition_02(), row.special_condition_02_value(), target) &&
           check(row.special_condition_03(), row.special_condition_03_value(), target);
}

// Gives a boss row the shape of an ordinary active row, so that the rest of the class needs no
// boss case. The copy keeps the boss row's id, which means ActiveId of such a buff refers to the
// boss table and a reload must go through ReloadBossSkillActive.
std::shared_ptr<const MasterOriginalSkillActive> CopyOf(const MasterBossOriginalSkillActive& boss) {
    const auto condition = [](int32_t code, float value) {
        return MasterOriginalSkillEffect::Condition{static_cast<SpecialCondition>(code), value};
    };
    return std::make_shared<const MasterOriginalSkillActive>(
        boss.id(), static_cast<EffectType>(boss.effect_type()), boss.continuous_time(),
        static_cast<RangeType>(boss.range_type()), boss.effect_value(),
        MasterOriginalSkillEffect::Conditions{condition(boss.special_condition_00(), boss.special_condition_00_value()),
                                              condition(boss.special_condition_01(), boss.special_condition_01_value()),
                                              condition(boss.special_condition_02(), boss.special_condition_02_value()),
                                              condition(boss.special_condition_03(), boss.special_condition_03_value())});
}

// Both ends are included. The test relies on the numbers of EffectType, so a new code placed
// inside a range joins that group.
bool CodeBetween(EffectType code, EffectType first, EffectType last) {
    return static_cast<int32_t>(code) >= static_cast<int32_t>(first) &&
           static_cast<int32_t>(code) <= static_cast<int32_t>(last);
}

// Works only where a run of effect codes has the same order as Attribute: with offset 35, code 37
// becomes attribute 2. Renumbering either enum breaks it without a compile error.
Attribute AttributeAfter(EffectType code, int32_t offset) {
    return static_cast<Attribute>(static_cast<int32_t>(code) - offset);
}

}  // namespace

TemporaryBattleBuff::TemporaryBattleBuff(std::shared_ptr<const MasterOriginalSkillActive> row, int32_t level,
                                         int32_t invoker, int32_t charaSkillActiveId, float extendTime, float rate)
    : m_Active(std::move(row)),
      m_ActiveId(m_Active ? m_Active->id() : 0),
      m_TimeLeft(m_Active ? m_Active->continuous_time() + extendTime : 0),
      m_Level(level),
      m_Invoker(invoker),
      m_Rate(rate),
      m_CharaSkillActiveId(charaSkillActiveId),
      m_extendTime(extendTime) {}

// The time left stays 0, so IsEnd is true for a passive from the start and says nothing about
// whether it still applies.
TemporaryBattleBuff::TemporaryBattleBuff(std::shared_ptr<const MasterOriginalSkillPassive> row, int32_t level)
    : m_Passive(std::move(row)), m_PassiveId(m_Passive ? m_Passive->id() : 0), m_Level(level), m_Rate(1) {}

// The copy runs its own continuous_time without extension, at rate 1, with invoker and character
// skill id 0.
TemporaryBattleBuff::TemporaryBattleBuff(const MasterBossOriginalSkillActive& bossRow, int32_t level)
    : TemporaryBattleBuff(CopyOf(bossRow), level, 0, 0, 0, 1) {}

float TemporaryBattleBuff::GetContinuousTime() const {
    // The extension is kept in its own field so that resetTime restores the extended length, not
    // just the row's.
    return m_Active ? m_Active->continuous_time() + m_extendTime : 0;
}

void TemporaryBattleBuff::ReduceTimeLeft(float seconds) { m_TimeLeft = std::max(m_TimeLeft - seconds, 0.0f); }

// Replaces only the row and its id; level, rate and time left stay, which lets a restored buff go
// on where it stopped. A null row also sets the id to 0, so the stored id must be read before the
// call.
void TemporaryBattleBuff::ReloadSkillActive(std::shared_ptr<const MasterOriginalSkillActive> row) {
    m_Active = std::move(row);
    m_ActiveId = m_Active ? m_Active->id() : 0;
}

// An active row that is still bound keeps precedence in Row, so the passive shows only when there
// is none.
void TemporaryBattleBuff::ReloadSkillPassive(std::shared_ptr<const MasterOriginalSkillPassive> row) {
    m_Passive = std::move(row);
    m_PassiveId = m_Passive ? m_Passive->id() : 0;
}

void TemporaryBattleBuff::ReloadBossSkillActive(const MasterBossOriginalSkillActive& bossRow) {
    ReloadSkillActive(CopyOf(bossRow));
}

bool TemporaryBattleBuff::CheckActiveSpecialCondition(const TemporaryBattleStatusBase& target) const {
    const MasterOriginalSkillEffect* row = Row();
    return !row || ConditionsHold(*row, target);
}

bool TemporaryBattleBuff::CheckActiveSpecialCondition(const MasterOriginalSkillActive& row,
                                                      const TemporaryBattleStatusBase& target) {
    return ConditionsHold(row, target);
}

float TemporaryBattleBuff::GetMaxHp() const { return ValueFor({EffectType::MAX_HP_UP, EffectType::MAX_HP_DOWN}); }
float TemporaryBattleBuff::GetAttack() const { return ValueFor({EffectType::ATK_UP, EffectType::ATK_DOWN}); }
float TemporaryBattleBuff::GetDefense() const { return ValueFor({EffectType::DEF_UP, EffectType::DEF_DOWN}); }
float TemporaryBattleBuff::GetCriticalProb() const { return ValueFor({EffectType::CRT_UP, EffectType::CRT_DOWN}); }
// Level 6 adds 0.025 here instead of 0.05.
float TemporaryBattleBuff::GetAvoidance() const { return ValueFor({EffectType::EVA_UP, EffectType::EVA_DOWN}, 0.5f); }
float TemporaryBattleBuff::GetHitProb() const { return ValueFor({EffectType::DEX_DOWN}); }

float TemporaryBattleBuff::GetPrismProb() const {
    if (Code() != EffectType::PRISM_UP) return 0;
    // Only the row's fraction is dropped, before the bonus is added: 1.7 at level 3 gives 1.02.
    // Row cannot be null here, since Code answers None without a row.
    return std::trunc(Row()->effect_value()) + BonusAt(ValueBonusTable, m_Level);
}

float TemporaryBattleBuff::GetSlowProb() const { return ValueFor({EffectType::SLOW}); }
float TemporaryBattleBuff::GetAttackStunProb() const { return ValueFor({EffectType::STUN_UP}); }
float TemporaryBattleBuff::GetAttrAtkUp() const { return ValueFor({EffectType::ATTR_ATK_UP}); }
float TemporaryBattleBuff::GetDamageCut() const { return ValueFor({EffectType::DAMAGE_CUT}); }
float TemporaryBattleBuff::GetStunProb() const { return ValueFor({EffectType::ANTI_STUN_UP}); }

float TemporaryBattleBuff::GetExtendFormationTime() const {
    if (Code() != EffectType::EXTEND_FORMATION_TIME) return 0;
    return Row()->effect_value() + BonusAt(TimeBonusTable, m_Level);
}

float TemporaryBattleBuff::GetReductionFormationInterval() const {
    if (Code() != EffectType::REDUCTION_FORMATION_INTERVAL) return 0;
    return Row()->effect_value() + BonusAt(TimeBonusTable, m_Level);
}

float TemporaryBattleBuff::GetEffectValue(EffectType code) const { return ValueFor({code}); }

float TemporaryBattleBuff::GetDamageUpHpHigh() const {
    // The test of m_Active keeps a passive row with the same effect code from counting.
    return m_Active ? ValueFor({EffectType::DAMAGE_UP_NOW_HP_HIGH}) : 0;
}
float TemporaryBattleBuff::GetDamageUpHpLow() const {
    return m_Active ? ValueFor({EffectType::DAMAGE_UP_NOW_HP_LOW}) : 0;
}
float TemporaryBattleBuff::GetDamageUpEnemyHpHigh() const {
    return m_Active ? ValueFor({EffectType::DAMAGE_UP_NOW_ENEMY_HP_HIGH}) : 0;
}
float TemporaryBattleBuff::GetDamageUpEnemyHpLow() const {
    return m_Active ? ValueFor({EffectType::DAMAGE_UP_NOW_ENEMY_HP_LOW}) : 0;
}

bool TemporaryBattleBuff::IsAttrPursuit() const {
    // The self pursuit is tested apart from the range because it names no attribute of its own.
    return CodeBetween(Code(), EffectType::ATTR_PURSUIT_FIRE, EffectType::ATTR_PURSUIT_EARTH) ||
           Code() == EffectType::SELF_ATTR_PURSUIT;
}

Attribute TemporaryBattleBuff::GetAttrPursuitAttr(Attribute casterAttribute) const {
    // Each code is named instead of subtracting an offset; this range ends at EARTH, while the
    // resistance ranges end at WIND.
    switch (Code()) {
    case EffectType::ATTR_PURSUIT_FIRE: return Attribute::Fire;
    case EffectType::ATTR_PURSUIT_WATER: return Attribute::Water;
    case EffectType::ATTR_PURSUIT_WIND: return Attribute::Wind;
    case EffectType::ATTR_PURSUIT_EARTH: return Attribute::Earth;
    case EffectType::SELF_ATTR_PURSUIT: return casterAttribute;
    default: return Attribute::None;
    }
}

float TemporaryBattleBuff::GetAttrPursuitValue() const { return ValueWithBonus(); }

bool TemporaryBattleBuff::IsAttrResistUp() const {
    return CodeBetween(Code(), EffectType::ANTI_FIRE, EffectType::ANTI_WIND) || IsAllAttrResistAttr();
}

bool TemporaryBattleBuff::IsAttrResistDown() const {
    return CodeBetween(Code(), EffectType::NERF_FIRE, EffectType::NERF_WIND);
}

bool TemporaryBattleBuff::IsAllAttrResistAttr() const { return Code() == EffectType::ANTI_EACH_ATTR; }

Attribute TemporaryBattleBuff::GetAttrResistAttr() const {
    // The all-attribute resistance passes IsAttrResistUp but falls through to None here, so
    // callers must ask IsAllAttrResistAttr before comparing attributes.
    if (CodeBetween(Code(), EffectType::ANTI_FIRE, EffectType::ANTI_WIND)) return AttributeAfter(Code(), 35);
    if (IsAttrResistDown()) return AttributeAfter(Code(), 50);
    return Attribute::None;
}

float TemporaryBattleBuff::GetAttrResistValue() const { return ValueWithBonus(); }

bool TemporaryBattleBuff::IsAttrAttackUp() const {
    // The range reaches past the four target attributes to ATTR_ATK_UP, for which GetAttrAttack
    // answers None.
    return CodeBetween(Code(), EffectType::DAMAGE_UP_TARGET_ATTR_FIRE, EffectType::ATTR_ATK_UP);
}

Attribute TemporaryBattleBuff::GetAttrAttack() const {
    if (CodeBetween(Code(), EffectType::DAMAGE_UP_TARGET_ATTR_FIRE, EffectType::DAMAGE_UP_TARGET_ATTR_WIND))
        return AttributeAfter(Code(), 69);
    return Attribute::None;
}

float TemporaryBattleBuff::GetAttrAttackValue() const { return ValueWithBonus(); }
bool TemporaryBattleBuff::IsShockWave() const { return Code() == EffectType::SHOCK_WAVE; }
bool TemporaryBattleBuff::IsPrismCharge() const { return Code() == EffectType::PRISM_CHARGE; }

bool TemporaryBattleBuff::IsBuff() const {
    // Statistics count by the sign of their value after the level bonus; pursuit, attribute
    // attack, resistance and shock wave count by their code alone, even at value 0.
    return GetMaxHp() > 0 || GetAttack() > 0 || GetDefense() > 0 || IsAttrPursuit() || IsAttrAttackUp() ||
           GetDamageCut() > 0 || GetEffectValue(EffectType::ATTR_DEF_UP) > 0 || GetCriticalProb() > 0 ||
           GetAvoidance() > 0 || GetHitProb() > 0 || GetAttackStunProb() > 0 || GetPrismProb() > 0 ||
           IsAttrResistUp() || IsShockWave();
}

bool TemporaryBattleBuff::IsDebuff() const {
    // A slow has a positive value, so it is the one statistic here tested for being above 0.
    return GetMaxHp() < 0 || GetAttack() < 0 || GetDefense() < 0 || GetEffectValue(EffectType::DEF_DOWN_ATTR) < 0 ||
           GetCriticalProb() < 0 || GetAvoidance() < 0 || GetHitProb() < 0 || GetStunProb() < 0 ||
           GetSlowProb() > 0 || IsAttrResistDown();
}

const MasterOriginalSkillEffect* TemporaryBattleBuff::Row() const {
    // The pointer is borrowed from the buff and ends with the next reload or the buff itself.
    if (m_Active) return m_Active.get();
    return m_Passive.get();
}

EffectType TemporaryBattleBuff::Code() const {
    const MasterOriginalSkillEffect* row = Row();
    return row ? row->effect_type() : EffectType::None;
}

float TemporaryBattleBuff::ValueFor(std::initializer_list<EffectType> codes, float factor) const {
    const MasterOriginalSkillEffect* row = Row();
    if (!row || std::find(codes.begin(), codes.end(), row->effect_type()) == codes.end()) return 0;
    // The factor scales the bonus and not the row's value. The bonus is added, not multiplied, so
    // it moves a negative value toward 0: -0.2 at level 10 gives -0.1.
    return row->effect_value() + BonusAt(ValueBonusTable, m_Level) * factor;
}

float TemporaryBattleBuff::ValueWithBonus() const {
    const MasterOriginalSkillEffect* row = Row();
    // No effect code is compared, so a row of another kind yields its number too.
    return row ? row->effect_value() + BonusAt(ValueBonusTable, m_Level) : 0;
}
