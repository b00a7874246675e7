/*
 * The close button and the Android back key both end in OnCloseButton, but the back key does so
 * only while the popup's IsNeareset holds.
 */
#include "settings/datalink/DataLink_InputListener.h"

#include "engine/Button.h"
#include "settings/datalink/DataLink.h"

void DataLink_InputListener::SetUp() {
    const engine::Ref<DataLink> popup = GetComponent<DataLink>();
    if (!popup) return;
    if (engine::Button* close = popup->NodeGroup().CloseButton.Get())
        AddClickListener(*close, [popup] {
            if (popup) popup->OnCloseButton();
        });
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->OnCloseButton();
    });
}
