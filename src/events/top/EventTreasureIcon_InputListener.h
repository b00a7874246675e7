#pragma once
// The treasure icon's long press; a plain tap does nothing.

#include "shell/InputListener.h"

class EventTreasureIcon_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
