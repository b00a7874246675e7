#pragma once
// The combat formulas: the damage, critical, stun and miss of one hit, a party member's skill hit, the
// attribute advantage, the special-condition test and the hit-point-dependent skill rates.

#include "content/SpecialCondition.h"
#include "script/BattleCalcRecords.h"
#include "ui/extensions/Attribute.h"

#include <cstdint>
#include <memory>
#include <vector>

class MasterBossOriginalSkillActive;
class MasterCharaSkillActive;
class SaveCharacter;
class TemporaryBattleCharacter;
class TemporaryBattleStatusBase;

/// Stateless. Integer products are formed in 64 bits and every float becomes a whole number through
/// one saturating truncation (NaN gives 0), so that rows of any size give a defined result. Every draw
/// comes from BattleRandom, in the order spread, critical, stun, miss.
class BattleCalc {
public:
    using DamageData = ::DamageData;

    /// The action that makes a hit. Its fields are those of the action-script player's record, so the
    /// player's actions convert by copying.
    class ActionData : public ::CharaActionData {
    public:
        virtual ~ActionData() = default;
        virtual bool EffectContains(int32_t code) const = 0;
        /// Only for a code EffectContains answers true for.
        virtual float EffectValue(int32_t code) const = 0;

    protected:
        ActionData() = default;
        explicit ActionData(const ::CharaActionData& fields) : ::CharaActionData(fields) {}
    };
    /// A party member's normal attack, skill hit or follow-up attack.
    class CharaActionData final : public ActionData {
    public:
        CharaActionData() = default;
        explicit CharaActionData(const ::CharaActionData& fields) : ActionData(fields) {}
        bool EffectContains(int32_t) const override { return false; }
        float EffectValue(int32_t) const override { return 0; }
    };
    /// An ordinary enemy's attack.
    class EnemyActionData final : public ActionData {
    public:
        bool EffectContains(int32_t) const override { return false; }
        float EffectValue(int32_t) const override { return 0; }
    };
    /// A boss attack: the effect rows of the current action's boss skill.
    class BossActionData final : public ActionData {
    public:
        bool EffectContains(int32_t code) const override;
        /// The first row's with the code.
        float EffectValue(int32_t code) const override;

        std::vector<std::shared_ptr<const MasterBossOriginalSkillActive>> SkillList;
    };

    /// One hit of the attacker on the target. A gravity action (code 31) takes that share of the
    /// target's hit points and cannot be critical; an action marked critical is critical without a
    /// draw. Without random the spread is half the attack term and no spread is drawn.
    static DamageData BattleDamage(const TemporaryBattleStatusBase& attacker, const ActionData& action,
                                   const TemporaryBattleStatusBase& target, bool random);
    /// One hit of a party member's skill: the attack rate of the skill's rows that hold for the target
    /// (the hit-point rules replacing their sum), scaled by the awakening rate and rate; critical true
    /// makes the hit critical. No skill (nullptr), or one whose effect rows are missing, counts as a skill
    /// without rows.
    static DamageData PcToEnemyDamage(const MasterCharaSkillActive* skill, const TemporaryBattleCharacter& attacker,
                                      const TemporaryBattleStatusBase& target, bool critical, bool lastAttack,
                                      float rate);
    /// 1 the attacker's advantage (Water beats Fire, Fire Wind, Wind Earth, Earth Water), -1 the
    /// defender's, 0 otherwise.
    static int32_t AdvantageAttr(Attribute attacker, Attribute defender);
    static bool CheckSpetialCondition(SpecialCondition condition, float value, const TemporaryBattleStatusBase& target);
    static bool CheckSpetialCondition(SpecialCondition condition, float value, const SaveCharacter& character);
    /// The effect values of the skill's rows of the code (106 to 109) that hold for the target.
    static float GetDamageUpHpHighProb(const MasterCharaSkillActive& skill, const TemporaryBattleStatusBase& target);
    static float GetDamageUpHpLowProb(const MasterCharaSkillActive& skill, const TemporaryBattleStatusBase& target);
    static float GetDamageUpEnemyHpHighProb(const MasterCharaSkillActive& skill, const TemporaryBattleStatusBase& target);
    static float GetDamageUpEnemyHpLowProb(const MasterCharaSkillActive& skill, const TemporaryBattleStatusBase& target);
    /// Three percent of the target's maximum hit points; nothing else is set.
    static DamageData BattlePanelDamage(const TemporaryBattleStatusBase& attacker, const TemporaryBattleStatusBase& target);
};
