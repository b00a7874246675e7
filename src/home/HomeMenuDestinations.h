#pragma once
// The main menu's character change, answered by the home screen when one is shown.

#include "home/MainMenuDestinations.h"

class HomeMenuDestinations final : public MainMenuDestinations {
public:
    void CharacterChangeExec() override;
};
