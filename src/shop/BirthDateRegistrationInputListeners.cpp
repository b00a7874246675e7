/*
 * Connects the buttons of both birth-month popups to their press methods through one shared
 * template. Each SetUp finds its popup and hands Wire the two buttons and the two member
 * functions; a click then passes through Answer, which plays the sound and calls the method.
 */
#include "shop/BirthDateRegistrationInputListeners.h"

#include "content/SoundManager.h"
#include "shop/BirthDateRegistration.h"
#include "shop/BirthDateRegistrationConfirm.h"

template <typename Popup>
void BirthDatePopupInputListener<Popup>::Answer(const engine::Ref<Popup>& popup, const char* sound, Press press) {
    if (!popup) return;
    // A missing sound manager only silences the press; the method below still runs.
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySe(sound);
    ((*popup).*press)();
}

// Answer is defined in this source file, so each popup type needs an explicit instantiation here.
template class BirthDatePopupInputListener<BirthDateRegistration>;
template class BirthDatePopupInputListener<BirthDateRegistrationConfirm>;

void BirthDateRegistration_InputListener::SetUp() {
    if (const BirthDateRegistration* popup = GetComponent<BirthDateRegistration>())
        Wire(popup->NodeGroup().RegisterButton.Get(), popup->NodeGroup().CancelButton.Get(),
             &BirthDateRegistration::OnRegisterButton, &BirthDateRegistration::OnCancelButton);
}

void BirthDateRegistrationConfirm_InputListener::SetUp() {
    if (const BirthDateRegistrationConfirm* popup = GetComponent<BirthDateRegistrationConfirm>())
        Wire(popup->NodeGroup().RegisterButton.Get(), popup->NodeGroup().ModifyButton.Get(),
             &BirthDateRegistrationConfirm::OnRegisterButton, &BirthDateRegistrationConfirm::OnModifyButton);
}
