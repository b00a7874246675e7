#pragma once
// What the character bodies and behaviours ask of the battle field, which sits above them: the pause
// behaviour every pausable battle object carries, and the shadows that follow characters. Until the
// battle registers its field at start-up, no object gets a pause behaviour and shadows are placed
// where they were made but follow nothing.

#include "engine/Math.h"
#include "state/SeamRegistration.h"

#include <optional>

namespace engine {
class Object;
}

class BattleFieldPort {
public:
    virtual ~BattleFieldPort() = default;

    /// Gives the object a pause behaviour when it has none.
    virtual void AddPauseBehaviour(engine::Object& /*object*/) {}
    /// The pause behaviour's flag; none when the object has no pause behaviour.
    virtual std::optional<bool> IsPause(const engine::Object& /*object*/) const { return std::nullopt; }
    /// Stops (true) or restarts (false) every moving part of the object through its pause behaviour.
    virtual void CharacterPause(engine::Object& /*object*/, bool /*pause*/) {}

    /// Adds a shadow behaviour to the shadow that follows the character from now on; with keepPosY
    /// the shadow keeps the height of its first placement.
    virtual void FollowWithShadow(engine::Object& /*shadow*/, engine::Object& /*character*/, bool /*keepPosY*/) {}
    /// The offset the shadow's behaviour adds to its local position.
    virtual void SetShadowOffset(engine::Object& /*shadow*/, engine::Vector3 /*offset*/) {}
};

/// nullptr restores the default; the field must outlive its registration.
inline void SetBattleFieldPort(BattleFieldPort* field) { SeamRegistration<BattleFieldPort>::Set(field); }
inline BattleFieldPort& GetBattleFieldPort() { return SeamRegistration<BattleFieldPort>::Get(); }
