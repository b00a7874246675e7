#pragma once
// The member picker's controls: the form switch, both sort buttons, close, Reset and Decide of every
// panel, the equipment slot buttons and the back key while the picker is the topmost popup. The grid
// thumbnails carry their own taps.

#include "shell/InputListener.h"

class PartyEdit_InputListener final : public InputListener {
public:
    /// Clears every registration and binds the controls anew.
    void AddButton();

protected:
    void SetUp() override { AddButton(); }
};
