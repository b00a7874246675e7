#pragma once
// The alchemy top scene's controls: the combine entry, the generate entry, the back button, and the
// back key home while no popup and no open main menu covers the screen.

#include "shell/InputListener.h"

class AlchemyTopInputListener final : public InputListener {
protected:
    void SetUp() override;
};
