/*
 * Holds non-owning pointers to registered animators and, from a hook on the runtime's Animators
 * phase, advances them all by one shared frame time.
 */
#include "engine/AnimatorSystem.h"

#include "engine/Animator.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace engine {

AnimatorSystem::AnimatorSystem(Runtime& runtime) : runtime_(runtime) {
    // The hook captures this, so the system must stay at its address while the runtime can still
    // call it.
    runtime.AddPhaseHook(FramePhase::Animators, [this] { Step(); });
}

void AnimatorSystem::Add(Animator& animator) { animators_.push_back(&animator); }

void AnimatorSystem::Remove(Animator& animator) { std::erase(animators_, &animator); }

void AnimatorSystem::Step() {
    // Events may disable, destroy or create animators while we walk.
    const std::vector<Ref<Animator>> pass(animators_.begin(), animators_.end());
    const float seconds = runtime_.DeltaTime();
    // Checked at each animator's turn, since an earlier one's events may have changed its state.
    for (const Ref<Animator>& ref : pass)
        if (Animator* animator = ref.Get(); animator && animator->IsActiveAndEnabled()) animator->Advance(seconds);
}

}  // namespace engine
