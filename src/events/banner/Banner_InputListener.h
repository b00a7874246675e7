#pragma once
// The taps and touches of the home banner carousel's pages: a click performs the banner, a press holds
// the carousel still until it is released; no sound, no back key.

#include "shell/InputListener.h"

class Banner_InputListener final : public InputListener {
public:
    /// Replaces every registration with the buttons of the banners' own pages (never the copies).
    void AddButton();

protected:
    void SetUp() override { AddButton(); }
};
