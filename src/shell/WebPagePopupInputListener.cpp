/*
 * Wires the close button and the back key to the popup on the same object; both handlers recheck
 * their reference, as they run long after SetUp.
 */
#include "shell/WebPagePopupInputListener.h"

#include "engine/Button.h"
#include "shell/WebPagePopup.h"

void WebPagePopupInputListener::SetUp() {
    const engine::Ref<WebPagePopup> popup = GetComponent<WebPagePopup>();
    if (!popup) return;
    if (engine::Button* close = popup->NodeGroup().CloseButton.Get())
        AddClickListener(*close, [popup] {
            if (popup) popup->CloseExec();
        });
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->OnBackKey();
    });
}
