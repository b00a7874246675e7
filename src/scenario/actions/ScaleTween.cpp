/*
 * Animates an object's local x and y scale from their present values to the given ones through the
 * runtime's tweens, keeping z.
 */
#include "scenario/actions/ScaleTween.h"

#include "engine/Object.h"
#include "engine/Runtime.h"

#include <utility>

void TweenLocalScale(engine::Object& target, engine::Vector2 scale, float time, engine::Ease ease,
                     std::function<void()> onComplete) {
    const engine::Vector3 from = target.LocalScale();
    engine::TweenSettings settings;
    settings.duration = time;
    settings.ease = ease;
    // A handle that reads empty once the object is destroyed, so a late step writes nothing.
    engine::Ref<engine::Object> scaled(target);
    target.GetRuntime().Tweens().Value(
        target, from, engine::Vector3{scale.x, scale.y, from.z}, settings,
        [scaled](engine::Vector3 value) {
            if (scaled) scaled->SetLocalScale(value);
        },
        std::move(onComplete));
}
