#pragma once
// One timed event: an action to run after a delay on the scheduler's clock, with priority, tags,
// cancel conditions and an owner.

#include "engine/Ref.h"
#include "script/DeleteCondition.h"
#include "script/GameEventTag.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Component;
class Object;
}  // namespace engine

/// Shared by its requester and the scheduler (hold it in a std::shared_ptr); the scheduler forgets
/// it once it has run or been cancelled. Owner and script player are held weakly: once either is
/// destroyed the event is dropped unplayed.
class TimeEvent {
public:
    using EventPlay = std::function<void()>;
    using EventTrigger = std::function<bool()>;

    static constexpr uint32_t DefaultPriority = 100;

    TimeEvent() = default;
    /// nullptr: no owner, as the other constructor.
    explicit TimeEvent(engine::Object* owner);

    TimeEvent& SetPriority(uint32_t priority);
    /// Seconds of the scheduler clock, added to it when the event is requested.
    TimeEvent& SetDelay(float seconds);
    TimeEvent& SetEvent(EventPlay play);
    TimeEvent& AddTag(GameEventTag tag);
    TimeEvent& SetDeleteCondition(DeleteCondition condition);
    /// An extra due condition, polled while the event is otherwise due.
    TimeEvent& SetTrigger(EventTrigger trigger);
    /// The action-script player that requested the event.
    TimeEvent& SetTvActionScript(engine::Component& player);

    /// The owner; nullptr when there is none or it was destroyed.
    engine::Object* Object() const { return owner_.Get(); }
    uint32_t Priority() const { return priority_; }
    float PlayTime() const { return playTime_; }
    float DelayTime() const { return delayTime_; }
    const EventPlay& Play() const { return play_; }
    const EventTrigger& Trigger() const { return trigger_; }
    bool IsTvAction() const { return isTvAction_; }
    bool IsTvActionAlive() const { return isTvAction_ && script_; }

    bool Pause() const { return pause_; }
    /// Pausing stamps the engine's real time; resuming moves the play time later by the real time
    /// that passed (not the scheduler time). Repeating the current state changes nothing.
    void SetPause(bool pause);

    bool isDeleteList() const { return !deleteList_.empty(); }
    /// Whether this event, as a canceller, cancels other: never an OBJECT_CHECK event of another
    /// owner (a destroyed owner counts as none); otherwise when one of its conditions matches.
    bool CheckDeleteEvent(const TimeEvent& other) const;
    /// Spends the event: priority, play time and delay 0, no tags, no conditions, no play action.
    void Clear();

private:
    friend class TimeEventController;

    /// Made with an owner or by a player that no longer exists.
    bool Orphaned() const { return (hasOwner_ && !owner_) || (isTvAction_ && !script_); }

    uint32_t priority_ = DefaultPriority;
    float playTime_ = 0;
    float delayTime_ = 0;
    EventPlay play_;
    bool pause_ = false;
    double pauseTime_ = 0;  // engine real time of the pause
    EventTrigger trigger_;
    std::vector<GameEventTag> tagList_;
    std::vector<DeleteCondition> deleteList_;
    engine::Ref<engine::Object> owner_;
    bool hasOwner_ = false;
    engine::Ref<engine::Component> script_;
    bool isTvAction_ = false;
    bool taken_ = false;  // in the scheduler's current pass
};
