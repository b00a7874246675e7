#pragma once
// A combatant's status of fixed statistics for the script tests: attack 30, defence 12, no buffs.

#include "state/session/TemporaryBattleStatusBase.h"

namespace script_test {

struct FighterStatus final : TemporaryBattleStatusBase {
    explicit FighterStatus(int32_t points, int32_t maxHp = 100) : maxHp_(maxHp) { SetHp(points); }
    int32_t BaseMaxHp() const override { return maxHp_; }
    int32_t BaseAttack() const override { return 30; }
    int32_t BaseDefense() const override { return 12; }
    int32_t BaseCriticalProb() const override { return 0; }
    int32_t BaseStunProb() const override { return 0; }
    int32_t BaseStunAtkProb() const override { return 0; }
    float BaseAvoidanceProb() const override { return 0; }
    Attribute BaseAttribute() const override { return {}; }

private:
    int32_t maxHp_;
};

}  // namespace script_test
