/*
 * Setup draws a random speed and lifetime and chooses between two ways of moving: a velocity that
 * TvUpdate adds each frame, or a tween that writes the position itself. TvUpdate runs in both
 * cases; it ages the particle, starts the fade-out, applies gravity and destroys the object when
 * its lifetime is used up. The colour methods take their duration from LifeTime, so they must be
 * called after Setup.
 */
#include "script/TvParticle.h"

#include "engine/Ease.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharaColorAnimationBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/ParticleEmitterData.h"
#include "shell/TimeUtil.h"

void TvParticle::Setup(const ParticleEmitterData& data, engine::Vector3 position, engine::Vector3 direction, float scaleX,
                       float scaleY) {
    MoveEaseType = data.ParticleMoveEaseType;
    EffectAnimSpan = data.ParticleEffectAnimSpan;
    EffectRepeat = data.ParticleEffectRepeat;
    MainEffect = data.ParticleMainEffect;
    Material = data.ParticleMaterial;
    AlphaKillTime = data.ParticleAlphaKillTime;
    engine::Random& random = GetRuntime().GetRandom();
    MoveSpeed = random.Range(data.ParticleMoveSpeedMin, data.ParticleMoveSpeedMax);
    LifeTime = random.Range(data.ParticleLifeTimeMin, data.ParticleLifeTimeMax);
    if (auto* body = GetComponent<CharacterBodyBehaviour>()) {
        if (EffectRepeat) body->SetMotionRepeat(true);
        else body->SetIsMotionEndDestroy(true);
    }
    engine::Object& object = GetObject();
    object.SetLocalPosition(position);
    object.SetLocalScale({scaleX, scaleY, 1});
    // A tweened particle keeps this zero as its starting velocity, though TvUpdate still adds
    // gravity to it.
    Velocity = {};
    if (MoveEaseType == "none") {
        // Speed 60 along (1, 0, 0) gives 2 units per frame.
        Velocity = {direction.x * MoveSpeed / 30, direction.y * MoveSpeed / 30, direction.z * MoveSpeed / 30};
        return;
    }
    engine::TweenSettings settings;
    settings.duration = LifeTime;
    settings.ease = engine::EaseFromNameOr(MoveEaseType, engine::Ease::linear);
    // From x = 100 along direction x = 1, speed 60 and lifetime 2 end at x = 220.
    const engine::Vector3 end{position.x + direction.x * MoveSpeed * LifeTime, position.y + direction.y * MoveSpeed * LifeTime,
                              position.z};
    engine::Ref<engine::Object> self(object);
    // The callback holds a Ref and does nothing once the object is gone. It sets x and y outright,
    // replacing what TvUpdate added to them, and keeps the current z.
    GetRuntime().Tweens().Value(object, position, end, settings, [self](engine::Vector3 value) {
        if (engine::Object* moved = self.Get()) moved->SetLocalPosition({value.x, value.y, moved->LocalPosition().z});
    });
}

void TvParticle::SetColorTo(engine::Color end, float rate) {
    GetObject().AddComponent<CharaColorAnimationBehaviour>().setData(end, LifeTime * rate);
}

void TvParticle::SetColorAddTo(engine::Color end, float rate) {
    GetObject().AddComponent<CharaAddiveColorAnimationBehaviour>().setData(end, LifeTime * rate);
}

void TvParticle::TvUpdate() {
    Time += TimeUtil::AnimationTimestep();
    // With a lifetime of 2 and a kill time of 0.5 the fade starts once the age reaches 1.5. The −1
    // set below stops later frames from adding another fade component.
    if (AlphaKillTime > 0 && LifeTime - Time <= AlphaKillTime) {
        GetObject().AddComponent<CharaAlphaAnimationBehaviour>().setData(0, AlphaKillTime, nullptr);
        AlphaKillTime = -1;
    }
    // Gravity acts before the move, so from rest the steps are −0.5, −1 and −1.5: 3 units down
    // after three frames.
    Velocity.y -= ParticleGravity;
    engine::Object& object = GetObject();
    object.SetLocalPosition(object.LocalPosition() + Velocity);
    if (LifeTime <= Time) GetRuntime().Destroy(object);
}
