#pragma once
// The overlay's controls: the menu button toggles, the dimming board closes, the character change
// button reaches the home screen, and the back key closes the menu on scenes other than home while
// no popup is open. No control plays a sound.

#include "shell/InputListener.h"

class MainMenu_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
