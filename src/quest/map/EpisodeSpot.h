#pragma once
// A marker pinned to the centre of the quest map's layout at world scale 1.

#include "engine/Component.h"

/// After every frame's updates, whatever its parents do.
class EpisodeSpot final : public engine::Component {
protected:
    void LateUpdate() override;
};
