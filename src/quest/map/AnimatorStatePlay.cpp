/*
 * Starts a state and then polls the animator once a frame in two waits, looking it up anew after
 * each one because the object may vanish between frames.
 */
#include "quest/map/AnimatorStatePlay.h"

#include "engine/Animator.h"
#include "engine/Object.h"

namespace {

engine::Animator* AnimatorStatePlayOf(const engine::Ref<engine::Object>& target) {
    engine::Object* object = target.Get();
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

engine::Routine PlayAnimatorStateToEnd(engine::Ref<engine::Object> target, std::string state) {
    engine::Animator* animator = AnimatorStatePlayOf(target);
    if (!animator) co_return;
    animator->Play(state);
    while (true) {
        animator = AnimatorStatePlayOf(target);
        if (!animator || animator->IsName(state)) break;
        co_await engine::NextFrame{};
    }
    // Only now does the normalised time belong to the requested state; read earlier, it could be
    // that of the previous state, already past 1.
    while (true) {
        animator = AnimatorStatePlayOf(target);
        if (!animator || animator->GetCurrentAnimatorStateInfo().normalizedTime >= 1) break;
        co_await engine::NextFrame{};
    }
}
