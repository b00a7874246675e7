#pragma once
// The sub panel's exchange, reward and alchemy buttons; no sounds of their own.

#include "shell/InputListener.h"

class EventSubUi_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
