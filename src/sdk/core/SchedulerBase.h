#pragma once
// What the three kinds of scheduled job share: state, the action and its protected run, and the
// first step's catch-up of the wall-clock time since construction.

#include "sdk/core/IScheduler.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Tessera {

class SchedulerBase : public IScheduler {
public:
    /// Logs the exception at Error through the logger "Tessera.SchedulerBase".
    static const ExceptionCallbackType DefaultExceptionCallback;
    /// The wall clock in ticks of 100 ns; an empty one restores the system clock (tests set their own).
    using WallClock = std::function<int64_t()>;
    static void SetWallClock(WallClock clock);

    SchedulerState State() const override { return state_; }
    const std::string& Name() const override { return name_; }
    bool IsFollowTimeScale() const override { return isFollowTimeScale_; }
    void SetExceptionCallback(ExceptionCallbackType callback) override;
    void Pause() override;
    void Resume() override;
    void Restart() override;
    void Finish() override;
    void FinishWithAction() override;

    /// One frame step with the scaled and unscaled frame times (seconds); true when the job is done.
    /// The first step adds the wall-clock time since construction to both, whatever the state.
    bool Update(float delta, float unscaled);

protected:
    /// Starts Working.
    SchedulerBase(std::string name, bool isFollowTimeScale, SchedulerAction action);

    /// The kind's counter back to 0.
    virtual void Reset() = 0;
    /// Counts the frame's time (seconds) and runs the action when due.
    virtual void Work(float time) = 0;
    /// Runs the action; its failure goes to the exception callback.
    void RunProtected();
    /// Drops the action and sets Done.
    void Complete();

private:
    SchedulerState state_ = SchedulerState::Waiting;
    bool isFollowTimeScale_;
    std::string name_;
    std::function<void(IScheduler&)> action_;
    ExceptionCallbackType exceptionCallback_ = DefaultExceptionCallback;
    int64_t timeTicks_;
};

}  // namespace Tessera
