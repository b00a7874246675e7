#pragma once
// The alchemy selection's controls: back to the alchemy top, the confirmation, the two mode buttons,
// the clear button, the stat form switch, both sort buttons, and the back key while no popup covers
// the screen. The grid thumbnails carry their own taps.

#include "shell/InputListener.h"

class AlchemyCombineSelectInputListener final : public InputListener {
public:
    /// Empties the selection and redraws the page's numbers and dimming.
    static void SelectClear();

protected:
    void SetUp() override;
};
