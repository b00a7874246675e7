#pragma once
// The base of the damage behaviours of party members, enemies and bosses.

#include "engine/TweenRunner.h"
#include "script/TvBehaviour.h"

/// Abstract: the derived damage behaviours supply the hooks.
class CharaDamage : public TvBehaviour {
public:
    /// While set, a damage does not finish the character off.
    bool LockDied() const { return m_LockDied_; }
    void SetLockDied(bool lock) { m_LockDied_ = lock; }
    /// The running damage-shake tween; 0 for none.
    engine::TweenId DamageShakeTween() const { return m_DamageShakeTween_; }
    void SetDamageShakeTween(engine::TweenId tween) { m_DamageShakeTween_ = tween; }

private:
    bool m_LockDied_ = false;
    engine::TweenId m_DamageShakeTween_ = 0;
};
