#pragma once
// A job that runs each time the counted time reaches its interval, at most once a frame; a surplus
// of several intervals carries over, one run per frame, until it has caught up.

#include "sdk/core/SchedulerBase.h"

#include <chrono>
#include <cstdint>

namespace Tessera {

class IntervalScheduler final : public SchedulerBase {
public:
    /// A span of 100-nanosecond ticks.
    using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    static constexpr const char* DefaultName = "Scheduler Schedule";
    static constexpr bool DefaultIsFollowTimeScale = false;

    /// Seconds are rounded to the nearest millisecond.
    IntervalScheduler(std::string name, float seconds, SchedulerAction action,
                      bool isFollowTimeScale = DefaultIsFollowTimeScale);
    IntervalScheduler(float seconds, SchedulerAction action, bool isFollowTimeScale = DefaultIsFollowTimeScale)
        : IntervalScheduler(DefaultName, seconds, std::move(action), isFollowTimeScale) {}
    IntervalScheduler(std::string name, TimeSpan interval, SchedulerAction action,
                      bool isFollowTimeScale = DefaultIsFollowTimeScale)
        : SchedulerBase(std::move(name), isFollowTimeScale, std::move(action)), interval_(interval) {}
    IntervalScheduler(TimeSpan interval, SchedulerAction action, bool isFollowTimeScale = DefaultIsFollowTimeScale)
        : IntervalScheduler(DefaultName, interval, std::move(action), isFollowTimeScale) {}

    TimeSpan Interval() const { return interval_; }
    float Seconds() const { return static_cast<float>(std::chrono::duration<double>(interval_).count()); }
    float StackTime() const { return stackTime_; }

protected:
    void Reset() override { stackTime_ = 0; }
    void Work(float time) override;

private:
    TimeSpan interval_;
    float stackTime_ = 0;
};

}  // namespace Tessera
