#pragma once
// The status every combatant of a battle carries: hit points, stun, timed recovery, its three buff
// lists, the base statistics each kind supplies and the combat statistics derived from them.

#include "content/EffectType.h"
#include "state/session/TemporaryBattleBuff.h"
#include "ui/extensions/Attribute.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class RandomSource;
}

/// The fields keep their stored names: a party member's record goes into the battle backup with all
/// but the last two. Derived statistics are computed afresh on every call, from the buffs of the
/// moment; a party member (TemporaryBattleCharacter) adds its equipment, stone and formation buffs.
class TemporaryBattleStatusBase {
public:
    virtual ~TemporaryBattleStatusBase() = default;

    virtual int32_t BaseMaxHp() const = 0;
    virtual int32_t BaseAttack() const = 0;
    virtual int32_t BaseDefense() const = 0;
    /// One twentieth of it counts as percent points of critical chance.
    virtual int32_t BaseCriticalProb() const = 0;
    /// Percent points taken off an attacker's stun chance.
    virtual int32_t BaseStunProb() const = 0;
    /// Percent points of stunning with a final hit.
    virtual int32_t BaseStunAtkProb() const = 0;
    virtual float BaseAvoidanceProb() const = 0;
    virtual Attribute BaseAttribute() const = 0;
    /// Applied to the attacker's raw damage; the damage unchanged.
    virtual int32_t AttackFixDamage(int32_t damage) const { return damage; }
    /// Applied to the target after the attacker's hook; the damage unchanged.
    virtual int32_t DefenseFixDamage(int32_t damage) const { return damage; }
    /// 1000; the enemy records give their own.
    virtual int32_t Hit() const { return 1000; }
    virtual bool IsAlive() const { return hp > 0; }

    int32_t Hp() const { return hp; }
    /// Stores the value clamped to 0 .. BaseMaxHp of the moment; a maximum of 0 or below stores 0.
    void SetHp(int32_t value);
    bool IsStun() const { return isStun; }
    void SetIsStun(bool value) { isStun = value; }
    float StunTime() const { return stunTime; }
    void SetStunTime(float seconds) { stunTime = seconds; }
    float DisableStunTime() const { return disableStunTime; }
    void SetDisableStunTime(float seconds) { disableStunTime = seconds; }
    /// The lists themselves: their owners change them in place.
    std::vector<TemporaryBattleBuff>& BuffList() { return buffList; }
    const std::vector<TemporaryBattleBuff>& BuffList() const { return buffList; }
    std::vector<TemporaryBattleBuff>& StaticStoneBuffList() { return staticStoneBuffList; }
    const std::vector<TemporaryBattleBuff>& StaticStoneBuffList() const { return staticStoneBuffList; }
    std::vector<TemporaryBattleBuff>& StaticEquipmentBuffList() { return staticEquipmentBuffList; }
    const std::vector<TemporaryBattleBuff>& StaticEquipmentBuffList() const { return staticEquipmentBuffList; }
    const std::array<float, 3>& CanvasPosition() const { return canvasPosition; }
    void SetCanvasPosition(const std::array<float, 3>& position) { canvasPosition = position; }

    /// The total of the code over every source. Timed buffs count without their conditions; the
    /// bless-up, skill-up and formation-up codes take no rate and no bless-up.
    float GetEffectValue(EffectType code) const;
    int32_t Attack() const;
    int32_t Defense() const;
    /// 1 + the strongest attack (defence) value of each formation pattern among the formation buffs.
    float GetFormationBuffAttack() const;
    float GetFormationBuffDefense() const;
    /// 1 + the attack (defence) values of the timed buffs, each times its rate.
    float GetActiveBuffAttack() const;
    float GetActiveBuffDefense() const;
    /// Percent points; 0 for every combatant but a party member.
    int32_t Avoidance() const;
    int32_t CriticalUpProb() const;
    int32_t AtkStunUpProb() const;
    int32_t AttrAtkUpProb() const;
    int32_t DefStunUpProb() const;
    /// Percent, from 100.
    int32_t PrismDrop() const;
    /// Seconds.
    float ExtendFormationTime() const;
    float ReductionFormationInterval() const;
    /// The fraction resisted of the attribute's damage.
    float GetAttrResist(Attribute attr) const;
    /// The damage multiplier against a target of the attribute.
    float GetAttrDamage(Attribute attr) const;
    int32_t AttrDefUpProb() const;
    int32_t AttrDefDownProb() const;
    /// Percent.
    int32_t GetDamageCutProb() const;
    bool IsShockWave() const;
    /// Timed and formation buffs only; passives never count.
    bool IsBuffState() const;
    bool IsDebuffState() const;

    /// The panels (1..9, board order 1 2 3 / 4 5 6 / 7 8 9) an enemy attack of the pattern (1..19)
    /// strikes; any other pattern strikes none and draws nothing. Pattern 7 picks one panel, avoiding the
    /// last targetCharacter - 3 picks of m_SingleSelectPanels when targetCharacter is 4..8, and appends
    /// its pick to that history (the last six kept) whatever targetCharacter is.
    std::vector<int32_t> SelectAttackPanel(int32_t pattern, int32_t targetCharacter, engine::RandomSource& random);
    /// One random column.
    static std::vector<int32_t> SelectAttackPanelDummy(engine::RandomSource& random);

    int32_t hp = 0;
    int32_t Level = 0;
    bool isStun = false;
    float stunTime = 0;         // seconds still to run
    float disableStunTime = 0;  // seconds spent in the stun-protection window
    bool IsAutoRecover = false;
    float AutoRecoverActiveTime = 0;
    float AutoRecoverIntervalTime = 0;
    int32_t AutoRecoverRate = 0;  // percent of the maximum hit points per tick
    std::vector<TemporaryBattleBuff> buffList;
    std::vector<TemporaryBattleBuff> staticStoneBuffList;
    std::vector<TemporaryBattleBuff> staticEquipmentBuffList;
    /// Not kept in the backup.
    std::array<float, 3> canvasPosition{};
    /// Not kept in the backup.
    std::vector<int32_t> m_SingleSelectPanels;

protected:
    enum class BuffConditions { Tested, Ignored };
    /// The enemies' hit: baseHit x (1 + the hit values of the timed buffs), truncated.
    int32_t HitWithBuffs(int32_t baseHit, BuffConditions conditions) const;

    TemporaryBattleStatusBase() = default;
    TemporaryBattleStatusBase(const TemporaryBattleStatusBase&) = default;
    TemporaryBattleStatusBase& operator=(const TemporaryBattleStatusBase&) = default;
};
