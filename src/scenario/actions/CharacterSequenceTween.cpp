/*
 * Runs an object's motions in turn: AddMove only appends, while Update starts the head and takes
 * it as ended once the tween runner reports no tween on the object.
 */
#include "scenario/actions/CharacterSequenceTween.h"

#include "engine/Object.h"
#include "engine/Runtime.h"

#include <utility>

namespace ScenarioScript {

CharacterTweenMove::CharacterTweenMove(engine::Object& obj, std::function<void()> play, std::function<void()> end)
    : m_Obj(obj), m_Play(std::move(play)), m_End(std::move(end)) {}

bool CharacterTweenMove::IsEnd() const {
    const engine::Object* object = m_Obj.Get();
    return !object || !object->GetRuntime().Tweens().IsTweening(*object);
}

void CharacterSequenceTween::AddMove(std::function<void()> action, std::function<void()> end) {
    tweenMoveList_.emplace_back(GetObject(), std::move(action), std::move(end));
}

void CharacterSequenceTween::StartHead() {
    if (tweenMoveList_.empty() || tweenMoveList_.front().m_start) return;
    tweenMoveList_.front().m_start = true;
    // A copy: the motion may queue further motions.
    if (const auto play = tweenMoveList_.front().m_Play) play();
}

void CharacterSequenceTween::Update() {
    if (tweenMoveList_.empty()) return;
    StartHead();
    if (!tweenMoveList_.front().IsEnd()) return;
    // The end is moved out first because pop_front destroys the entry holding it. It runs before
    // the next motion starts, and may itself queue motions.
    const auto end = std::move(tweenMoveList_.front().m_End);
    tweenMoveList_.pop_front();
    if (end) end();
    StartHead();
}

}  // namespace ScenarioScript
