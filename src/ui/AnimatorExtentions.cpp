/*
 * Converts between an animator's normalised state time and seconds.
 */
#include "ui/AnimatorExtentions.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"

float AnimatorExtentions::GetTime(const engine::Animator& animator) {
    const engine::AnimationClip* clip = animator.CurrentClip();
    if (!clip) return 0;
    // A two-second clip at normalised time 1.5 gives 3 seconds.
    return clip->length * static_cast<float>(animator.GetCurrentAnimatorStateInfo(0).normalizedTime);
}

void AnimatorExtentions::SetTime(engine::Animator& animator, float seconds) {
    const std::string& state = animator.CurrentStateName();
    // With no current state there is nothing to replay.
    if (!state.empty()) animator.PlayInFixedTime(state, 0, seconds);
}
