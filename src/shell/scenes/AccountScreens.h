#pragma once
// The settings, support and data-link screens the splash and the title open. Until those register
// themselves, the platform sign-in and the screens do nothing, and the automatic recovery is
// cancelled at once (nobody is signed in).

#include "state/SeamRegistration.h"

#include <functional>

class AccountScreens {
public:
    virtual ~AccountScreens() = default;
    /// The platform game-services sign-in; its outcome is not reported.
    virtual void Auth() {}
    /// The terms agreement popup, created and shown.
    virtual void OpenAgreement() {}
    virtual void OpenSupport() {}
    /// The data take-over popup in recovery mode; afterTakeOver runs once an account was taken over.
    virtual void AppearRecoveryView(std::function<void()> /*afterTakeOver*/) {}
    /// Recovery through the platform game service: onSuccess once it stored a search id, onCancel
    /// when there is nothing to recover.
    virtual void AutoRecovery(std::function<void()> /*onSuccess*/, std::function<void()> onCancel) { onCancel(); }
};

/// nullptr restores the default; the screens must outlive their registration.
inline void SetAccountScreens(AccountScreens* screens) { SeamRegistration<AccountScreens>::Set(screens); }
inline AccountScreens& GetAccountScreens() { return SeamRegistration<AccountScreens>::Get(); }
