#pragma once
// The handle of a scheduled job, through which its registrant pauses, resumes, restarts or ends it.
// Main thread.

#include "sdk/core/SchedulerState.h"

#include <concepts>
#include <exception>
#include <functional>
#include <string>

namespace Tessera {

class IScheduler {
public:
    using ExceptionCallbackType = std::function<void(const std::exception&)>;

    virtual ~IScheduler() = default;

    virtual SchedulerState State() const = 0;
    virtual const std::string& Name() const = 0;
    virtual bool IsFollowTimeScale() const = 0;
    /// Receives the failures of the job's action; an empty callback restores the logging default.
    virtual void SetExceptionCallback(ExceptionCallbackType callback) = 0;
    /// Unless done: stops counting.
    virtual void Pause() = 0;
    /// Unless done: counts on from where it stopped.
    virtual void Resume() = 0;
    /// Unless done: counts again from 0.
    virtual void Restart() = 0;
    /// Done, without running the action.
    virtual void Finish() = 0;
    /// Unless done: runs the action once now; then done.
    virtual void FinishWithAction() = 0;
};

/// A job's work: a callable that takes the job's handle, or one that takes nothing.
class SchedulerAction {
public:
    template <class F>
        requires std::invocable<F&, IScheduler&>
    SchedulerAction(F action) : action_(std::move(action)) {}
    template <class F>
        requires(std::invocable<F&> && !std::invocable<F&, IScheduler&>)
    SchedulerAction(F action) : action_([action = std::move(action)](IScheduler&) mutable { action(); }) {}

    std::function<void(IScheduler&)> Take() && { return std::move(action_); }

private:
    std::function<void(IScheduler&)> action_;
};

}  // namespace Tessera
