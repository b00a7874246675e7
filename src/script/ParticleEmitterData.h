#pragma once
// The settings of one particle emitter, read from its emitter file of key=value lines.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

/// Named after its emitter file. The colours and rates are not in the file: the emitter's colour
/// operations set them.
struct ParticleEmitterData {
    static constexpr std::string_view Folder = "Download/Other/Pack_TvParticle/";
    static constexpr std::string_view Extension = ".bytes";

    explicit ParticleEmitterData(std::string name) : Name(std::move(name)) {}

    /// The text cut into lines at line feeds (carriage returns dropped), each line into key and value at
    /// its first "=" (later pieces ignored), nothing trimmed. A required key must stand on exactly one
    /// line; of an optional key the first line counts. A missing or repeated required key, a key read
    /// without "=", or a value that does not parse fails with the file's name and the key. Floats must
    /// be finite decimals, booleans "true" or "false" in any case.
    static engine::Result<ParticleEmitterData> Parse(std::string_view text, const std::string& name);

    std::string Name;

    /// Kept; no behaviour reads it.
    std::string EmitterType;
    /// Half-width and half-height of the spawn rectangle around the emitter.
    float EmitterProductRadiusX = 0;
    float EmitterProductRadiusY = 0;
    /// An empty disc at the rectangle's centre; 0 for none.
    float EmitterProductCavityRadius = 0;
    /// Animation seconds between bursts.
    float EmitterProductSpanTimeMin = 0;
    float EmitterProductSpanTimeMax = 0;
    /// Particles per burst: from Min up to Max − 1.
    int32_t EmitterProductCountMin = 0;
    int32_t EmitterProductCountMax = 0;
    /// Emitter time after which no burst starts; below −0.999 bursts never end.
    float EmitterProductDuration = 0;
    /// Flight direction, degrees counter-clockwise from +x.
    float EmitterProductMinDegree = 0;
    float EmitterProductMaxDegree = 0;
    /// An ease curve's name, or "none" for constant velocity.
    std::string ParticleMoveEaseType;
    /// Units per animation second at 30 frames a second.
    float ParticleMoveSpeedMin = 0;
    float ParticleMoveSpeedMax = 0;
    /// Animation seconds.
    float ParticleLifeTimeMin = 0;
    float ParticleLifeTimeMax = 0;
    /// Frames per picture of the particle's effect motion.
    int32_t ParticleEffectAnimSpan = 0;
    /// False: the particle ends with its effect motion.
    bool ParticleEffectRepeat = false;
    std::string ParticleStartEffect;
    /// "e" and the effect id ("e00012").
    std::string ParticleMainEffect;
    std::string ParticleEndEffect;
    std::string ParticleMaterial;
    float ParticleScaleX = 0;
    float ParticleScaleY = 0;
    /// Initial rotation about the view axis, degrees.
    float ParticleRotateMin = 0;
    float ParticleRotateMax = 0;
    /// Read from the file; particles do not spin after their initial rotation.
    float ParticleRotateAdd = 0;
    float ParticleRotateAttenuation = 0;
    /// One random factor applied to both base scales.
    float ParticleScaleMulRandMin = 0;
    float ParticleScaleMulRandMax = 0;
    /// Length of the fade-out that ends a particle's life; 0 or less for none.
    float ParticleAlphaKillTime = 0;
    float ParticleStartAlpha = 0;
    /// Subtracted from a particle's vertical velocity every frame.
    float Gravity = 0;
    /// The layer that parents spawned particles; empty for the emitter's root.
    std::string ParticlePriority;
    /// True: particles fly straight away from the emitter's centre.
    bool ParticleDirectionOrigin = false;
    engine::Ref<engine::Object> Emitter;
    /// The parent of spawned particles; none when the layer was not found.
    engine::Ref<engine::Object> Root;
    engine::Ref<engine::Object> Particles;
    /// Multiplicative colour of a new particle, and the one it is animated to.
    engine::Color StartColor = engine::Color::White();
    engine::Color EndColor = engine::Color::White();
    /// Additive colour of a new particle, and the one it is animated to.
    engine::Color StartAddive = engine::Color::Clear();
    engine::Color EndAddive = engine::Color::Clear();
    /// Share of a particle's lifetime over which its colour goes to EndColor; 0 for no animation.
    float ColorToEndRate = 0;
    float ColorAddToEndRate = 0;
};
