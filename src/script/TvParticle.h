#pragma once
// One particle of an emitter, on an effect character: it flies at a constant velocity or along an
// eased tween, falls by its gravity, tints, fades out at the end of its life and destroys its object.

#include "engine/Math.h"
#include "script/TvBehaviour.h"

#include <cstdint>
#include <string>

struct ParticleEmitterData;

/// Times are animation seconds; the velocity is a displacement per frame, which does not follow the
/// animation time scale.
class TvParticle final : public TvBehaviour {
public:
    /// Draws the speed and then the lifetime, places and scales the particle, and starts its flight:
    /// with the ease "none" a velocity of direction × speed / 30, otherwise a tween of the local x and y
    /// to position + direction × speed × lifetime over the lifetime (an unknown ease name is linear).
    void Setup(const ParticleEmitterData& data, engine::Vector3 position, engine::Vector3 direction, float scaleX, float scaleY);
    /// A colour animation to the end colour over lifetime × rate, from the body's colour now.
    void SetColorTo(engine::Color end, float rate);
    /// The same for the additive colour.
    void SetColorAddTo(engine::Color end, float rate);

    std::string MoveEaseType;
    float MoveSpeed = 0;
    float LifeTime = 0;
    int32_t EffectAnimSpan = 0;
    bool EffectRepeat = false;
    std::string MainEffect;
    std::string Material;
    engine::Vector3 Velocity;
    /// Age.
    float Time = 0;
    /// −1 once the fade-out has started.
    float AlphaKillTime = 0;
    /// Subtracted from the vertical velocity every frame.
    float ParticleGravity = 0.5f;

protected:
    void TvStart() override {}
    void TvUpdate() override;
    void TvDestroy() override {}
};
