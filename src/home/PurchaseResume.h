#pragma once
// The store's resumption of unfinished purchases, as the home screen starts it. Until the store
// registers itself at start-up, nothing is pending and no result popup opens.

#include "state/SeamRegistration.h"

#include <functional>

namespace Tessera::Billing {
class Product;
}

class PurchaseResume {
public:
    using SuccessAction = std::function<void(const Tessera::Billing::Product& product)>;
    using Action = std::function<void()>;

    virtual ~PurchaseResume() = default;
    /// The actions the store runs when a resumed purchase ends well (with the store product) or fails.
    virtual void SetResumeDelegate(SuccessAction /*onSuccess*/, Action /*onFailure*/) {}
    /// Asks the store to finish pending purchases when the store is supported.
    virtual void Resume() {}
    /// The result popups of a resumed gem purchase.
    virtual void OpenStoneBillingResumeSuccess(const Tessera::Billing::Product& /*product*/) {}
    virtual void OpenStoneBillingResumeFailure() {}
};

/// nullptr restores the default; the store must outlive its registration.
inline void SetPurchaseResume(PurchaseResume* port) { SeamRegistration<PurchaseResume>::Set(port); }
inline PurchaseResume& GetPurchaseResume() { return SeamRegistration<PurchaseResume>::Get(); }
