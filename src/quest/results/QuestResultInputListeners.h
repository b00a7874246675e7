#pragma once
// The buttons of the results popup and of its retry question. The results popup has no back key.

#include "shell/InputListener.h"

class QuestResult_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class QuestResultRetryConfirm_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
