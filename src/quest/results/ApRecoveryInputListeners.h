#pragma once
// The buttons and back keys of the shortage popup, the recovery confirmation and its result.

#include "shell/InputListener.h"

class LackOfQuestStartAp_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class ItemUseConfirmation_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class ItemUseResult_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
