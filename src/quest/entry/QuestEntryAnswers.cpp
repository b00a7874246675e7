/*
 * Lets the result-code handlers act on the quest screens through the QuestEntryScreens interface.
 * Both answers look up their screen at the moment of the call.
 */
#include "quest/entry/QuestEntryAnswers.h"

#include "engine/Runtime.h"
#include "quest/entry/QuestEntryForm.h"
#include "quest/results/LackOfQuestStartAp.h"
#include "quest/routes/EpisodeQuest.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

void QuestEntryAnswers::CloseQuestEntryFormAndEndEpisode() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    QuestEntryForm* form = runtime ? QuestEntryForm::Instance(*runtime) : nullptr;
    if (!form) return;
    form->Disappear();
    // Reached only when a form was found; without one the episode is not ended either.
    if (EpisodeQuest* episode = EpisodeQuest::Instance()) episode->End = true;
}

void QuestEntryAnswers::OpenLackOfQuestStartAp() {
    if (LackOfQuestStartAp* popup = LackOfQuestStartAp::Create(TemporaryData::BattleData().QuestId())) popup->Appear();
}
