#pragma once
// The agreements' tabs, close button and back key.

#include "shell/InputListener.h"

class Agreements_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
