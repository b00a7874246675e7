/*
 * Starts value tweens on the runtime's tween service and routes each new value and the end through
 * the TweenEventHandler of the tweened object. A fade spreads from its target over the tree below
 * it, and a shake is a chain of short moves in which the end of one starts the next. Fades and
 * moves of one object share that handler's single callback, so a later call replaces a completion
 * that is still waiting.
 */
#include "ui/TweenExtra.h"

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "ui/AlphaUtility.h"
#include "ui/TweenEventHandler.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

// An image takes precedence over a text on the same object; nullopt tells FadeToObj that there is
// no colour to start from.
std::optional<float> OwnAlpha(const engine::Object& object) {
    if (const auto* image = object.GetComponent<engine::Image>()) return image->GetColor().a;
    if (const auto* text = object.GetComponent<engine::Text>()) return text->GetColor().a;
    return std::nullopt;
}

// Depth first, a parent before its children; the starting object itself is left out, since FadeTo
// handles it apart.
void CollectDescendants(engine::Object& object, std::vector<engine::Object*>& into) {
    for (engine::Object* child : object.Children()) {
        into.push_back(child);
        CollectDescendants(*child, into);
    }
}

}  // namespace

TweenEventHandler& TweenExtra::SetUpEventHandler(engine::Object& object) {
    return object.GetOrAddComponent<TweenEventHandler>();
}

void TweenExtra::FadeTo(engine::Object& target, float alpha, float time, float delay, engine::TweenLoop loopType,
                        engine::Ease easeType, std::function<void()> onComplete) {
    FadeToObj(target, alpha, time, delay, loopType, easeType, std::move(onComplete), false);
    std::vector<engine::Object*> descendants;
    CollectDescendants(target, descendants);
    for (engine::Object* descendant : descendants)
        FadeToObj(*descendant, alpha, time, delay, loopType, easeType, {}, true);
}

void TweenExtra::FadeToObj(engine::Object& target, float alpha, float time, float delay, engine::TweenLoop loopType,
                           engine::Ease easeType, std::function<void()> onComplete, bool isChild) {
    // Read at the call, so a change of alpha during the delay does not move the start.
    const std::optional<float> start = OwnAlpha(target);
    if (!start && isChild) return;
    TweenEventHandler& handler = SetUpEventHandler(target);
    engine::Ref<engine::Object> object(target);
    handler.OnUpdateAlphaDelegate = [object](float value) {
        if (object) AlphaUtility::SetAlpha(*object, value);
    };
    // A descendant keeps the callback it already has, which may belong to a move or fade of its
    // own.
    if (!isChild) handler.callback = std::move(onComplete);
    engine::Ref<TweenEventHandler> relay(handler);
    engine::TweenSettings settings;
    settings.duration = time;
    settings.delay = delay;
    settings.loop = loopType;
    settings.ease = easeType;
    target.GetRuntime().Tweens().Value(
        target, start.value_or(1.0f), alpha, settings,
        [relay](float value) { if (relay) relay->OnUpdateAlpha(value); },
        [relay, isChild] {
            // The handler may be gone before the tween ends; then no completion runs.
            if (!relay) return;
            if (isChild) relay->OnDummyComplete();
            else relay->OnComplete();
        });
}

void TweenExtra::MoveTo(engine::RectTransform& rect, engine::Vector2 position, float time) {
    MoveTo(rect, position, time, 0, engine::Ease::linear, {});
}

void TweenExtra::MoveTo(engine::RectTransform& rect, engine::Vector2 position, float time, float delay,
                        engine::Ease easeType, std::function<void()> onComplete) {
    engine::Object& object = rect.GetObject();
    TweenEventHandler& handler = SetUpEventHandler(object);
    engine::Ref<engine::RectTransform> moved(rect);
    handler.OnUpdateMoveDelegate = [moved](engine::Vector2 value) {
        if (moved) moved->SetAnchoredPosition(value);
    };
    handler.callback = std::move(onComplete);
    engine::Ref<TweenEventHandler> relay(handler);
    engine::TweenSettings settings;
    settings.duration = time;
    settings.delay = delay;
    settings.ease = easeType;
    const engine::Vector2 from = rect.AnchoredPosition();
    object.GetRuntime().Tweens().Value(
        object, engine::Vector3{from.x, from.y, 0}, engine::Vector3{position.x, position.y, 0}, settings,
        [relay](engine::Vector3 value) { if (relay) relay->OnUpdateMove({value.x, value.y}); },
        [relay] { if (relay) relay->OnComplete(); });
}

void TweenExtra::Shake(engine::RectTransform& rect, float width, float height, float time,
                       std::function<void()> callback) {
    // Centred on the anchored position, which the moves write, so that the rect ends where it began.
    const engine::Vector2 centre = rect.AnchoredPosition();
    MoveLoop(rect, 0, time, centre.x, centre.y, width / 2, height / 2, std::move(callback));
}

// Makes one move and leaves the rest to that move's completion, which comes back here with the
// advanced time. An endTime of 0.1 gives random moves at 0.03, 0.06 and 0.09, then the return at
// 0.12, after which the next call runs callback; an endTime of 0 or less runs it at once.
void TweenExtra::MoveLoop(engine::RectTransform& rect, float nowTime, float endTime, float x, float y,
                          float halfWidth, float halfHeight, std::function<void()> callback) {
    if (nowTime >= endTime) {
        if (callback) callback();
        return;
    }
    nowTime += shakeTime;
    engine::Ref<engine::RectTransform> shaken(rect);
    // The chain relies on TweenEventHandler::OnComplete emptying its slot before the call: the
    // step that MoveTo stores there from inside this lambda is thereby kept. If the rect is gone,
    // the chain stops and callback does not run.
    auto next = [=, callback = std::move(callback)]() mutable {
        if (shaken) MoveLoop(*shaken, nowTime, endTime, x, y, halfWidth, halfHeight, std::move(callback));
    };
    if (endTime <= nowTime) {
        MoveTo(rect, {x, y}, shakeTime, 0, engine::Ease::linear, std::move(next));
        return;
    }
    engine::Random& random = rect.GetObject().GetRuntime().GetRandom();
    const float toX = random.Range(x - halfWidth, x + halfWidth);
    const float toY = random.Range(y - halfHeight, y + halfHeight);
    MoveTo(rect, {toX, toY}, shakeTime, 0, engine::Ease::linear, std::move(next));
}
