/*
 * Both public tweens go through TweenLocal and differ only in the getter and setter they hand to
 * it.
 */
#include "scenario/actions/LocalTween.h"

#include "engine/Object.h"
#include "engine/Runtime.h"

#include <utility>

namespace {

void TweenLocal(engine::Object& target, engine::Vector3 (engine::Object::*get)() const,
                void (engine::Object::*set)(engine::Vector3), engine::Vector2 to, float time, engine::Ease ease,
                std::function<void()> onComplete) {
    // Read once, so the tween starts from where the object stands at the call. Using from.z as the
    // end value too keeps z constant: (0, 0, 1) tweened to {1, 1} ends at (1, 1, 1).
    const engine::Vector3 from = (target.*get)();
    engine::TweenSettings settings;
    settings.duration = time;
    settings.ease = ease;
    engine::Ref<engine::Object> tweened(target);
    target.GetRuntime().Tweens().Value(
        target, from, engine::Vector3{to.x, to.y, from.z}, settings,
        [tweened, set](engine::Vector3 value) {
            // The object can be destroyed while the tween runs, so each step tests the Ref before
            // it calls the setter.
            if (tweened) (tweened.Get()->*set)(value);
        },
        std::move(onComplete));
}

}  // namespace

void TweenLocalScale(engine::Object& target, engine::Vector2 scale, float time, engine::Ease ease,
                     std::function<void()> onComplete) {
    TweenLocal(target, &engine::Object::LocalScale, &engine::Object::SetLocalScale, scale, time, ease,
               std::move(onComplete));
}

void TweenLocalPosition(engine::Object& target, engine::Vector2 position, float time, engine::Ease ease,
                        std::function<void()> onComplete) {
    TweenLocal(target, &engine::Object::LocalPosition, &engine::Object::SetLocalPosition, position, time, ease,
               std::move(onComplete));
}
