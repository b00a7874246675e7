#pragma once
// Frame-driven jobs: once after a time-out, repeatedly at an interval, or once after a number of
// frames. The facade's registrations go to one component on a persistent object "Scheduler", which
// steps every job once a frame. Main thread.

#include "engine/Component.h"
#include "sdk/core/IntervalScheduler.h"
#include "sdk/core/IScheduler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tessera {

class SchedulerBase;

class Scheduler final : public engine::Component {
public:
    using Handle = std::shared_ptr<IScheduler>;

    /// Jobs first step in the frame after their registration. isFollowTimeScale: count the frame
    /// time scaled by the global time scale, else the unscaled one.
    static Handle DelaySeconds(float seconds, SchedulerAction action, bool isFollowTimeScale = false);
    static Handle DelaySeconds(std::string name, float seconds, SchedulerAction action, bool isFollowTimeScale = false);
    static Handle DelayMilliSeconds(int32_t milliSeconds, SchedulerAction action, bool isFollowTimeScale = false);
    static Handle DelayMilliSeconds(std::string name, int32_t milliSeconds, SchedulerAction action,
                                    bool isFollowTimeScale = false);
    static Handle Schedule(float interval, SchedulerAction action, bool isFollowTimeScale = false);
    static Handle Schedule(std::string name, float interval, SchedulerAction action, bool isFollowTimeScale = false);
    static Handle Schedule(IntervalScheduler::TimeSpan interval, SchedulerAction action, bool isFollowTimeScale = false);
    static Handle Schedule(std::string name, IntervalScheduler::TimeSpan interval, SchedulerAction action,
                           bool isFollowTimeScale = false);
    static Handle DelayFrame(SchedulerAction action);
    static Handle DelayFrame(int32_t frameCount, SchedulerAction action);
    static Handle DelayFrame(std::string name, SchedulerAction action);
    static Handle DelayFrame(std::string name, int32_t frameCount, SchedulerAction action);

    /// Drops every job unrun (their handles keep their state) and destroys the scheduler object;
    /// the next registration makes a new one. From inside an action, the pass stops after it.
    static void Clear();

protected:
    void Update() override;

private:
    static Scheduler& Instance();
    static Handle Add(std::shared_ptr<SchedulerBase> job);

    std::vector<std::shared_ptr<SchedulerBase>> workers_;
    std::vector<std::shared_ptr<SchedulerBase>> addWorkers_;
    bool cleared_ = false;
};

}  // namespace Tessera
