#pragma once
// Draws an object over its parents' canvases in a fixed order, and lays it at a fixed depth offset.

#include "engine/Component.h"

#include <cstdint>

/// Enemies a boss creates in lane 1 behind it, and what such enemies summon.
class SetCanvasGroupAndPriority final : public engine::Component {
public:
    static constexpr int32_t BATTLE_BOSS_BEFORE = 8;
    static constexpr float BATTLE_BOSS_BEFORE_Z = 105;

    /// Gives the object a canvas (when it has none) that overrides its parents' sorting with
    /// canvasPriority, sets the depth offset of its depth placement to BATTLE_BOSS_BEFORE_Z and its local
    /// z to z. Without a depth placement only the canvas and the position change.
    void Setup(int32_t canvasPriority, float z);
};
