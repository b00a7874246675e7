#pragma once
// Input of both retire confirmations: yes gives the battle up; no, close and the back key close the
// confirmation, but only while it is the topmost popup.

#include "shell/InputListener.h"

class RetireConfirmInputListener final : public InputListener {
protected:
    void SetUp() override;
};
