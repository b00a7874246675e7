#pragma once
// The buttons and back keys of the two birth-month popups: the register button, the other button
// (cancel or modify) and the back key, which answers as the other button while the popup is topmost.

#include "engine/Button.h"
#include "engine/Ref.h"
#include "shell/InputListener.h"

class BirthDateRegistration;
class BirthDateRegistrationConfirm;

/// Popup names the popup class; it holds the buttons in its node group.
template <typename Popup>
class BirthDatePopupInputListener : public InputListener {
protected:
    using Press = void (Popup::*)();

    void Wire(engine::Button* registration, engine::Button* other, Press onRegister, Press onOther) {
        const engine::Ref<Popup> self = GetComponent<Popup>();
        if (!self) return;
        if (registration) AddClickListener(*registration, [self, onRegister] { Answer(self, "se_cmn_ok", onRegister); });
        if (other) AddClickListener(*other, [self, onOther] { Answer(self, "se_cmn_cancel", onOther); });
        AddAndroidBackButtonListener([self, onOther] {
            if (self && self->IsNeareset()) ((*self).*onOther)();
        });
    }

private:
    static void Answer(const engine::Ref<Popup>& popup, const char* sound, Press press);
};

class BirthDateRegistration_InputListener final : public BirthDatePopupInputListener<BirthDateRegistration> {
protected:
    void SetUp() override;
};

class BirthDateRegistrationConfirm_InputListener final : public BirthDatePopupInputListener<BirthDateRegistrationConfirm> {
protected:
    void SetUp() override;
};
