/*
 * Starts an alpha animation and waits equally long before destroying the view, checking the
 * reference again after the wait because the view may go meanwhile.
 */
#include "battle/enemies/BossGaugeRemoval.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/TvBehaviour.h"

engine::Routine BossGaugeRemoval::FadeOutDestroy(TvBehaviour& owner, engine::Ref<engine::Object> view) {
    if (engine::Object* shown = view.Get()) shown->AddComponent<CharaAlphaAnimationBehaviour>().setData(0, FadeTime, nullptr);
    co_await owner.Wait(FadeTime);
    if (engine::Object* shown = view.Get()) owner.GetRuntime().Destroy(*shown);
}
