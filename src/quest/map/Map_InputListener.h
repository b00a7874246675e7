#pragma once
// The quest map's back key: home, when nothing else is on screen.

#include "shell/InputListener.h"

class Map_InputListener final : public InputListener {
public:
    /// Whether the back key may leave for the home screen now.
    static bool CanGoHome(const engine::Runtime& runtime);

protected:
    void SetUp() override;
};
