#pragma once
// The "Total" label of a combo total pop-up.

#include "battle/hud/BattleDamagePart.h"
#include "engine/Routine.h"

class BattleDamageTotal final : public BattleDamagePart {
public:
    /// disit: the digit count; max: the digit count - 1.
    void Damage(int disit, int max, engine::Object& root, int counter, float totalOffset);
    engine::Routine Pattern2(int disit, int max, engine::Vector3 v, float alphaScale);
};
