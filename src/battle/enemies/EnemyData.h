#pragma once
// The data behaviour of an enemy.

#include "engine/Component.h"

class EnemyData final : public engine::Component {
public:
    /// While the enemy's hit points are not 0; no enemy carries a status yet.
    bool IsAlive() const { return false; }
};
