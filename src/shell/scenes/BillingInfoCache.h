#pragma once
// The store's cached billing information, which the title resets at each start and the login replaces
// with the login answer's. Until the store registers itself at start-up, nothing is kept.

#include "net/GachaStoreRecords.h"
#include "state/SeamRegistration.h"

#include <optional>

class BillingInfoCache {
public:
    virtual ~BillingInfoCache() = default;
    /// An empty cache, and the store service started when it is not yet.
    virtual void Initialize() {}
    /// Replaces the cache; an answer without billing information changes nothing.
    virtual void UpdateBillingInfo(const std::optional<net::wire::BillingInfo>& /*info*/) {}
};

/// nullptr restores the default; the store must outlive its registration.
inline void SetBillingInfoCache(BillingInfoCache* cache) { SeamRegistration<BillingInfoCache>::Set(cache); }
inline BillingInfoCache& GetBillingInfoCache() { return SeamRegistration<BillingInfoCache>::Get(); }
