#include "battle/flow/WarningEffect.h"

#include "battle/flow/Battle.h"
#include "engine/Animator.h"
#include "engine/Object.h"
#include "ui/AnimatorExtentions.h"

#include <utility>

namespace {

constexpr const char* SequenceTag = "WarningEffect";
constexpr const char* WarningTemplatePath = "Download/UiScene/Pack_Battle/Warning/Warning.prefab";

}  // namespace

void WarningEffect::Play(Action end, Action time100) {
    // Also while the sequence prepares: a second sequence would leave a second overlay behind and run
    // the time-100 action twice.
    if (animationObject || IsExistsEnumerator(SequenceTag)) return;
    endAction = std::move(end);
    Time100Action = std::move(time100);
    StartRootEnumerator(Sequence(), SequenceTag);
}

engine::Routine WarningEffect::Sequence() {
    co_await LoadBattleSprites("Warning", "LoadWarningEffectAsync");
    StopMusic();
    co_await TimerWait(Battle::BGM_FADEOUT_TIME);
    animationObject = CreateOverlay(WarningTemplatePath);
    PlayJingle("me002");
    // The callbacks keep their timetable even without an overlay.
    StartRootEnumerator(Timetable(), "WarningTimetable");
    co_await TimerWait(0.1f);
    SayHeadVoice(PcVoiceBehaviour::VoiceType::Warning);
    engine::Animator* animator = OverlayAnimator(animationObject.Get());
    if (animator) AnimatorExtentions::SetTime(*animator, 0);
    co_await WaitForOverlay(animator, [](const engine::Animator& played) { return played.IsName(EndState); });
    DestroyOverlay(animationObject);
}

engine::Routine WarningEffect::Timetable() {
    co_await Wait(2);
    if (Time100Action) Time100Action();
    co_await Wait(1);
    RunOnce(endAction);
}
