#pragma once
// Whether one special condition of a skill effect row holds for a combatant: the test behind every
// buff, passive and skill row in battle.

#include "content/SpecialCondition.h"

class TemporaryBattleStatusBase;

class BattleSpecialCondition {
public:
    /// ElementStone: a party member carrying a stone passes only when the stone's id is the value
    /// truncated; every other combatant passes. TargetAttribute: the combatant's BaseAttribute is the
    /// value + 0.5 truncated. Any other condition holds.
    static bool CheckSpetialCondition(SpecialCondition condition, float value, const TemporaryBattleStatusBase& target);
};
