#include "home/MyPageBgShake.h"

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"

void MyPageBgShake::TvUpdate() {
    engine::Runtime& runtime = GetRuntime();
    engine::TweenRunner& tweens = runtime.Tweens();
    if (tweens.IsTweening(GetObject())) return;
    // A pause is a shake of no amplitude, so that "is a tween running" times both kinds of round.
    if (runtime.GetRandom().Range(0, Rounds) == 0) tweens.Shake(GetObject(), {0, JoltHeight, 0}, JoltTime);
    else tweens.Shake(GetObject(), {0, 0, 0}, PauseTime);
}
