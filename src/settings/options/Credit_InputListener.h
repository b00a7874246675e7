#pragma once
// The credits popup's close button and back key.

#include "shell/InputListener.h"

class Credit_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
