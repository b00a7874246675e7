/*
 * Checks its emitter each frame and destroys its own object once the effect is over.
 */
#include "events/banner/BannerEffectDestroy.h"

#include "engine/Object.h"
#include "engine/ParticleEmitter.h"
#include "engine/Runtime.h"

void BannerEffectDestroy::Start() { particle_ = GetObject().GetComponentInChildren<engine::ParticleEmitter>(true); }

void BannerEffectDestroy::Update() {
    const engine::ParticleEmitter* particle = particle_.Get();
    // Both tests count: an emitter that has stopped may still have living particles, and one that
    // is emitting may have none yet.
    if (particle && (particle->IsEmitting() || particle->ParticleCount() > 0)) return;
    GetRuntime().Destroy(GetObject());
}
