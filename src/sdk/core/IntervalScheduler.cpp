/*
 * Adds up elapsed time and runs the action once the interval is reached.
 */
#include "sdk/core/IntervalScheduler.h"

#include <cmath>

namespace Tessera {

IntervalScheduler::IntervalScheduler(std::string name, float seconds, SchedulerAction action, bool isFollowTimeScale)
    : SchedulerBase(std::move(name), isFollowTimeScale, std::move(action)),
      interval_(std::chrono::milliseconds(std::llround(static_cast<double>(seconds) * 1000))) {}

void IntervalScheduler::Work(float time) {
    stackTime_ += time;
    // With a 1 s interval, 2.5 s runs once and leaves 1.5, enough for the next frame.
    if (stackTime_ < Seconds()) return;
    RunProtected();
    stackTime_ -= Seconds();
}

}  // namespace Tessera
