#pragma once
// The buttons of the challenge list's rows.

#include "shell/InputListener.h"

class ChallengeListDetailItem_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class ChallengeListSimpleItem_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
