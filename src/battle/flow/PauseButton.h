#pragma once
// The battle HUD's pause button: while the battle view runs, a tap pauses and opens the pause menu;
// while it is paused (the pause menu's reason switches the view off), a tap closes every popup and
// resumes.

#include "shell/ButtonExtra.h"

class PauseButton final : public ButtonExtra {
public:
    void OnTap();

protected:
    void SetUp() override;
    void OnDestroy() override;

private:
    engine::Event<>::Token tapToken_ = 0;
};
