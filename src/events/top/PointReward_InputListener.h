#pragma once
// The point reward popup's input: close, the inactive tabs, the pager and the back key while topmost.

#include "shell/InputListener.h"

class PointReward_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
