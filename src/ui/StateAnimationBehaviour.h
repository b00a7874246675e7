#pragma once
// One state-machine animator behind the motion interface of character bodies: play a motion by name,
// its time and speed, the end test, an end callback and destruction at the end.

#include "engine/AnimationEventReceiver.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AnimationClip;
class Animator;
}  // namespace engine

class StateAnimationBehaviour : public engine::Component, public engine::AnimationEventReceiver {
public:
    /// The state's normalised time at which its motion counts as ended.
    static constexpr double EndNormalizedTime = 0.99999;

    /// Plays the state of that name from its start.
    void SetMotion(std::string_view name);
    /// The current clip's name; empty when there is none.
    std::string getMotionName() const;
    /// Seconds into the motion. A time set before the first frame is applied then.
    float MotionSecTime() const;
    void SetMotionSecTime(float seconds);
    float MotionSpeed() const;
    void SetMotionSpeed(float speed);
    /// Speed 0, or back to the speed last set through SetMotionSpeed.
    void MotionStop(bool stop);
    /// True without an animator.
    bool IsMotionEnd() const;
    /// True at once for a name other than the current clip's.
    bool IsMotionEnd(std::string_view name) const;
    /// Called once when the motion ends. On an object with a "Body" child, the body's sprite on
    /// "Body/Image" calls it when its own motion ends.
    void setMotionEndEvent(std::function<void()> callback);
    bool IsMotionEndDestroy() const { return endDestroy_; }
    void SetIsMotionEndDestroy(bool destroy) { endDestroy_ = destroy; }
    /// The animator's "ToOut" parameter (the leaving animation of some views).
    void SetBool(bool value);
    /// For animation events: logs "End".
    void AnimEndEvent();
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static bool Ended(const engine::Animator& animator);

    engine::Ref<engine::Animator> animator_;
    std::shared_ptr<engine::AnimationClip> currentClip_;
    std::function<void()> playEndEvent_;
    bool endDestroy_ = false;
    float setSpeed_ = 1;
    float setTime_ = 0;
};
