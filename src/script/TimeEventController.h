#pragma once
// The scheduler of timed events: keeps requested events on its own animation clock and runs the
// due ones once a frame, highest priority first.

#include <memory>
#include <vector>

namespace engine {
class Object;
class Runtime;
}  // namespace engine

class DeleteCondition;
class TimeEvent;

/// One per runtime (engine::Runtime::Service); its step runs in the Update phase, after the
/// components' per-frame steps. Main thread only.
class TimeEventController {
public:
    /// Passes in one frame after which the remaining due events wait for the next frame, so that
    /// an event that requests itself again without delay cannot hang the frame.
    static constexpr int MaxPassesPerFrame = 1000;

    explicit TimeEventController(engine::Runtime& runtime);
    TimeEventController(const TimeEventController&) = delete;
    TimeEventController& operator=(const TimeEventController&) = delete;

    /// The scheduler of the current runtime, made on first use; nullptr without a runtime.
    static TimeEventController* getInstance();

    /// Due at AnimationTime plus the event's delay; runs in the first pass that finds it due,
    /// never at once. A null event is ignored.
    void Request(std::shared_ptr<TimeEvent> event);
    /// Removes the queued events that an ownerless canceller with only this condition cancels.
    /// Events already taken into the running pass are not affected.
    void RequestCancel(const DeleteCondition& condition);
    /// Pauses or resumes the queued events of an owner (nullptr: those without a live owner).
    void PauseObject(bool pause, const engine::Object* owner);
    /// Forgets every event, queued or in the running pass; none of them runs.
    void ClearAll();

    /// While set nothing runs and the clock stands still.
    bool Pause() const { return pause_; }
    void SetPause(bool pause) { pause_ = pause; }
    /// The scheduler clock in seconds: 0 at creation, advanced by the animation step every frame.
    float AnimationTime() const { return animationTime_; }
    void SetAnimationTime(float seconds) { animationTime_ = seconds; }

    /// The per-frame step; the runtime calls it.
    void Step();

private:
    using EventList = std::vector<std::shared_ptr<TimeEvent>>;

    EventList TakeDueEvents();
    bool IsDue(TimeEvent& event);
    void RunPass(EventList due);
    void Run(TimeEvent& event);
    void CancelBy(const TimeEvent& canceller, std::size_t firstInPass);

    bool pause_ = false;
    float animationTime_ = 0;
    EventList delayList_;  // requested, not yet run, in request order
    EventList events_;     // the running pass, by priority; empty between passes
};
