/*
 * Turns the held state of mouse button 0 into touch effects, one decision per frame. Update picks
 * a branch from the button and prev_ (released, first held frame, held on), then moves the glow
 * towards last_ and ages the counted effects. Bursts and sparks sit in counters_ and expire by
 * frame count; the single glow sits in loopEffect_ and goes once its particles have run out after
 * release.
 */
#include "shell/TouchEffectGenerator.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/Camera.h"
#include "engine/InputServices.h"
#include "engine/Log.h"
#include "engine/ParticleEmitter.h"
#include "engine/ViewTemplate.h"
#include "shell/PointerWorldPosition.h"

#include <string>

namespace {

std::shared_ptr<engine::ViewTemplate> LoadTemplate(engine::BuiltinResources* resources, const char* path) {
    auto loaded = resources ? resources->Load<engine::ViewTemplate>(path) : nullptr;
    if (!loaded) engine::Log(engine::LogLevel::Warning, std::string("touch effect: no built-in ") + path);
    return loaded;
}

}  // namespace

void TouchEffectGenerator::SetMainCamera(engine::Camera* camera) { mainCamera_ = camera; }

std::vector<engine::Object*> TouchEffectGenerator::Effects() const {
    std::vector<engine::Object*> effects;
    for (const Counted& counted : counters_)
        if (engine::Object* effect = counted.effect.Get()) effects.push_back(effect);
    return effects;
}

void TouchEffectGenerator::Start() {
    // A component that is not the singleton instance stays without templates, so its Spawn calls
    // yield nothing.
    if (Instance() != this) return;
    const engine::Object* camera = GetRuntime().Find(engine::Camera::MainCameraName);
    mainCamera_ = camera ? camera->GetComponent<engine::Camera>() : nullptr;
    const std::shared_ptr<engine::BuiltinResources> resources = AssetBundleCache::Builtins();
    origin_ = LoadTemplate(resources.get(), BurstTemplate);
    origin2_ = LoadTemplate(resources.get(), GlowTemplate);
    origin3_ = LoadTemplate(resources.get(), SparkTemplate);
    if (engine::Object* glow = Spawn(origin2_, GetObject().Position())) {
        glow->SetActive(false);
        loopEffect_ = glow;
    }
}

void TouchEffectGenerator::Update() {
    const bool held = GetRuntime().Service<engine::InputServices>().GetInput().MouseButtonHeld(0);
    if (!held) {
        FadeGlow();
        prev_ = false;
        // Each touch restarts the spark rhythm: its second held frame sees counter_ 0 and leaves a
        // spark, the third sees 1 and leaves none, the fourth leaves one again.
        counter_ = 0;
    } else if (prev_) {
        LeaveSpark();
    } else {
        StartTouch();
    }
    // Also runs after release, so a fading glow keeps gliding to the last held position.
    FollowWithGlow();
    AgeEffects();
}

void TouchEffectGenerator::FadeGlow() {
    engine::Object* glow = loopEffect_.Get();
    if (!glow) return;
    auto* emitter = glow->GetComponentInChildren<engine::ParticleEmitter>(true);
    // A looping emitter would go on emitting and never pass the test below, so the loop is ended
    // first.
    if (emitter) emitter->SetLoop(false);
    // Alive while it still emits (to the end of its current cycle) or shows particles.
    if (emitter && (emitter->IsEmitting() || emitter->ParticleCount() > 0)) return;
    GetRuntime().Destroy(*glow);
    loopEffect_ = nullptr;
}

void TouchEffectGenerator::LeaveSpark() {
    last_ = PointerWorldPosition();
    if (counter_ % 2 == 0) AddCounted(Spawn(origin3_, {last_.x, last_.y, 0}));
    ++counter_;
}

void TouchEffectGenerator::StartTouch() {
    last_ = PointerWorldPosition();
    engine::Object* burst = Spawn(origin_, {last_.x, last_.y, 0});
    AddCounted(burst);
    prev_ = true;
    // The glow of the previous touch may still be fading; it is removed at once so that
    // loopEffect_ tracks the only one.
    if (engine::Object* glow = loopEffect_.Get()) GetRuntime().Destroy(*glow);
    // Read after AddCounted has changed the burst's depth, so the glow starts at that same depth;
    // without a burst it starts at z 0.
    const engine::Vector3 at = burst ? burst->Position() : engine::Vector3{last_.x, last_.y, 0};
    loopEffect_ = Spawn(origin2_, at);
}

void TouchEffectGenerator::FollowWithGlow() {
    engine::Object* glow = loopEffect_.Get();
    if (!glow) return;
    const engine::Vector3 from = glow->Position();
    // With the finger at x 10, a glow at x 0 moves to 2, then 3.6: the steps shrink as it closes
    // in. Its depth is kept.
    glow->SetPosition({from.x + (last_.x - from.x) * GlowFollow, from.y + (last_.y - from.y) * GlowFollow, from.z});
}

void TouchEffectGenerator::AgeEffects() {
    // Iterates over a copy while counters_ is rebuilt with the survivors. An effect made earlier
    // in this Update is counted here already, so it reaches 1 in its first frame and is destroyed
    // when it reaches 30.
    const std::vector<Counted> effects = counters_;
    counters_.clear();
    for (Counted counted : effects) {
        engine::Object* effect = counted.effect.Get();
        if (!effect) continue;
        if (++counted.frames >= EffectFrames) GetRuntime().Destroy(*effect);
        else counters_.push_back(counted);
    }
}

engine::Vector2 TouchEffectGenerator::PointerWorldPosition() const {
    const engine::Vector2 screen = GetRuntime().Service<engine::InputServices>().GetInput().MousePosition();
    // The leading :: selects the free function; the plain name would find this member instead.
    return ::PointerWorldPosition(mainCamera_.Get(), screen);
}

engine::Object* TouchEffectGenerator::Spawn(const std::shared_ptr<engine::ViewTemplate>& origin, engine::Vector3 at) {
    if (!origin) return nullptr;
    engine::Object& effect = origin->Instantiate(GetRuntime(), &GetObject());
    effect.SetPosition(at);
    return &effect;
}

void TouchEffectGenerator::AddCounted(engine::Object* effect) {
    if (!effect) return;
    // Spawn placed the effect in world space; only the depth is then overridden, relative to the
    // parent.
    const engine::Vector3 local = effect->LocalPosition();
    effect->SetLocalPosition({local.x, local.y, EffectDepth});
    counters_.push_back({effect, 0});
}
