#pragma once
// The skeleton animator: plays a skeleton's animation state on its object and feeds the object's
// mesh renderer with the posed skeleton.

#include "engine/Component.h"

#include <memory>
#include <string>

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace platform {

class AnimationState;
class Skeleton;
class SkeletonData;

/// Each frame it advances the state by the frame time × TimeScale and applies it in its per-frame
/// step, and rebuilds the mesh in its late step: a quad per region shown, in draw order, the slot's
/// colour as vertex colour, depth index × ZSpacing, over the data's atlas. The mesh renderer of the
/// object (added at set-up when missing) gets its own copies of its materials once, so that writing
/// them tints this object alone. Serialised: "skeletonDataAsset" (a "*.skel.json" asset),
/// "animationName", "loop", "timeScale", "zSpacing".
class SkeletonAnimation : public engine::Component {
public:
    SkeletonAnimation();
    ~SkeletonAnimation() override;

    /// Replaces skeleton and state by new ones of the data (none: the animator shows nothing), and
    /// sets the animation named before there was data.
    void SetSkeletonData(std::shared_ptr<SkeletonData> data);
    const std::shared_ptr<SkeletonData>& GetSkeletonData() const { return data_; }
    /// nullptr until there is data.
    Skeleton* GetSkeleton() const { return skeleton_.get(); }
    AnimationState* State() const { return state_.get(); }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    /// The loop flag AnimationName sets animations with.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// The animation on track 0; empty when there is none.
    std::string AnimationName() const;
    /// Sets the animation on track 0 with Loop(), unless it is already the one there; empty clears
    /// the tracks. Before there is data, the name waits for it.
    void SetAnimationName(const std::string& name);
    float ZSpacing() const { return zSpacing_; }
    void SetZSpacing(float spacing) { zSpacing_ = spacing; }

    /// Applies the state without advancing it and rebuilds the mesh at once.
    void UpdateImmediate();

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void SetUp() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Pose();
    void RebuildMesh();
    engine::MeshRenderer* Renderer();

    std::shared_ptr<SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::string initialAnimation_;
    float timeScale_ = 1;
    bool loop_ = false;
    float zSpacing_ = 0;
};

}  // namespace platform
