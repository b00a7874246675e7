/*
 * Steps the alpha of the effect's canvas group once a frame, up to 1 or down to the object's
 * destruction. Both routines write the same alpha, so only one may run at a time.
 */
#include "quest/map/AreaEffectInOut.h"

#include "engine/CanvasGroup.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/TvActionScript.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t AreaEffectInOutNumberAt = 3;

engine::CanvasGroup& AreaEffectInOutGroup(engine::Object& object) {
    auto* group = object.GetComponent<engine::CanvasGroup>();
    return group ? *group : object.AddComponent<engine::CanvasGroup>();
}

}  // namespace

void AreaEffectInOut::Start() {
    engine::Object& object = GetObject();
    const std::string& name = object.Name();
    // Skips the first three characters of the name: "env012" gives "Pack_MapEnv012". The object
    // must carry its final name by now; the min keeps substr from throwing on a shorter name.
    const std::string pack = "Pack_MapEnv" + name.substr(std::min(name.size(), AreaEffectInOutNumberAt));
    AreaEffectInOutGroup(object).SetAlpha(0);
    object.AddComponent<TvActionScript>().SetupInOtherAction("Download/Prefabs/", pack, &object);
}

void AreaEffectInOut::EnvEffectOn() { StartRoutine(FadeIn()); }

void AreaEffectInOut::EnvEffectOff() {
    // A fade-in left running would go on writing its own rising alpha against the fade-out.
    StopAllRoutines();
    StartRoutine(FadeOut());
}

engine::Routine AreaEffectInOut::FadeIn() {
    float alpha = 0;
    while (true) {
        alpha += FadeStep;
        if (alpha >= 1) {
            AreaEffectInOutGroup(GetObject()).SetAlpha(1);
            co_return;
        }
        AreaEffectInOutGroup(GetObject()).SetAlpha(alpha);
        co_await engine::NextFrame{};
    }
}

engine::Routine AreaEffectInOut::FadeOut() {
    // Starting from the present alpha avoids a jump: an effect caught at 0.5 is gone after about
    // 15 frames.
    float alpha = AreaEffectInOutGroup(GetObject()).Alpha();
    while (alpha > 0) {
        AreaEffectInOutGroup(GetObject()).SetAlpha(alpha);
        alpha -= FadeStep;
        co_await engine::NextFrame{};
    }
    // Reached without any wait when the alpha is already 0.
    GetRuntime().Destroy(GetObject());
}
