#pragma once
// A present row's input: a tap on its button area or thumbnail area, and the thumbnail's long press.

#include "shell/InputListener.h"

class PresentListItem_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
