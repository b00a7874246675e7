#pragma once
// The right area's controls: the quest map, the gacha and the alchemy with their music, and the
// message of the locked alchemy.

#include "shell/InputListener.h"

class MainMenuRightArea_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
