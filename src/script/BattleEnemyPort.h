#pragma once
// What the depth behaviours and the action-script player ask of the battle's enemies, which sit above
// them. Until the enemies register themselves at start-up, no object is an enemy or a boss.

#include "state/SeamRegistration.h"

namespace engine {
class Object;
}

class BattleEnemyPort {
public:
    virtual ~BattleEnemyPort() = default;

    /// The object carries an enemy actor that touches the party's front line.
    virtual bool IsFrontLineEnemy(const engine::Object& /*object*/) const { return false; }
    /// The object carries an ordinary enemy's actor.
    virtual bool IsEnemy(const engine::Object& /*object*/) const { return false; }
    /// The object carries a boss's actor.
    virtual bool IsBoss(const engine::Object& /*object*/) const { return false; }
};

/// nullptr restores the default; the enemies must outlive their registration.
inline void SetBattleEnemyPort(BattleEnemyPort* enemies) { SeamRegistration<BattleEnemyPort>::Set(enemies); }
inline BattleEnemyPort& GetBattleEnemyPort() { return SeamRegistration<BattleEnemyPort>::Get(); }
