#pragma once
// The taps and touches of the event banners' pages: a click opens the event's top, a press holds the
// carousel still until it is released; no sound, no back key.

#include "shell/InputListener.h"

class BannerSmall_InputListener final : public InputListener {
public:
    /// Replaces every registration with the buttons of the events' own pages (never the copies).
    void AddButton();

protected:
    void SetUp() override { AddButton(); }
};
