/*
 * Runs the clear sequence as one tagged routine: load the sprites, stop the music, show the
 * overlay with its jingle, then play the voice a second later. The guard in Play relies on both
 * the tag, which covers the preparation, and animationObject, which covers the overlay.
 */
#include "battle/flow/QuestClearEffect.h"

#include "engine/Animator.h"
#include "engine/Object.h"

#include <utility>

namespace {

constexpr const char* SequenceTag = "QuestClearEffect";
constexpr const char* ClearTemplatePath = "Download/UiScene/Pack_Battle/QuestClear/questclear.prefab";

}  // namespace

void QuestClearEffect::Play(Action end) {
    // Also while the sequence prepares: a second sequence would leave a second overlay behind.
    if (animationObject || IsExistsEnumerator(SequenceTag)) return;
    endAction = std::move(end);
    StartRootEnumerator(Sequence(), SequenceTag);
}

engine::Routine QuestClearEffect::Sequence() {
    co_await LoadBattleSprites("QuestClear", "LoadQuestClearEffectAsync");
    StopMusic();
    co_await TimerWait(1);
    animationObject = CreateOverlay(ClearTemplatePath);
    PlayJingle("me003");
    co_await TimerWait(1);
    SayHeadVoice(PcVoiceBehaviour::VoiceType::QuestClear);
    engine::Animator* animator = OverlayAnimator(animationObject.Get());
    co_await WaitForOverlay(animator, [](const engine::Animator& played) {
        return played.GetCurrentAnimatorStateInfo(0).normalizedTime >= 1;
    });
    // The overlay is destroyed before the action runs, so whatever the action opens does not share
    // the screen with it.
    DestroyOverlay(animationObject);
    RunOnce(endAction);
}
