#pragma once
// What the depth behaviours, the start collider and the action-script player ask of the battle's
// enemies, which sit above them. Until the enemies register themselves at start-up, no object is an
// enemy, a boss or an enemy's collider, and no boss gauge is shown.

#include "state/SeamRegistration.h"

#include <cstdint>
#include <string>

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
    /// The object carries an enemy's collider.
    virtual bool IsEnemyCollider(const engine::Object& /*object*/) const { return false; }
    /// Lets the enemy of the object (one that IsEnemyCollider names) be chosen as a target.
    virtual void EnableTarget(engine::Object& /*object*/) {}

    /// Adds a boss danger gauge to the object and sets it up: its view is named after the gauge and
    /// placed at the boss's skeleton slot plus the offset; the maximum gives way to the boss's mode.
    virtual void AddBossChildGauge(engine::Object& /*owner*/, const std::string& /*name*/, int32_t /*maximum*/,
                                   const std::string& /*slot*/, float /*offsetX*/, float /*offsetY*/) {}
    /// Starts removing each boss danger gauge on the object whose view is named so.
    virtual void DestroyBossChildGauges(engine::Object& /*owner*/, const std::string& /*name*/) {}
};

/// nullptr restores the default; the enemies must outlive their registration.
inline void SetBattleEnemyPort(BattleEnemyPort* enemies) { SeamRegistration<BattleEnemyPort>::Set(enemies); }
inline BattleEnemyPort& GetBattleEnemyPort() { return SeamRegistration<BattleEnemyPort>::Get(); }
