#pragma once
// What the action-script player's damage lines ask of the battle's HUD, which sits above it: the
// queue of damage numbers on an object. Until the HUD registers itself at start-up, no object gets a
// queue and nothing is shown.

#include "engine/Math.h"
#include "script/BattleCalcRecords.h"
#include "state/SeamRegistration.h"

namespace engine {
class Object;
}

class BattleHudPort {
public:
    virtual ~BattleHudPort() = default;

    /// Gives the object a damage pop-up queue when it has none.
    virtual void AddDamagePopUp(engine::Object& /*object*/) {}
    /// Where the numbers of the object's queue appear.
    virtual void SetDamageOffset(engine::Object& /*object*/, engine::Vector3 /*point*/) {}
    /// Queues a miss on the object's queue.
    virtual void Miss(engine::Object& /*object*/) {}
    /// Queues a total number on the object's queue.
    virtual void Total(engine::Object& /*object*/, const DamageData& /*damage*/) {}
};

/// nullptr restores the default; the HUD must outlive its registration.
inline void SetBattleHudPort(BattleHudPort* hud) { SeamRegistration<BattleHudPort>::Set(hud); }
inline BattleHudPort& GetBattleHudPort() { return SeamRegistration<BattleHudPort>::Get(); }
