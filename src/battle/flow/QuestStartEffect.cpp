/*
 * Plays the start script, then the voice, then slides the HUD in and runs endAction. The script's
 * end callback and the routine meet in finished_, which the routine polls once per frame.
 */
#include "battle/flow/QuestStartEffect.h"

#include "battle/flow/Battle.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "script/TvActionScript.h"

#include <utility>

void QuestStartEffect::Play(Action end) {
    endAction = std::move(end);
    StartRootEnumerator(Sequence(), "QuestStartEffect");
}

engine::Routine QuestStartEffect::Sequence() {
    // Cleared before each script, or a second Play would find the flag still set and skip the
    // wait.
    finished_ = false;
    const engine::Object* player = TvActionScript::PlayAndEndDelete(
        "BattleQuestStart", "IN", [self = engine::Ref<QuestStartEffect>(this)] {
            if (self) self->finished_ = true;
        }, &GetObject());
    // Without a player its end would never come.
    if (!player) finished_ = true;
    co_await TimerWait(1);
    SayHeadVoice(PcVoiceBehaviour::VoiceType::QuestStart);
    while (!finished_) co_await engine::NextFrame{};
    ActivateBattleHud();
    if (Battle* battle = Battle::Instance()) battle->SlideInUI(false);
    co_await WaitWhileHudSlides();
    RunOnce(endAction);
}
