#pragma once
// The client's one answer to what the main menu opens beyond the scene switches: the home screen's
// character change and the notices. Later screens add their own members.

#include "home/MainMenuDestinations.h"

class ClientMenuDestinations final : public MainMenuDestinations {
public:
    /// The notice list, shown.
    void OpenInformation() override;
    /// Answered by the home screen when one is shown.
    void CharacterChangeExec() override;
};
