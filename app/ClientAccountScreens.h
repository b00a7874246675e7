#pragma once
// The client's one answer to the settings, support and data-link screens that the splash and the
// title open: so far the support menu. Later screens add their own members.

#include "shell/scenes/AccountScreens.h"

class ClientAccountScreens final : public AccountScreens {
public:
    /// The support menu, shown.
    void OpenSupport() override;
};
