/*
 * Polls the emitters each frame and destroys the object when all are spent.
 */
#include "ui/ParticleEndDestroy.h"

#include "engine/Object.h"
#include "engine/ParticleEmitter.h"
#include "engine/Runtime.h"

#include <algorithm>

void ParticleEndDestroy::Update() {
    const auto systems = GetObject().GetComponentsInChildren<engine::ParticleEmitter>();
    // Both tests are needed, since particles can outlive the emission.
    const bool ended = std::all_of(systems.begin(), systems.end(), [](const engine::ParticleEmitter* system) {
        return !system->IsEmitting() && system->ParticleCount() < 1;
    });
    if (ended) GetRuntime().Destroy(GetObject());
}
