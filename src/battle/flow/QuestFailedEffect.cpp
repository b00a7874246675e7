/*
 * Runs the failure sequence as one tagged routine that stops the music, shows the overlay and
 * reports through endAction. The sequence ends with the overlay still up, so Play stays blocked
 * until Remove is called.
 */
#include "battle/flow/QuestFailedEffect.h"

#include "battle/flow/Battle.h"
#include "engine/Animator.h"
#include "engine/Object.h"

#include <utility>

namespace {

constexpr const char* FailedSequenceTag = "QuestFailedEffect";
constexpr const char* FailedTemplatePath = "Download/UiScene/Pack_Battle/QuestFailed/questfailed.prefab";

}  // namespace

void QuestFailedEffect::Play(Action end) {
    // Also while the sequence prepares: a second sequence would leave a second overlay behind.
    if (animationObject || IsExistsEnumerator(FailedSequenceTag)) return;
    endAction = std::move(end);
    StartRootEnumerator(Sequence(), FailedSequenceTag);
}

void QuestFailedEffect::Remove() { DestroyOverlay(animationObject); }

engine::Routine QuestFailedEffect::Sequence() {
    StopMusic();
    // The overlay and jingle wait out the music's fade-out time, so the two do not overlap.
    co_await TimerWait(Battle::BGM_FADEOUT_TIME);
    animationObject = CreateOverlay(FailedTemplatePath);
    PlayJingle("me005");
    engine::Animator* animator = OverlayAnimator(animationObject.Get());
    co_await WaitForOverlay(animator, [](const engine::Animator& played) { return played.IsName(IdleState); });
    RunOnce(endAction);
}
