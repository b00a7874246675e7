#pragma once
// The footer's controls: scene switches, the options hub and the challenge list.

#include "shell/InputListener.h"

class MainMenuFooter_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
