// Emitter files from content: the bytes are read as an emitter's settings. A file that reads has
// finite numbers, and carriage returns count for nothing (a file reads the same with each of them
// doubled); one that does not read names the file and the key.

#include "script/ParticleEmitterData.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = ParticleEmitterData::Parse(text, "fuzz");
    std::string doubled;
    for (const char c : text) doubled.append(c == '\r' ? 2 : 1, c);
    const auto again = ParticleEmitterData::Parse(doubled, "fuzz");
    if (read.Ok() != again.Ok() || read.Error() != again.Error()) std::abort();
    if (!read) {
        if (!read.Error().starts_with("emitter file \"fuzz\": the key \"")) std::abort();
        return 0;
    }
    const ParticleEmitterData& emitter = *read;
    for (const float value : {emitter.EmitterProductRadiusX, emitter.EmitterProductRadiusY, emitter.EmitterProductCavityRadius,
                              emitter.EmitterProductSpanTimeMin, emitter.EmitterProductSpanTimeMax, emitter.EmitterProductDuration,
                              emitter.EmitterProductMinDegree, emitter.EmitterProductMaxDegree, emitter.ParticleMoveSpeedMin,
                              emitter.ParticleMoveSpeedMax, emitter.ParticleLifeTimeMin, emitter.ParticleLifeTimeMax,
                              emitter.ParticleScaleX, emitter.ParticleScaleY, emitter.ParticleRotateMin, emitter.ParticleRotateMax,
                              emitter.ParticleRotateAdd, emitter.ParticleRotateAttenuation, emitter.ParticleScaleMulRandMin,
                              emitter.ParticleScaleMulRandMax, emitter.ParticleAlphaKillTime, emitter.ParticleStartAlpha, emitter.Gravity})
        if (!std::isfinite(value)) std::abort();
    if (emitter.Name != "fuzz" || emitter.ParticleMaterial != again->ParticleMaterial ||
        emitter.EmitterProductCountMax != again->EmitterProductCountMax || emitter.ParticlePriority != again->ParticlePriority)
        std::abort();
    if (emitter.ParticleMaterial.find_first_of("\r\n") != std::string::npos) std::abort();
    return 0;
}
