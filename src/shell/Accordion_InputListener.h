#pragma once
// Input of a collapsible section: a tap on the heading toggles it. No sound of its own.

#include "shell/InputListener.h"

class Accordion_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
