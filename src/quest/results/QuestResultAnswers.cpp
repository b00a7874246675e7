/*
 * Opens the popups for the battle's endings and keeps the flow moving when one cannot be created,
 * by running its continuation at once.
 */
#include "quest/results/QuestResultAnswers.h"

#include "content/MasterItem.h"
#include "quest/entry/UnlockItemResult.h"
#include "quest/results/QuestResult.h"

void QuestResultAnswers::OpenResults(const Results& results, Action ok, Action retry) {
    // ok goes in as a copy because the fallback below still has to call it; retry has no later use
    // here and is moved.
    QuestResult* popup = QuestResult::Create(results.canFollow, results.followCount, results.friendName,
                                             results.friendRank, results.eventPoint, results.admissionFlag,
                                             results.pointRewardCount, ok, std::move(retry));
    // Without the popup the clear goes on as if its OK were pressed.
    if (!popup) return ok();
    popup->Appear();
}

void QuestResultAnswers::SetResultsInteractable(bool interactable) {
    if (QuestResult* popup = QuestResult::Instance()) popup->SetInteractable(interactable);
}

void QuestResultAnswers::OpenUnlockItem(const std::shared_ptr<const MasterItem>& item, int32_t count, Action gone) {
    UnlockItemResult* popup = item ? UnlockItemResult::Create(*item, count) : nullptr;
    // gone is still intact here, since it is moved into the popup's action only once a popup
    // exists.
    if (!popup) return gone();
    popup->AddAfterDisappearAction([gone = std::move(gone)](ViewBase&) { gone(); });
    popup->Appear();
}
