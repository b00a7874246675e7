/*
 * Connects the shown node's buttons and the back key to the popup; the popup must have its active
 * node set before this runs.
 */
#include "shell/CommonPopupInputListener.h"

#include "engine/Button.h"
#include "shell/CommonPopup.h"
#include "shell/ViewNodeLookup.h"

void CommonPopupInputListener::SetUp() {
    engine::Ref<CommonPopup> popup = GetComponent<CommonPopup>();
    if (!popup) return;
    if (const engine::Object* node = popup->ActiveNode()) {
        const auto connect = [&](const char* name, void (CommonPopup::*raise)()) {
            // A button the node lacks is skipped, so one list of names serves nodes with different
            // buttons.
            if (engine::Button* button = FindNodeComponent<engine::Button>(*node, name))
                AddClickListener(*button, [popup, raise] {
                    // The reference is tested at click time, as the popup may have gone since
                    // set-up.
                    if (popup) (popup.Get()->*raise)();
                });
        };
        connect(CommonPopup::OkButtonName, &CommonPopup::OnOkButton);
        connect(CommonPopup::YesButtonName, &CommonPopup::InvokeClickYesEvent);
        connect(CommonPopup::NoButtonName, &CommonPopup::InvokeClickNoEvent);
        // Cancel raises the OK event, so both buttons share one callback.
        connect(CommonPopup::CancelButtonName, &CommonPopup::InvokeClickOkEvent);
    }
    AddAndroidBackButtonListener([popup] {
        if (popup) popup->OnBackKey();
    });
}
