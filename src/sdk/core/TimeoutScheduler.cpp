/*
 * Sums the step times and fires on the first step at or past the delay: 0.05 s with steps of 0.02
 * s fires on the third.
 */
#include "sdk/core/TimeoutScheduler.h"

namespace Tessera {

void TimeoutScheduler::Work(float time) {
    totalDeltaTime_ += time;
    if (totalDeltaTime_ < delay_) return;
    RunProtected();
    Complete();
}

}  // namespace Tessera
