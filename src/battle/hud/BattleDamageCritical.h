#pragma once
// The "Critical" label of a damage pop-up: it scales up late in the entry, then flashes white.

#include "battle/hud/BattleDamagePart.h"
#include "engine/Routine.h"

#include <string>

class BattleDamageCritical final : public BattleDamagePart {
public:
    /// disit: the digit count; max: the digit count - 1; cname: the label's picture name.
    void Damage(int disit, int max, engine::Object& root, int counter, const std::string& cname, float size,
                float totalOffset);
    engine::Routine Pattern2(int disit, int max, engine::Vector3 v, float alphaScale);
};
