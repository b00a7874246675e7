/*
 * Creates the popup and hands it the closing action before it appears; when none can be made, the
 * action is dropped without being run.
 */
#include "roster/party/PartyPopupEditor.h"

#include "roster/party/PartyPopup.h"

#include <utility>

void PartyPopupEditor::Open(int32_t questGroupId, std::function<void()> closed) {
    PartyPopup* popup = PartyPopup::Create(questGroupId);
    if (!popup) return;
    popup->SetClosedAction(std::move(closed));
    popup->Appear();
}
