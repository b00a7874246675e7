#pragma once
// The system settings popup's page tabs, close button and back key.

#include "shell/InputListener.h"

class SystemSettingsInputListener final : public InputListener {
protected:
    void SetUp() override;
};
