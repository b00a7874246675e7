/*
 * Runs an endless routine that adds a pair of animation behaviours for each half of the flash and
 * waits as long as they last.
 */
#include "script/CharaRepeatFlash.h"

#include "engine/Object.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaAlphaAnimationBehaviour.h"

void CharaRepeatFlash::TvStart() { StartRootEnumerator(Flash(), "NoName"); }

void CharaRepeatFlash::Fade(engine::Color fromAdditive, engine::Color toAdditive, float alpha) {
    GetObject().AddComponent<CharaAddiveColorAnimationBehaviour>().setData(fromAdditive, toAdditive, HalfTime);
    // The fade starts from the alpha at that moment; both behaviours remove themselves at their
    // end, so the pairs do not accumulate.
    GetObject().AddComponent<CharaAlphaAnimationBehaviour>().setData(alpha, HalfTime, nullptr);
}

engine::Routine CharaRepeatFlash::Flash() {
    const engine::Color bright{FlashAdditive, FlashAdditive, FlashAdditive, 0};
    for (;;) {
        Fade(engine::Color::Clear(), bright, FlashAlpha);
        co_await Wait(HalfTime);
        Fade(bright, engine::Color::Clear(), 1);
        co_await Wait(HalfTime);
    }
}
