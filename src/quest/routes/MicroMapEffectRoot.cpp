/*
 * Fades the object's current children out together and destroys them when the shared fade time is
 * over.
 */
#include "quest/routes/MicroMapEffectRoot.h"

#include "quest/routes/MiniChara.h"

void MicroMapEffectRoot::ResetAllEffect() {
    std::vector<engine::Ref<engine::Object>> effects;
    for (engine::Object* child : GetObject().Children()) effects.emplace_back(child);
    StartRoutine(ResetRoutine(std::move(effects)));
}

engine::Routine MicroMapEffectRoot::ResetRoutine(std::vector<engine::Ref<engine::Object>> effects) {
    for (const auto& effect : effects)
        if (engine::Object* object = effect.Get()) MiniChara::Fade(*object, 0, FadeTime);
    co_await engine::WaitSeconds(FadeTime);
    // Each reference is resolved again, because an effect may have been destroyed elsewhere during
    // the wait.
    for (const auto& effect : effects)
        if (engine::Object* object = effect.Get()) GetRuntime().Destroy(*object);
}
