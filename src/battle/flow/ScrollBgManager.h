#pragma once
// The march of the field: the ground scroll speed and, each frame, the slide of the background layers
// of the battle ("CanvasBg"/"CanvasFg") or of the home screen ("Ref_Bg", or "Ref_PopUpBg" while shown).

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SingletonComponent.h"

#include <vector>

class ScrollBg;

/// The static operations act on the single instance; without one the ground stands (speed 0).
class ScrollBgManager final : public SingletonComponent<ScrollBgManager> {
public:
    /// Units per second of animation time.
    static constexpr float DefaultGroundScrollSpeed = 150;

    static float GroundScrollSpeed();
    /// 0 stops the ground.
    static void SetGroundScrollSpeed(float speed);
    /// The ground's distance in this frame: speed times the animation step, enabled or not.
    static float GroundScrollSpeedPerFrame();
    /// The manager is enabled and the ground moves this frame.
    static bool IsDoingScroll();
    /// The colours of the first ground layer in the scene; the ground layer's defaults without one.
    static engine::Color AdditionalShadowColor();
    static engine::Color BlendingShadowColor();

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void Update() override;

private:
    void CollectBattleLayers();
    void CollectHomeLayers();
    /// The scene object of the name, kept while it lives and stays active.
    engine::Object* Cached(engine::Ref<engine::Object>& cache, const char* name) const;

    float groundScrollSpeed = DefaultGroundScrollSpeed;
    engine::Ref<engine::Object> canvasBg_;
    engine::Ref<engine::Object> canvasFg_;
    std::vector<ScrollBg*> layers_;  // this frame's, rebuilt each frame
};
