#pragma once
// The options hub's entries, close button and back key; none plays a sound.

#include "shell/InputListener.h"

class Option_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
