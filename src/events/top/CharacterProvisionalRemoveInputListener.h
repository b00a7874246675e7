#pragma once
// The removal notice's OK button and back key (while the notice is topmost); neither plays a sound.

#include "shell/InputListener.h"

class CharacterProvisionalRemoveInputListener final : public InputListener {
protected:
    void SetUp() override;
};
