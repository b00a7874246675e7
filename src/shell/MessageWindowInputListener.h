#pragma once
// Input of the message window: a tap on the touch area turns the page; the back key closes the
// window when it is the topmost popup, without releasing the tutorial's wait.

#include "shell/InputListener.h"

class MessageWindowInputListener final : public InputListener {
protected:
    void SetUp() override;
};
