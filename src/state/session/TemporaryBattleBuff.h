#pragma once
// One skill effect row put on a combatant: its level, rate, caster and the time it still runs. Every
// effect that changes a statistic in battle is carried by a buff.

#include "content/EffectType.h"
#include "ui/extensions/Attribute.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

class MasterBossOriginalSkillActive;
class MasterOriginalSkillActive;
class MasterOriginalSkillEffect;
class MasterOriginalSkillPassive;
class TemporaryBattleStatusBase;

/// A buff holds one row, active or passive. The backup stores the fields after the two rows; its reload
/// binds the rows again from the stored ids. A buff without a row answers 0 or false from every getter
/// and passes every special-condition test.
class TemporaryBattleBuff {
public:
    /// No row, every number 0: the form the backup's reader fills.
    TemporaryBattleBuff() = default;
    /// An active, formation or boss buff; it runs the row's continuous_time + extendTime.
    TemporaryBattleBuff(std::shared_ptr<const MasterOriginalSkillActive> row, int32_t level, int32_t invoker,
                        int32_t charaSkillActiveId, float extendTime, float rate);
    /// An equipment or element-stone passive, rate 1; it never runs out of time.
    explicit TemporaryBattleBuff(std::shared_ptr<const MasterOriginalSkillPassive> row, int32_t level = 1);
    /// A boss buff, over a copy of the boss row that the buff alone owns.
    TemporaryBattleBuff(const MasterBossOriginalSkillActive& bossRow, int32_t level);

    int32_t ActiveId() const { return m_ActiveId; }
    int32_t PassiveId() const { return m_PassiveId; }
    int32_t Invoker() const { return m_Invoker; }
    float Rate() const { return m_Rate; }
    int32_t CharaSkillActiveId() const { return m_CharaSkillActiveId; }
    float TimeLeft() const { return m_TimeLeft; }

    /// The full length of an active buff (continuous_time + the extension); 0 for a passive or no row.
    float GetContinuousTime() const;
    void resetTime() { m_TimeLeft = GetContinuousTime(); }
    /// Never below 0.
    void ReduceTimeLeft(float seconds);
    bool IsEnd() const { return m_TimeLeft <= 0; }
    void ReloadSkillActive(std::shared_ptr<const MasterOriginalSkillActive> row);
    void ReloadSkillPassive(std::shared_ptr<const MasterOriginalSkillPassive> row);
    /// Binds a copy of the boss row, as the boss constructor makes it.
    void ReloadBossSkillActive(const MasterBossOriginalSkillActive& bossRow);

    /// Whether the four special conditions of the held row hold for the target, tested in order.
    bool CheckActiveSpecialCondition(const TemporaryBattleStatusBase& target) const;
    /// The same for a row before any buff exists.
    static bool CheckActiveSpecialCondition(const MasterOriginalSkillActive& row, const TemporaryBattleStatusBase& target);

    // The row's effect_value plus the level bonus when its effect_type is one the getter answers, else 0.
    float GetMaxHp() const;
    float GetAttack() const;
    float GetDefense() const;
    float GetCriticalProb() const;
    /// Half the level bonus.
    float GetAvoidance() const;
    float GetHitProb() const;
    /// The value truncated to a whole number, then the bonus.
    float GetPrismProb() const;
    float GetSlowProb() const;
    float GetAttackStunProb() const;
    float GetAttrAtkUp() const;
    float GetDamageCut() const;
    float GetStunProb() const;
    /// The time bonus instead of the value bonus.
    float GetExtendFormationTime() const;
    float GetReductionFormationInterval() const;
    float GetEffectValue(EffectType code) const;
    /// Active rows only.
    float GetDamageUpHpHigh() const;
    float GetDamageUpHpLow() const;
    float GetDamageUpEnemyHpHigh() const;
    float GetDamageUpEnemyHpLow() const;

    // Attribute effects; the value getters answer whatever the code, so read them after the test.
    bool IsAttrPursuit() const;
    /// A self pursuit takes the caster's attribute given.
    Attribute GetAttrPursuitAttr(Attribute casterAttribute) const;
    float GetAttrPursuitValue() const;
    bool IsAttrResistUp() const;
    bool IsAttrResistDown() const;
    bool IsAllAttrResistAttr() const;
    Attribute GetAttrResistAttr() const;
    float GetAttrResistValue() const;
    bool IsAttrAttackUp() const;
    Attribute GetAttrAttack() const;
    float GetAttrAttackValue() const;
    bool IsShockWave() const;
    bool IsPrismCharge() const;

    /// A buff may be neither (a recovery) or both.
    bool IsBuff() const;
    bool IsDebuff() const;

    std::shared_ptr<const MasterOriginalSkillActive> m_Active;
    std::shared_ptr<const MasterOriginalSkillPassive> m_Passive;
    int32_t m_ActiveId = 0;
    int32_t m_PassiveId = 0;
    float m_TimeLeft = 0;  // seconds
    int32_t m_Level = 0;
    int32_t m_Invoker = 0;  // party index of the caster
    float m_Rate = 0;
    int32_t m_CharaSkillActiveId = 0;
    float m_extendTime = 0;  // seconds

private:
    /// The active row, else the passive row, else nullptr.
    const MasterOriginalSkillEffect* Row() const;
    EffectType Code() const;
    /// The row's value plus the value bonus times factor when the code is one of codes, else 0.
    float ValueFor(std::initializer_list<EffectType> codes, float factor = 1) const;
    float ValueWithBonus() const;
};
