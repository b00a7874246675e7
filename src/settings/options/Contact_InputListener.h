#pragma once
// The contact popup's close button, back key and mail buttons.

#include "shell/InputListener.h"

class Contact_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
