#pragma once
// The notice popup's close button and back key.

#include "shell/InputListener.h"

class EventInfo_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
