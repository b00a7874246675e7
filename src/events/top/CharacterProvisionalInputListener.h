#pragma once
// The join popup's OK button (no sound of its own); the popup takes no back key.

#include "shell/InputListener.h"

class CharacterProvisionalInputListener final : public InputListener {
protected:
    void SetUp() override;
};
