#pragma once
// The scale and move tweens of the scenario actions: x and y to a value, z left as it is.

#include "engine/Ease.h"
#include "engine/Math.h"

#include <functional>

namespace engine {
class Object;
}  // namespace engine

/// onComplete runs once at the end, not for a tween that is stopped.
void TweenLocalScale(engine::Object& target, engine::Vector2 scale, float time, engine::Ease ease,
                     std::function<void()> onComplete = {});
void TweenLocalPosition(engine::Object& target, engine::Vector2 position, float time, engine::Ease ease,
                        std::function<void()> onComplete = {});
