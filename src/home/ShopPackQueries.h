#pragma once
// What the main menu's appeal icons ask the store's billing manager about its limited packs. Until the
// store registers itself at start-up, no pack is on sale, so no appeal icon shows.

#include "net/DateTime.h"
#include "state/SeamRegistration.h"

#include <cstdint>

class MasterVirtualMoneyShopPack;

class ShopPackQueries {
public:
    virtual ~ShopPackQueries() = default;
    /// The purchases left; -1 for a pack without limits.
    virtual int32_t GetPackRemainCount(const MasterVirtualMoneyShopPack& /*pack*/) const { return -1; }
    /// The sale period of the shop's pack; the minimum date (the zero date) when unknown.
    virtual DateTime GetShopPackStartAt(int32_t /*shopId*/) const { return ZeroDateTime(); }
    virtual DateTime GetShopPackEndAt(int32_t /*shopId*/) const { return ZeroDateTime(); }
};

/// nullptr restores the default; the store must outlive its registration.
inline void SetShopPackQueries(ShopPackQueries* queries) { SeamRegistration<ShopPackQueries>::Set(queries); }
inline ShopPackQueries& GetShopPackQueries() { return SeamRegistration<ShopPackQueries>::Get(); }
