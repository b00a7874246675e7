/*
 * Supplies the motions that scene actions share: moves, shakes, scalings and fades, each with an
 * optional end callback. On a target with a CharacterSequenceTween, moves and shakes are queued
 * there; otherwise they start at once. A direct move also holds the hub's IsCommandWaitLock until
 * its routine ends. Shakes and scalings each report through one flag and one callback slot of this
 * component, while fades pass their callback along.
 */
#include "scenario/actions/BaseAction.h"

#include "engine/CanvasGroup.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/actions/CharacterSequenceTween.h"
#include "scenario/actions/LocalTween.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "ui/AlphaUtility.h"
#include "ui/TweenExtra.h"

#include <utility>

namespace ScenarioScript {

namespace {

void FadeTree(engine::Object& target, float alpha, float time, std::function<void()> callback) {
    TweenExtra::FadeTo(target, alpha, time, 0, engine::TweenLoop::None, engine::Ease::linear, std::move(callback));
}

}  // namespace

void BaseAction::Move(engine::Object& target, engine::Vector2 movePos, float time, std::function<void()> callback,
                      engine::Ease easeType) {
    if (auto* queue = target.GetComponent<CharacterSequenceTween>()) {
        // The queue receives the start of the move and its callback separately. This path touches
        // neither the lock nor m_IsMoveEnd_.
        queue->AddMove(
            [moved = engine::Ref<engine::Object>(target), movePos, time, easeType] {
                if (moved) TweenLocalPosition(*moved, movePos, time, easeType);
            },
            std::move(callback));
        return;
    }
    // A count and not a flag, because several moves can run together; MoveEndRoutine takes back
    // exactly this one.
    ++ScenarioUtility::Instance().IsCommandWaitLock;
    m_IsMoveEnd_ = false;
    TweenLocalPosition(target, movePos, time, easeType);
    StartRoutine(MoveEndRoutine(target, std::move(callback)));
}

engine::Routine BaseAction::MoveEndRoutine(engine::Ref<engine::Object> target, std::function<void()> callback) {
    // Puts the end at least one frame after the start, even for a move of no length.
    co_await engine::NextFrame{};
    // Any tween on the target holds the move, not only its own; a destroyed target holds nothing.
    while (target && GetRuntime().Tweens().IsTweening(*target)) co_await engine::NextFrame{};
    // Run before the lock is released, so what the callback does, such as removing the picture, is
    // done while the lock still counts this move.
    if (callback) callback();
    --ScenarioUtility::Instance().IsCommandWaitLock;
    m_IsMoveEnd_ = true;
}

void BaseAction::Shake(engine::Object& target, std::int32_t w, std::int32_t h, float time,
                       std::function<void()> callcack) {
    if (auto* queue = target.GetComponent<CharacterSequenceTween>()) {
        queue->AddMove(
            [self = engine::Ref<BaseAction>(this), shaken = engine::Ref<engine::Object>(target), w, h, time] {
                if (self && shaken) self->StartShake(*shaken, w, h, time);
            },
            std::move(callcack));
        return;
    }
    // The flag and the callback slot belong to the component and not to the target, and are set
    // before the shake starts because its end uses both.
    m_IsShakeEnd_ = false;
    m_ShakeEndCallback_ = std::move(callcack);
    StartShake(target, w, h, time);
}

void BaseAction::StartShake(engine::Object& target, std::int32_t w, std::int32_t h, float time) {
    const engine::Vector3 amount{static_cast<float>(w), static_cast<float>(h), 0};
    target.GetRuntime().Tweens().Shake(target, amount, time, [self = engine::Ref<BaseAction>(this)] {
        if (self) self->ShakeEndCallback();
    });
}

void BaseAction::Scale(engine::Object& target, float scale, float time, std::function<void()> callback) {
    Scale(target, engine::Vector2{scale, scale}, time, std::move(callback));
}

void BaseAction::Scale(engine::Object& target, engine::Vector2 scale, float time, std::function<void()> callback) {
    m_IsScaleEnd_ = false;
    m_ScaleEndCallback_ = std::move(callback);
    TweenLocalScale(target, scale, time, engine::Ease::easeOutExpo, [self = engine::Ref<BaseAction>(this)] {
        if (self) self->ScaleEndCallback();
    });
}

void BaseAction::ShakeEndCallback() {
    m_IsShakeEnd_ = true;
    // Taken, not kept: a queued shake ends here too and must not run a direct shake's callback again.
    if (auto callback = std::exchange(m_ShakeEndCallback_, nullptr)) callback();
}

void BaseAction::ScaleEndCallback() {
    m_IsScaleEnd_ = true;
    // The slot is emptied before the call, so the callback may itself start a new scaling with its
    // own callback.
    if (auto callback = std::exchange(m_ScaleEndCallback_, nullptr)) callback();
}

void BaseAction::FadeIn(engine::Object& target, float time, std::function<void()> callback) {
    // Set to 0 first, so the fade always covers the full range; FadeInAuto starts from the present
    // opacity instead.
    AlphaUtility::AlphaObj(&target, 0);
    FadeTree(target, 1, time, std::move(callback));
}

void BaseAction::FadeInAuto(engine::Object& target, float time, std::function<void()> callback) {
    FadeTree(target, 1, time, std::move(callback));
}

void BaseAction::FadeOut(engine::Object& target, float time, std::function<void()> callback) {
    FadeTree(target, 0, time, std::move(callback));
}

void BaseAction::FadeAlphaCanvasGroup(engine::Object& target, float alpha, float time, std::function<void()> callback) {
    const auto* group = target.GetComponent<engine::CanvasGroup>();
    if (!group) return;
    // The present opacity decides the direction; a target equal to it takes the rising branch.
    if (alpha < group->Alpha()) FadeOutAlphaCanvasGroup(target, alpha, time, std::move(callback));
    else FadeInAlphaCanvasGroup(target, alpha, time, std::move(callback));
}

void BaseAction::FadeOutAlphaCanvasGroup(engine::Object& target, float alpha, float time,
                                         std::function<void()> callback) {
    auto* group = target.GetComponent<engine::CanvasGroup>();
    if (!group) return;
    StartRoutine(FadeOutRoutine(engine::Ref<engine::CanvasGroup>(group), alpha, time, std::move(callback)));
}

engine::Routine BaseAction::FadeOutRoutine(engine::Ref<engine::CanvasGroup> group, float alpha, float time,
                                           std::function<void()> callback) {
    while (group && group->Alpha() > alpha) {
        // The time is that of a full change from 1 to 0, not of this fade: from 1 to 0.5 with time
        // 2 takes about one second. A time of 0 or less jumps straight to the target.
        const float lowered = time > 0 ? group->Alpha() - GetRuntime().DeltaTime() / time : alpha;
        // Held at the target, since the last step would usually pass it; that also ends the loop.
        group->SetAlpha(lowered < alpha ? alpha : lowered);
        co_await engine::WaitForEndOfFrame{};
    }
    // When the group is destroyed during the fade, the callback is dropped.
    if (group && callback) callback();
}

void BaseAction::FadeInAlphaCanvasGroup(engine::Object& target, float alpha, float time,
                                        std::function<void()> callback) {
    // Checked first, so that an object without a group gets no animation component; the component
    // added below takes over the rise and the callback.
    if (!target.GetComponent<engine::CanvasGroup>()) return;
    target.AddComponent<CharaAlphaAnimationBehaviour>().setData(alpha, time, std::move(callback));
}

}  // namespace ScenarioScript
