#pragma once
// The client's one answer to the settings, support and data-link screens that the splash and the
// title open: the game service's sign-in, the terms agreement, the support menu, the data link's
// recovery popup and its automatic take-over offer.

#include "shell/scenes/AccountScreens.h"

class ClientAccountScreens final : public AccountScreens {
public:
    /// The data link's sign-in to the platform game service; its outcome goes nowhere.
    void Auth() override;
    /// The terms agreement, shown.
    void OpenAgreement() override;
    /// The support menu, shown.
    void OpenSupport() override;
    /// The data link popup in recovery mode, shown.
    void AppearRecoveryView(std::function<void()> afterTakeOver) override;
    /// The data link's take-over offer of the account linked to the signed-in game service.
    void AutoRecovery(std::function<void()> onSuccess, std::function<void()> onCancel) override;
};
