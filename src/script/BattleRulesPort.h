#pragma once
// What the action-script player's damage lines ask of the battle's damage formulas, which sit above
// it. Until the rules register themselves at start-up, every hit deals nothing.

#include "script/BattleCalcRecords.h"
#include "state/SeamRegistration.h"

class MasterCharaSkillActive;
class TemporaryBattleStatusBase;

class BattleRulesPort {
public:
    virtual ~BattleRulesPort() = default;

    /// One hit of a party member's skill: the skill's own attack rate scaled by rate; critical true
    /// makes the hit critical. The skill may be nullptr.
    virtual DamageData PcToEnemyDamage(const MasterCharaSkillActive* /*skill*/,
                                       const TemporaryBattleStatusBase& /*attacker*/,
                                       const TemporaryBattleStatusBase& /*target*/, bool /*critical*/,
                                       bool /*lastAttack*/, float /*rate*/) const {
        return {};
    }
    /// The core damage formula; random draws the formula's spread.
    virtual DamageData BattleDamage(const TemporaryBattleStatusBase& /*attacker*/, const CharaActionData& /*action*/,
                                    const TemporaryBattleStatusBase& /*target*/, bool /*random*/) const {
        return {};
    }
};

/// nullptr restores the default; the rules must outlive their registration.
inline void SetBattleRulesPort(BattleRulesPort* rules) { SeamRegistration<BattleRulesPort>::Set(rules); }
inline BattleRulesPort& GetBattleRulesPort() { return SeamRegistration<BattleRulesPort>::Get(); }
