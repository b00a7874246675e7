#pragma once
// Input of the pause menu: close and resume go and resume after the menu has gone; the back key,
// while the menu is the topmost popup, closes every popup and resumes at once; retire is offered
// outside the first tutorial battle.

#include "shell/InputListener.h"

class PauseMenuInputListener final : public InputListener {
protected:
    void SetUp() override;
};
