#pragma once
// Marks every touch on screen with particles: a burst where the finger goes down, a glow that trails
// the finger while it is held and short-lived sparks along its path. Draws from the pointer state on
// its own, every frame.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SingletonComponent.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class ViewTemplate;
}  // namespace engine

/// Lives on the start scene's object "TouchEffectGenerator", which parents every effect. The start step
/// loads the templates from the bundle cache's built-in resources; without them no effect appears.
class TouchEffectGenerator final : public SingletonComponent<TouchEffectGenerator> {
public:
    static constexpr const char* BurstTemplate = "Prefabs/Common/TouchEffect/touch_effect";
    static constexpr const char* GlowTemplate = "Prefabs/Common/TouchEffect/touch_effect_02";
    static constexpr const char* SparkTemplate = "Prefabs/Common/TouchEffect/touch_effect_03";
    /// Local depth of bursts and sparks.
    static constexpr float EffectDepth = -20;
    /// Bursts and sparks live this many frames, the frame they were made in included.
    static constexpr int EffectFrames = 30;
    /// Share of the way to the finger the glow covers each frame.
    static constexpr float GlowFollow = 0.2f;

    /// The camera that turns pointer positions into world positions (the draw presentation swaps it).
    void SetMainCamera(engine::Camera* camera);

    /// The live bursts and sparks.
    std::vector<engine::Object*> Effects() const;
    /// The current glow, or nullptr.
    engine::Object* LoopEffect() const { return loopEffect_.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    struct Counted {
        engine::Ref<engine::Object> effect;
        int frames = 0;
    };

    void FadeGlow();
    void LeaveSpark();
    void StartTouch();
    void FollowWithGlow();
    void AgeEffects();
    engine::Vector2 PointerWorldPosition() const;
    /// A copy of the template under this object at the world point, or nullptr without a template.
    engine::Object* Spawn(const std::shared_ptr<engine::ViewTemplate>& origin, engine::Vector3 at);
    void AddCounted(engine::Object* effect);

    engine::Ref<engine::Camera> mainCamera_;
    std::shared_ptr<engine::ViewTemplate> origin_;
    std::shared_ptr<engine::ViewTemplate> origin2_;
    std::shared_ptr<engine::ViewTemplate> origin3_;
    std::vector<Counted> counters_;
    int counter_ = 0;
    bool prev_ = false;
    engine::Ref<engine::Object> loopEffect_;
    engine::Vector2 last_;
};
