#pragma once
// The help popup's close button and back key, and the headings of its items; none plays a sound.

#include "shell/InputListener.h"

class Help_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class HelpLargeClass_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class HelpMiddleClass_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
