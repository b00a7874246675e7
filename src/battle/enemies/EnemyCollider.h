#pragma once
// The collider behaviour of an enemy: its presence marks a collider as an enemy's.

#include "engine/Component.h"

class EnemyCollider final : public engine::Component {
public:
    /// Whether the enemy can hold the front line; the enemy logic turns it off.
    bool IsHitFront = true;
};
