#pragma once
// The receive result popups' OK and back key.

#include "shell/InputListener.h"

class ReceiveResultPopupInputListener final : public InputListener {
protected:
    void SetUp() override;
};
