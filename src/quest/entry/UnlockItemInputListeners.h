#pragma once
// The buttons and back keys of the two unlock-item popups.

#include "shell/InputListener.h"

class UnlockItemConfirm_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class UnlockItemResult_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
