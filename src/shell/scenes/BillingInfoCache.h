#pragma once
// The store's cached billing information, which the login replaces with the login answer's. Until
// the store registers itself at start-up, nothing is kept.

#include "net/GachaStoreRecords.h"
#include "state/SeamRegistration.h"

class BillingInfoCache {
public:
    virtual ~BillingInfoCache() = default;
    virtual void UpdateBillingInfo(const net::wire::BillingInfo& /*info*/) {}
};

/// nullptr restores the default; the store must outlive its registration.
inline void SetBillingInfoCache(BillingInfoCache* cache) { SeamRegistration<BillingInfoCache>::Set(cache); }
inline BillingInfoCache& GetBillingInfoCache() { return SeamRegistration<BillingInfoCache>::Get(); }
