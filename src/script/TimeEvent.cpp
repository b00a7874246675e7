/*
 * Fills in a timed event through chained setters and answers the questions the scheduler puts to
 * it. Tags and cancel conditions add up over repeated calls, while the other setters overwrite.
 * The delay must be set before the event is requested, because the scheduler turns it into a play
 * time at that moment.
 */
#include "script/TimeEvent.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <utility>

namespace {

double EngineTime() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->RealtimeSinceStartup() : 0.0;
}

}  // namespace

TimeEvent::TimeEvent(engine::Object* owner) : owner_(owner), hasOwner_(owner != nullptr) {}

TimeEvent& TimeEvent::SetPriority(uint32_t priority) {
    priority_ = priority;
    return *this;
}

TimeEvent& TimeEvent::SetDelay(float seconds) {
    delayTime_ = seconds;
    return *this;
}

TimeEvent& TimeEvent::SetEvent(EventPlay play) {
    play_ = std::move(play);
    return *this;
}

TimeEvent& TimeEvent::AddTag(GameEventTag tag) {
    tagList_.push_back(tag);
    return *this;
}

TimeEvent& TimeEvent::SetDeleteCondition(DeleteCondition condition) {
    deleteList_.push_back(std::move(condition));
    return *this;
}

TimeEvent& TimeEvent::SetTrigger(EventTrigger trigger) {
    trigger_ = std::move(trigger);
    return *this;
}

TimeEvent& TimeEvent::SetTvActionScript(engine::Component& player) {
    script_ = player;
    isTvAction_ = true;
    return *this;
}

void TimeEvent::SetPause(bool pause) {
    // Without this return a second pause would stamp pauseTime_ again and lose the time already
    // spent paused. Paused at 10 and resumed at 12.5, the play time moves by 2.5.
    if (pause == pause_) return;
    pause_ = pause;
    if (pause) pauseTime_ = EngineTime();
    else playTime_ += static_cast<float>(EngineTime() - pauseTime_);
}

bool TimeEvent::CheckDeleteEvent(const TimeEvent& other) const {
    const bool objectCheck =
        std::find(other.tagList_.begin(), other.tagList_.end(), GameEventTag::OBJECT_CHECK) != other.tagList_.end();
    // The tag on the other event switches the owner test on, not a tag on this one. Two events
    // without a live owner both give nullptr and so count as equal.
    if (objectCheck && other.Object() != Object()) return false;
    return std::any_of(deleteList_.begin(), deleteList_.end(),
                       [&](const DeleteCondition& condition) { return condition.isMatch(other.tagList_); });
}

void TimeEvent::Clear() {
    priority_ = 0;
    playTime_ = 0;
    delayTime_ = 0;
    tagList_.clear();
    deleteList_.clear();
    play_ = nullptr;
}
