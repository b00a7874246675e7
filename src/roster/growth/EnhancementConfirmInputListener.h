#pragma once
// Input of the enhancement confirmation: cancel, enhance, and the back key while the popup is the
// topmost one.

#include "shell/InputListener.h"

class EnhancementConfirmInputListener final : public InputListener {
protected:
    void SetUp() override;
};
