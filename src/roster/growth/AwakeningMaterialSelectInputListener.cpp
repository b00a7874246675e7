/*
 * Connects the popup's close button, confirm button and back key to its Close and OpenConfirm.
 * Each handler keeps a Ref to the popup and tests it again when it runs, so input arriving after
 * the popup has gone does nothing.
 */
#include "roster/growth/AwakeningMaterialSelectInputListener.h"

#include "engine/Button.h"
#include "roster/growth/AwakeningMaterialSelect.h"

void AwakeningMaterialSelectInputListener::SetUp() {
    const engine::Ref<AwakeningMaterialSelect> popup = GetComponent<AwakeningMaterialSelect>();
    if (!popup) return;
    if (engine::Button* close = popup->NodeGroup().CloseButton.Get())
        AddClickListener(*close, [popup] {
            if (popup) popup->Close();
        });
    if (engine::Button* confirm = popup->NodeGroup().ConfirmButton.Get())
        AddClickListener(*confirm, [popup] {
            if (popup) popup->OpenConfirm();
        });
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->Close();
    });
}
