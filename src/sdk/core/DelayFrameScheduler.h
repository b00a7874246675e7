/*
 * Declares a scheduler that counts its work steps before it runs its action; the shorter
 * constructors fill in the default name and a delay of one frame.
 */
#pragma once
// A job that runs once on its n-th frame step.

#include "sdk/core/SchedulerBase.h"

#include <cstdint>

namespace Tessera {

class DelayFrameScheduler final : public SchedulerBase {
public:
    static constexpr const char* DefaultName = "Scheduler Delay by FrameCount";

    DelayFrameScheduler(std::string name, int32_t frameCount, SchedulerAction action)
        : SchedulerBase(std::move(name), false, std::move(action)), delay_(frameCount) {}
    DelayFrameScheduler(std::string name, SchedulerAction action)
        : DelayFrameScheduler(std::move(name), 1, std::move(action)) {}
    DelayFrameScheduler(int32_t frameCount, SchedulerAction action)
        : DelayFrameScheduler(DefaultName, frameCount, std::move(action)) {}
    explicit DelayFrameScheduler(SchedulerAction action) : DelayFrameScheduler(DefaultName, 1, std::move(action)) {}

    /// Frames.
    int32_t Delay() const { return delay_; }
    int32_t FrameCount() const { return frameCount_; }

protected:
    // Starts the count over, so the full delay lies ahead again.
    void Reset() override { frameCount_ = 0; }
    void Work(float time) override;

private:
    // With 3, two steps pass and the third runs the job; 1, 0 and negative values run it on the
    // first.
    int32_t delay_;
    int32_t frameCount_ = 0;
};

}  // namespace Tessera
