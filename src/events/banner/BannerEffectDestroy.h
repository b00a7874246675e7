#pragma once
// The settle effect of a banner carousel: removes its own object in the first frame its particles have
// all died out.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

class BannerEffectDestroy final : public engine::Component {
protected:
    /// Finds the particle system among the object's children.
    void Start() override;
    /// Destroys the object once the system emits no more and no particle lives; at once without one.
    void Update() override;

private:
    engine::Ref<engine::ParticleEmitter> particle_;
};
