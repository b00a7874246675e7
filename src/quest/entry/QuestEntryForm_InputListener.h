#pragma once
// The entry form's buttons, its party list's swipes and the back key.

#include "shell/InputListener.h"

class QuestEntryForm_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
