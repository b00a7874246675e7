#pragma once
// The base selection's controls: back to the top screen, both sort buttons, the stat form switch, and
// the back key while no popup, no open main menu and nothing under "AfterCanvasRoot" covers the
// screen. The grid thumbnails carry their own taps.

#include "shell/InputListener.h"

class EnhancementBaseSelect_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
