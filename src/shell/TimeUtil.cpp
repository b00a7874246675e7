/*
 * Computes the step afresh from the current runtime's frame rate, so the speed scale is the only
 * state kept here: rate 50 at scale 2 gives 0.02 * 2 = 0.04 seconds.
 */
#include "shell/TimeUtil.h"

#include "engine/Runtime.h"

#include <stdexcept>

namespace {

float& Scale() {
    static float scale = 1;
    return scale;
}

}  // namespace

float TimeUtil::AnimationTimeScale() { return Scale(); }

void TimeUtil::SetAnimationTimeScale(float scale) { Scale() = scale; }

float TimeUtil::Updating_Timestep() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    // A missing runtime becomes -1 and so throws like an unset rate.
    const int rate = runtime ? runtime->TargetFrameRate() : -1;
    if (rate <= 0) throw std::logic_error("Not Set Frame Rate");
    return 1.0f / static_cast<float>(rate);
}

float TimeUtil::AnimationTimestep() { return Updating_Timestep() * AnimationTimeScale(); }

void TimeUtil::Reset() { Scale() = 1; }
