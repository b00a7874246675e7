#include "ui/TweenEventHandler.h"

#include <utility>

void TweenEventHandler::OnUpdateMove(engine::Vector2 value) {
    if (OnUpdateMoveDelegate) OnUpdateMoveDelegate(value);
}

void TweenEventHandler::OnUpdateAlpha(float value) {
    if (OnUpdateAlphaDelegate) OnUpdateAlphaDelegate(value);
}

void TweenEventHandler::OnComplete() {
    // Cleared before the call, so that the callback may set up the next tween on this object.
    if (auto done = std::exchange(callback, nullptr)) done();
}
