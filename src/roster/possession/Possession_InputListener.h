#pragma once
// The possession scene's controls: the category and item tabs, the stat form switches, both sort
// buttons of each sorted category, and the back key home while neither the main menu nor a popup is
// open.

#include "shell/InputListener.h"

class Possession_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
