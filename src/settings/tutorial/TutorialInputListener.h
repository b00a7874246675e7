#pragma once
// Input of the function-description popup: the close button and the back key close it (the back key
// only while it is the topmost popup), the arrows turn its pages. No sound plays.

#include "shell/InputListener.h"

class TutorialInputListener final : public InputListener {
protected:
    void SetUp() override;
};
