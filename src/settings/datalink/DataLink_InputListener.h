#pragma once
// The data link popup's close button and back key.

#include "shell/InputListener.h"

class DataLink_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
