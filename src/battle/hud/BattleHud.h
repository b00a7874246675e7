#pragma once
// The battle HUD's answers to what the action-script player's damage lines ask: damage number
// receivers on objects.

#include "script/BattleHudPort.h"

/// Registered at start-up; stateless, it acts on the receivers of the objects it is given.
class BattleHud final : public BattleHudPort {
public:
    void AddDamagePopUp(engine::Object& object) override;
    void SetDamageOffset(engine::Object& object, engine::Vector3 point) override;
    void Miss(engine::Object& object) override;
    void Total(engine::Object& object, const DamageData& damage) override;
};
