#pragma once
// The messages of a purchase left unfinished in an earlier run that the resume completed: the gem
// result for gems, the pack result for a pack (whose presents raise home's present badge).

namespace Tessera::Billing {
class Product;
}

/// Static; main thread only.
class BillingResumePopup {
public:
    /// The product's row of the platform's product table decides between the gem and the pack result.
    /// A product without a row shows the gem result with the amount its contents give (0 when none),
    /// logged.
    static void OpenStoneBillingResumeSuccess(const Tessera::Billing::Product& product);
    /// Nothing is shown.
    static void OpenStoneBillingResumeFailure();
};
