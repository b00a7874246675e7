#pragma once
// Input of the square party-slot card: a long press on the filled card opens the slot's character
// detail, or the stone's detail. No tap of its own.

#include "shell/InputListener.h"

class Thum205x205_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
