#pragma once
// Input of the popup: the back key closes the open popup of its kind (its buttons are wired by the
// popup itself).

#include "shell/InputListener.h"

class AlchemyCombineEquipmentAndItemConfirmInputListener final : public InputListener {
protected:
    void SetUp() override;
};
