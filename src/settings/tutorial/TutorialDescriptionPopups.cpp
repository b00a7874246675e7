/*
 * Creates the description's popup and hooks the end action onto its disappearance before showing
 * it; when no popup can be made, the action runs directly.
 */
#include "settings/tutorial/TutorialDescriptionPopups.h"

#include "settings/tutorial/TutorialPopup.h"

void TutorialDescriptionPopups::Open(DescriptionOfFunctionType id, std::function<void()> endAction) {
    TutorialPopup* popup = TutorialPopup::Create(static_cast<int32_t>(id));
    if (!popup) {
        if (endAction) endAction();
        return;
    }
    if (endAction) popup->AddAfterDisappearAction([end = std::move(endAction)](ViewBase&) { end(); });
    popup->Appear();
}
