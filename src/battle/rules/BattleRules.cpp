/*
 * Forwards the port's damage calls to the static formulas of BattleCalc, converting the attacker
 * or the action to the type they need.
 */
#include "battle/rules/BattleRules.h"

#include "battle/rules/BattleCalc.h"
#include "state/session/TemporaryBattleCharacter.h"

#include <cassert>

DamageData BattleRules::PcToEnemyDamage(const MasterCharaSkillActive* skill, const TemporaryBattleStatusBase& attacker,
                                        const TemporaryBattleStatusBase& target, bool critical, bool lastAttack,
                                        float rate) const {
    // The port passes the base type, while the skill formula reads a party member's record. With
    // asserts compiled out, another attacker gets an empty DamageData.
    const auto* member = dynamic_cast<const TemporaryBattleCharacter*>(&attacker);
    assert(member && "PcToEnemyDamage: the attacker is not a party member");
    if (!member) return {};
    return BattleCalc::PcToEnemyDamage(skill, *member, target, critical, lastAttack, rate);
}

DamageData BattleRules::BattleDamage(const TemporaryBattleStatusBase& attacker, const CharaActionData& action,
                                     const TemporaryBattleStatusBase& target, bool random) const {
    // The wrapper answers false for any effect code, so effect-driven branches such as gravity
    // stay out of these hits.
    return BattleCalc::BattleDamage(attacker, BattleCalc::CharaActionData(action), target, random);
}
