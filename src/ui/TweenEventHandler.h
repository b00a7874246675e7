#pragma once
// The per-object relay of value tweens: turns each new value and the end into plain callbacks.

#include "engine/Component.h"
#include "engine/Math.h"

#include <functional>

/// At most one per object, added on first use (TweenExtra::SetUpEventHandler). Main thread only.
class TweenEventHandler : public engine::Component {
public:
    std::function<void(engine::Vector2)> OnUpdateMoveDelegate;
    std::function<void(float)> OnUpdateAlphaDelegate;
    /// Runs once: OnComplete clears it before calling it.
    std::function<void()> callback;

    void OnUpdateMove(engine::Vector2 value);
    void OnUpdateAlpha(float value);
    void OnComplete();
    /// The end of a tween whose completion belongs to another object's tween.
    void OnDummyComplete() {}
};
