#pragma once
// The enhancement top screen's controls: each flow button records its flow and switches to the base
// selection; the back button and the back key go home, the key only while no popup and no open main
// menu covers the screen.

#include "shell/InputListener.h"

class EnhancementTopInputListener final : public InputListener {
protected:
    void SetUp() override;
};
