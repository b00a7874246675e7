#pragma once
// The event top's close button, notice button and back key.

#include "shell/InputListener.h"

class EventTop_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
