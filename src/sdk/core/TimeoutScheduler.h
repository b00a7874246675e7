/*
 * Supplies the delay and the running total for the job life in SchedulerBase, which calls Work
 * with a step's time and Reset on a restart.
 */
#pragma once
// A job that runs once when the counted time reaches its delay.

#include "sdk/core/SchedulerBase.h"

namespace Tessera {

class TimeoutScheduler final : public SchedulerBase {
public:
    static constexpr const char* DefaultName = "Scheduler Delay by Time";
    static constexpr bool DefaultIsFollowTimeScale = false;

    TimeoutScheduler(std::string name, float delay, SchedulerAction action,
                     bool isFollowTimeScale = DefaultIsFollowTimeScale)
        : SchedulerBase(std::move(name), isFollowTimeScale, std::move(action)), delay_(delay) {}
    TimeoutScheduler(float delay, SchedulerAction action, bool isFollowTimeScale = DefaultIsFollowTimeScale)
        : TimeoutScheduler(DefaultName, delay, std::move(action), isFollowTimeScale) {}

    /// Seconds.
    float Delay() const { return delay_; }
    // Seconds counted while Working; may end above Delay, because the last step is added whole.
    float TotalDeltaTime() const { return totalDeltaTime_; }

protected:
    // A delay of 5 s restarted after 3 s runs its full 5 s again.
    void Reset() override { totalDeltaTime_ = 0; }
    void Work(float time) override;

private:
    float delay_;
    float totalDeltaTime_ = 0;
};

}  // namespace Tessera
