/*
 * Counts frame steps, then runs the job and completes.
 */
#include "sdk/core/DelayFrameScheduler.h"

namespace Tessera {

void DelayFrameScheduler::Work(float /*time*/) {
    if (++frameCount_ < delay_) return;
    RunProtected();
    Complete();
}

}  // namespace Tessera
