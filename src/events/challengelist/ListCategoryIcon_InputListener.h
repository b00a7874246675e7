#pragma once
// The category icon's tap area.

#include "shell/InputListener.h"

class ListCategoryIcon_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
