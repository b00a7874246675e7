/*
 * Moves the pickup by its velocity and then thins it: at velocity 100, step 0.02 and drag 0.1 it
 * moves 2 and keeps 90.
 */
#include "battle/flow/Drop.h"

#include "engine/Object.h"
#include "shell/TimeUtil.h"

void Drop::TvUpdate() {
    const float step = TimeUtil::AnimationTimestep();
    elapsedTime += step;
    engine::Object& self = GetObject();
    self.SetLocalPosition(self.LocalPosition() + velocity * step);
    velocity = velocity - velocity * AerodynamicDrag;
}
