#pragma once
// The enemy actor: its presence marks an object as an enemy.

#include "engine/Component.h"

#include <cstdint>

class EnemyActionNormal final : public engine::Component {
public:
    /// The action id of the enemy's stage placement; 3 to 8 name the stop lines (LineColliderEnum).
    int32_t ActionId = 0;
};
