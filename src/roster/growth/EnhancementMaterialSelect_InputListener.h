#pragma once
// The material selection's controls: back to the base selection, both sort buttons, the stat form
// switch, the favourites settings, auto-select, the decision, the clear button, and the back key while
// no popup and no open main menu cover the screen. The grid thumbnails carry their own taps.

#include "shell/InputListener.h"

class EnhancementMaterialSelect_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
