#pragma once
// The left area's controls: the notice page and the present box.

#include "shell/InputListener.h"

class MainMenuLeftArea_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
