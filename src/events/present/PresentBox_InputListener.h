#pragma once
// The present box's input: back, receive all, the unselected tabs, the pager and the back key.

#include "shell/InputListener.h"

class PresentBox_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
