/*
 * Carries a job through its states: Pause and Resume switch between Waiting and Working, and
 * Complete ends in Done, which no later call leaves. Update hands the frame's time to the derived
 * kind's Work only while Working, and RunProtected routes what an action throws to the exception
 * callback. The wall clock is one setting shared by all jobs and guarded by a lock.
 */
#include "sdk/core/SchedulerBase.h"

#include "sdk/core/Logger.h"

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Tessera {

namespace {

std::mutex& ClockLock() {
    static std::mutex lock;
    return lock;
}

SchedulerBase::WallClock& InstalledClock() {
    static SchedulerBase::WallClock clock;
    return clock;
}

int64_t NowTicks() {
    // Copied under the lock but called outside it, so a clock that itself calls SetWallClock
    // doesn't deadlock.
    SchedulerBase::WallClock clock;
    {
        std::lock_guard lock(ClockLock());
        clock = InstalledClock();
    }
    if (clock) return clock();
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

const IScheduler::ExceptionCallbackType SchedulerBase::DefaultExceptionCallback = [](const std::exception& e) {
    static const std::shared_ptr<ILogger> logger = Logger::Get("Tessera.SchedulerBase");
    logger->Error(FormatArg(e), {});
};

void SchedulerBase::SetWallClock(WallClock clock) {
    std::lock_guard lock(ClockLock());
    InstalledClock() = std::move(clock);
}

SchedulerBase::SchedulerBase(std::string name, bool isFollowTimeScale, SchedulerAction action)
    : state_(SchedulerState::Working), isFollowTimeScale_(isFollowTimeScale), name_(std::move(name)),
      action_(std::move(action).Take()), timeTicks_(NowTicks()) {}

void SchedulerBase::SetExceptionCallback(ExceptionCallbackType callback) {
    exceptionCallback_ = callback ? std::move(callback) : DefaultExceptionCallback;
}

void SchedulerBase::Pause() {
    if (state_ != SchedulerState::Done) state_ = SchedulerState::Waiting;
}

void SchedulerBase::Resume() {
    if (state_ != SchedulerState::Done) state_ = SchedulerState::Working;
}

void SchedulerBase::Restart() {
    if (state_ == SchedulerState::Done) return;
    Reset();
    state_ = SchedulerState::Working;
}

void SchedulerBase::Finish() { Complete(); }

void SchedulerBase::FinishWithAction() {
    if (action_ && state_ != SchedulerState::Done) RunProtected();
    Complete();
}

bool SchedulerBase::Update(float delta, float unscaled) {
    if (timeTicks_ > 0) {
        // A job made 5,000,000 ticks before its first step gets 0.5 s extra. The zero below then
        // marks the catch-up as done; a job paused at that step loses it, because it is used up
        // before the state is tested.
        const float catchUp = static_cast<float>(NowTicks() - timeTicks_) / 1e7f;
        delta += catchUp;
        unscaled += catchUp;
        timeTicks_ = 0;
    }
    if (state_ != SchedulerState::Working) return state_ == SchedulerState::Done;
    Work(isFollowTimeScale_ ? delta : unscaled);
    return state_ == SchedulerState::Done;
}

void SchedulerBase::RunProtected() {
    // A copy: the action may finish its own job, which drops the action while it runs.
    const auto action = action_;
    try {
        action(*this);
    } catch (const std::exception& e) {
        exceptionCallback_(e);
    } catch (...) {
        // The callback takes a std::exception, so anything else thrown, such as an int, is
        // reported as this one.
        exceptionCallback_(std::runtime_error("unknown exception"));
    }
}

void SchedulerBase::Complete() {
    action_ = nullptr;
    state_ = SchedulerState::Done;
}

}  // namespace Tessera
