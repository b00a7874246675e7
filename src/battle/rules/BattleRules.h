#pragma once
// The combat formulas as the action-script player's damage lines reach them; the client registers
// one at start-up.

#include "script/BattleRulesPort.h"

class BattleRules final : public BattleRulesPort {
public:
    /// Nothing for an attacker that is not a party member.
    DamageData PcToEnemyDamage(const MasterCharaSkillActive* skill, const TemporaryBattleStatusBase& attacker,
                               const TemporaryBattleStatusBase& target, bool critical, bool lastAttack,
                               float rate) const override;
    DamageData BattleDamage(const TemporaryBattleStatusBase& attacker, const CharaActionData& action,
                            const TemporaryBattleStatusBase& target, bool random) const override;
};
