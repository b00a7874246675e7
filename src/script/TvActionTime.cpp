/*
 * Advances the object's script clock by one animation step per late update.
 */
#include "script/TvActionTime.h"

#include "shell/TimeUtil.h"

void TvActionTime::LateUpdate() { time_ += TimeUtil::AnimationTimestep(); }
