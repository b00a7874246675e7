#pragma once
// Input of the awakening confirmation: cancel, awaken, and the back key while the popup is the topmost
// one. Its close button has no action.

#include "shell/InputListener.h"

class AwakeningConfirmInputListener final : public InputListener {
protected:
    void SetUp() override;
};
