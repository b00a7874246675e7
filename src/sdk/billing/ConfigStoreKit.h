#pragma once
// Settings of the iOS store plug-in.

namespace Tessera::Billing {

class ConfigStoreKit {
public:
    /// Kept for the plug-in's callers: the receipt this client reads is the same either way, so it
    /// changes nothing.
    static void EnableUsingDeprecatedReceipt() {}
};

}  // namespace Tessera::Billing
