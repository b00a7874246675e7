#pragma once
// What the depth behaviours ask of the battle's enemies, which sit above them. Until the enemies
// register themselves at start-up, no object is an enemy holding the front line.

#include "state/SeamRegistration.h"

namespace engine {
class Object;
}

class BattleEnemyPort {
public:
    virtual ~BattleEnemyPort() = default;

    /// The object carries an enemy actor that touches the party's front line.
    virtual bool IsFrontLineEnemy(const engine::Object& /*object*/) const { return false; }
};

/// nullptr restores the default; the enemies must outlive their registration.
inline void SetBattleEnemyPort(BattleEnemyPort* enemies) { SeamRegistration<BattleEnemyPort>::Set(enemies); }
inline BattleEnemyPort& GetBattleEnemyPort() { return SeamRegistration<BattleEnemyPort>::Get(); }
