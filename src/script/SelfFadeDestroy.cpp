/*
 * Runs one routine per Setup call that waits, optionally fades, then destroys the object.
 */
#include "script/SelfFadeDestroy.h"

#include "engine/Ease.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "ui/TweenExtra.h"

void SelfFadeDestroy::Setup(float time, bool fade) { StartRootEnumerator(DestroyAfter(time, fade), "NoName"); }

engine::Routine SelfFadeDestroy::DestroyAfter(float time, bool fade) {
    co_await Wait(time);
    if (fade) {
        TweenExtra::FadeTo(GetObject(), 0, FadeTime, 0, engine::TweenLoop::None, engine::Ease::linear, {});
        // Outlasts the 0.5 s fade by 0.1 s; Setup(2, true) therefore destroys after about 2.6 s.
        co_await Wait(FadeWait);
    }
    GetRuntime().Destroy(GetObject());
}
