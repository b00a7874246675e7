#pragma once
// Removes a particle effect once every particle system in it has stopped and its last particle died.

#include "engine/Component.h"

/// Checks once a frame the particle systems on its object and active descendants; an object without
/// any is destroyed in its first frame.
class ParticleEndDestroy : public engine::Component {
protected:
    void Update() override;
};
