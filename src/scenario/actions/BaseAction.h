#pragma once
// The base of the scenario actions that move, shake, scale and fade the objects of a scene, and the
// rule by which a move holds up the script.

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>

namespace engine {
class CanvasGroup;
class Object;
}  // namespace engine

namespace ScenarioScript {

/// Positions are local positions, times seconds of the engine clock, alphas 0 to 1. A target that
/// carries a CharacterSequenceTween queues its moves and shakes there. Main thread only.
class BaseAction : public engine::Component {
public:
    bool IsMoveEnd() const { return m_IsMoveEnd_; }
    bool IsScaleEnd() const { return m_IsScaleEnd_; }
    bool IsShakeEnd() const { return m_IsShakeEnd_; }

    /// Tweens the local position to movePos, then runs callback. A direct move raises the hub's
    /// IsCommandWaitLock until no tween runs on the target any more, and for at least one frame; a
    /// queued move takes no lock.
    void Move(engine::Object& target, engine::Vector2 movePos, float time, std::function<void()> callback,
              engine::Ease easeType);
    /// Shakes the position by w and h (whole units) for time, then runs the callback.
    void Shake(engine::Object& target, std::int32_t w, std::int32_t h, float time, std::function<void()> callcack);
    /// Tweens the x and y scale (ease-out exponential), then runs the callback; never queued.
    void Scale(engine::Object& target, float scale, float time, std::function<void()> callback);
    /// The same with x and y apart (a mirrored picture keeps its negative x).
    void Scale(engine::Object& target, engine::Vector2 scale, float time, std::function<void()> callback);
    /// The ends of Shake and Scale: set the flag and run the stored callback, once.
    void ShakeEndCallback();
    void ScaleEndCallback();

    /// The tree's alpha to 0 at once, then to 1 in time, linear.
    void FadeIn(engine::Object& target, float time, std::function<void()> callback);
    /// The tree's alpha from where it is to 1 (FadeInAuto) or 0 (FadeOut) in time, linear.
    void FadeInAuto(engine::Object& target, float time, std::function<void()> callback);
    void FadeOut(engine::Object& target, float time, std::function<void()> callback);

    /// The target's canvas group to alpha: down by the fade-out routine, otherwise (equal alphas
    /// too) up by the fade-in behaviour. A target without a canvas group: nothing, no callback.
    void FadeAlphaCanvasGroup(engine::Object& target, float alpha, float time, std::function<void()> callback);
    /// Lowers the group's alpha by frame time / time each frame, its first step at once, until it
    /// reaches alpha; then the callback, unless the group is gone.
    void FadeOutAlphaCanvasGroup(engine::Object& target, float alpha, float time, std::function<void()> callback);
    /// A CharaAlphaAnimationBehaviour takes the group's alpha to alpha in time, then the callback.
    void FadeInAlphaCanvasGroup(engine::Object& target, float alpha, float time, std::function<void()> callback);

private:
    engine::Routine MoveEndRoutine(engine::Ref<engine::Object> target, std::function<void()> callback);
    engine::Routine FadeOutRoutine(engine::Ref<engine::CanvasGroup> group, float alpha, float time,
                                   std::function<void()> callback);
    void StartShake(engine::Object& target, std::int32_t w, std::int32_t h, float time);

    std::function<void()> m_ScaleEndCallback_;
    std::function<void()> m_ShakeEndCallback_;
    bool m_IsMoveEnd_ = true;
    bool m_IsScaleEnd_ = true;
    bool m_IsShakeEnd_ = true;
};

}  // namespace ScenarioScript
