#pragma once
// The header's controls: the gem plus button opens the gem shop, the title area the player's profile.

#include "shell/InputListener.h"

class MainMenuHeader_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
