/*
 * Keeps one process-wide pointer to the settings in force, which it does not own.
 */
#include "sdk/accounts/AccountSettings.h"

#include <atomic>

namespace Tessera::Accounts {

namespace {

std::atomic<const AccountSettings*> installed{nullptr};

}  // namespace

const AccountSettings& AccountSettings::Current() {
    static const DevelopmentAccountSettings development;
    // Loaded once, so the null test and the dereference see the same pointer even if Install runs
    // in between.
    const AccountSettings* settings = installed.load();
    return settings ? *settings : development;
}

void AccountSettings::Install(const AccountSettings* settings) { installed.store(settings); }

}  // namespace Tessera::Accounts
