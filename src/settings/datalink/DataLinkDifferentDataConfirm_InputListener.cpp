/*
 * Connects the three buttons and the back key of the account choice to the popup's handlers. The
 * popup's NodeGroup must be filled before SetUp runs, since buttons are taken from it once and
 * empty references are passed over.
 */
#include "settings/datalink/DataLinkDifferentDataConfirm_InputListener.h"

#include "engine/Button.h"
#include "settings/datalink/DataLinkDifferentDataConfirm.h"

void DataLinkDifferentDataConfirm_InputListener::SetUp() {
    const engine::Ref<DataLinkDifferentDataConfirm> popup = GetComponent<DataLinkDifferentDataConfirm>();
    if (!popup) return;
    const DataLinkDifferentDataConfirm_NodeGroup& nodes = popup->NodeGroup();
    // Used only while SetUp runs, so taking the button by reference is enough. The click handler
    // outlives it and therefore copies the popup reference and the member pointer, and tests the
    // popup on each click.
    const auto onClick = [this, popup](const engine::Ref<engine::Button>& button,
                                       void (DataLinkDifferentDataConfirm::*action)()) {
        if (engine::Button* target = button.Get())
            AddClickListener(*target, [popup, action] {
                if (popup) (popup.Get()->*action)();
            });
    };
    onClick(nodes.SideButtons[0], &DataLinkDifferentDataConfirm::OnSelfButton);
    onClick(nodes.SideButtons[1], &DataLinkDifferentDataConfirm::OnOtherButton);
    onClick(nodes.CancelButton, &DataLinkDifferentDataConfirm::OnCancelButton);
    // Acts as cancel only while this popup is topmost; otherwise the key press is ignored here.
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->OnCancelButton();
    });
}
