#pragma once
// The terms agreement's buttons and its back key (disagree).

#include "shell/InputListener.h"

class AgreementConfirmation_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
