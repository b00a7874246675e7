#pragma once
// The Yes and No buttons of the account confirmation, and its back key (No).

#include "shell/InputListener.h"

class DataLinkConfirm_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
