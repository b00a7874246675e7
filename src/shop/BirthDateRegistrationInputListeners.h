#pragma once
// The buttons and back keys of the two birth-month popups.

#include "shell/InputListener.h"

class BirthDateRegistration_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class BirthDateRegistrationConfirm_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
