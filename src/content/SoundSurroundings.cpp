/*
 * Gives the default fade step, one frame in seconds, using the default rate when no runtime or
 * positive target rate exists.
 */
#include "content/SoundSurroundings.h"

#include "engine/Runtime.h"

float SoundSurroundings::AnimationTimestep() const {
    const engine::Runtime* runtime = engine::Runtime::Current();
    const int rate = runtime && runtime->TargetFrameRate() > 0 ? runtime->TargetFrameRate() : engine::Runtime::DefaultFrameRate;
    return 1.0f / static_cast<float>(rate);
}
