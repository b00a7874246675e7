#pragma once
// Input of the splash: a tap on the cover is the skip.

#include "shell/InputListener.h"

class Splash_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
