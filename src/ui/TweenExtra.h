#pragma once
// The game's common tweens: the alpha fade of a tree, the move of a rect, and a random shake.

#include "engine/Ease.h"
#include "engine/Math.h"

#include <functional>

namespace engine {
class Object;
class RectTransform;
enum class TweenLoop;
}  // namespace engine

class TweenEventHandler;

/// Static, main thread only. Times and delays are seconds of the scaled clock.
class TweenExtra {
public:
    /// One shake step.
    static constexpr float shakeTime = 0.03f;

    static TweenEventHandler& SetUpEventHandler(engine::Object& object);

    /// Fades the target and every descendant with an image or text to alpha; onComplete runs once,
    /// when the target's own tween ends.
    static void FadeTo(engine::Object& target, float alpha, float time, float delay, engine::TweenLoop loopType,
                       engine::Ease easeType, std::function<void()> onComplete);
    /// The fade of one object. A descendant (isChild) without image or text gets no tween; the target
    /// without them starts from 1. Only the target's tween ends by calling onComplete.
    static void FadeToObj(engine::Object& target, float alpha, float time, float delay, engine::TweenLoop loopType,
                          engine::Ease easeType, std::function<void()> onComplete, bool isChild);

    static void MoveTo(engine::RectTransform& rect, engine::Vector2 position, float time);
    /// Tweens the anchored position; onComplete (none clears an earlier one) runs at the end.
    static void MoveTo(engine::RectTransform& rect, engine::Vector2 position, float time, float delay,
                       engine::Ease easeType, std::function<void()> onComplete);

    /// Random moves of shakeTime around the anchored position within half the width and height, one
    /// for each whole multiple of shakeTime below time, then one back; then callback.
    static void Shake(engine::RectTransform& rect, float width, float height, float time, std::function<void()> callback);
    /// One step of the shake, centred on (x, y).
    static void MoveLoop(engine::RectTransform& rect, float nowTime, float endTime, float x, float y, float halfWidth,
                         float halfHeight, std::function<void()> callback);
};
