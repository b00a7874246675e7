/*
 * Connects the cancel button, the awakening button and the back key to the confirmation popup,
 * each through a Ref that is checked again when the input arrives.
 */
#include "roster/growth/AwakeningConfirmInputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "roster/growth/AwakeningConfirm.h"
#include "roster/growth/AwakeningMaterialSelect.h"

void AwakeningConfirmInputListener::SetUp() {
    const engine::Ref<AwakeningConfirm> popup = GetComponent<AwakeningConfirm>();
    if (!popup) return;
    if (engine::Button* cancel = popup->NodeGroup().CancelButton.Get())
        AddClickListener(*cancel, [popup] {
            if (popup) popup->Disappear();
        });
    if (engine::Button* awaken = popup->NodeGroup().AwakeningButton.Get())
        AddClickListener(*awaken, [popup] {
            if (!popup) return;
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_ok");
            // Updates the held glint on the selection popup before the request starts; Find skips
            // a selection popup that is already closing.
            if (AwakeningMaterialSelect* selection = AwakeningMaterialSelect::Find()) selection->UpdateGlint();
            popup->StartAwakening();
        });
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->Disappear();
    });
}
