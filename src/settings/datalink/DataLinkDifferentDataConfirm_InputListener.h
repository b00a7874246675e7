#pragma once
// The two side buttons and the cancel button of the account choice, and its back key (cancel).

#include "shell/InputListener.h"

class DataLinkDifferentDataConfirm_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
