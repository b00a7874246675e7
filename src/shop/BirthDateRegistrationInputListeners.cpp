#include "shop/BirthDateRegistrationInputListeners.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "shop/BirthDateRegistration.h"
#include "shop/BirthDateRegistrationConfirm.h"

namespace {

void PlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

}  // namespace

void BirthDateRegistration_InputListener::SetUp() {
    const engine::Ref<BirthDateRegistration> self = GetComponent<BirthDateRegistration>();
    if (!self) return;
    if (engine::Button* registration = self->NodeGroup().RegisterButton.Get())
        AddClickListener(*registration, [self] {
            if (!self) return;
            PlaySe("se_cmn_ok");
            self->OnRegisterButton();
        });
    if (engine::Button* cancel = self->NodeGroup().CancelButton.Get())
        AddClickListener(*cancel, [self] {
            if (!self) return;
            PlaySe("se_cmn_cancel");
            self->OnCancelButton();
        });
    AddAndroidBackButtonListener([self] {
        if (self && self->IsNeareset()) self->OnCancelButton();
    });
}

void BirthDateRegistrationConfirm_InputListener::SetUp() {
    const engine::Ref<BirthDateRegistrationConfirm> self = GetComponent<BirthDateRegistrationConfirm>();
    if (!self) return;
    if (engine::Button* registration = self->NodeGroup().RegisterButton.Get())
        AddClickListener(*registration, [self] {
            if (!self) return;
            PlaySe("se_cmn_ok");
            self->OnRegisterButton();
        });
    if (engine::Button* modify = self->NodeGroup().ModifyButton.Get())
        AddClickListener(*modify, [self] {
            if (!self) return;
            PlaySe("se_cmn_cancel");
            self->OnModifyButton();
        });
    AddAndroidBackButtonListener([self] {
        if (self && self->IsNeareset()) self->OnModifyButton();
    });
}
