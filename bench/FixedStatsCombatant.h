#pragma once
// A combatant of fixed base stats, which the combat benchmarks strike or heal: an enemy as the formulas
// and the damage lines read one.

#include "state/session/TemporaryBattleStatusBase.h"

#include <cstdint>

struct FixedStatsCombatant : TemporaryBattleStatusBase {
    struct Stats {
        int32_t maxHp = 0, attack = 0, defense = 0, criticalProb = 0, stunProb = 0, stunAtkProb = 0;
        Attribute attribute{};
    };

    explicit FixedStatsCombatant(const Stats& stats) : stats_(stats) {}

    int32_t BaseMaxHp() const override { return stats_.maxHp; }
    int32_t BaseAttack() const override { return stats_.attack; }
    int32_t BaseDefense() const override { return stats_.defense; }
    int32_t BaseCriticalProb() const override { return stats_.criticalProb; }
    int32_t BaseStunProb() const override { return stats_.stunProb; }
    int32_t BaseStunAtkProb() const override { return stats_.stunAtkProb; }
    float BaseAvoidanceProb() const override { return 0; }
    Attribute BaseAttribute() const override { return stats_.attribute; }

private:
    Stats stats_;
};
