#pragma once
// Input of the registration popup: the decide button sends the registration. No back action.

#include "shell/InputListener.h"

class UserNameInputListener final : public InputListener {
protected:
    void SetUp() override;
};
