/*
 * Ties the confirmation popup's two buttons and the back key to its Disappear and Enhance, with
 * handlers that hold a Ref to the popup and test it again when they run.
 */
#include "roster/growth/EnhancementConfirmInputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "roster/growth/EnhancementConfirm.h"

void EnhancementConfirmInputListener::SetUp() {
    const engine::Ref<EnhancementConfirm> popup = GetComponent<EnhancementConfirm>();
    if (!popup) return;
    if (engine::Button* cancel = popup->NodeGroup().CancelButton.Get())
        AddClickListener(*cancel, [popup] {
            if (popup) popup->Disappear();
        });
    if (engine::Button* enhance = popup->NodeGroup().EnhancementButton.Get())
        AddClickListener(*enhance, [popup] {
            if (!popup) return;
            // The cue is optional: without a SoundManager instance the enhancement still goes
            // ahead.
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_ok");
            popup->Enhance();
        });
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->Disappear();
    });
}
