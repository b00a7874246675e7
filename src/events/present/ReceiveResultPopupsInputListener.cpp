/*
 * Connects OK and the back key to whichever result popup owns the listener, testing the popup ref
 * again on each press because the popup may be gone by then.
 */
#include "events/present/ReceiveResultPopupsInputListener.h"

#include "engine/Button.h"
#include "events/present/ReceiveResultPopups.h"

void ReceiveResultPopupInputListener::SetUp() {
    const engine::Ref<ReceiveResultPopup> popup = GetComponent<ReceiveResultPopup>();
    if (!popup) return;
    if (engine::Button* ok = popup->NodeGroup().OkButton.Get())
        AddClickListener(*ok, [popup] {
            if (popup) popup->OnOkButtonClick();
        });
    // The back key closes without OK's sound.
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->Disappear();
    });
}
