#pragma once
// Keeps its object's combatant stunned: a new stun the frame after each one ends.

#include "engine/Component.h"

class StunDebug final : public engine::Component {
protected:
    void Update() override;
};
