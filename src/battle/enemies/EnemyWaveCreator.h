#pragma once
// The releaser of the quest's enemy waves.

#include "engine/Component.h"

class EnemyWaveCreator final : public engine::Component {
public:
    /// No wave left to release; no wave is released yet.
    bool IsEnd() const { return true; }
};
