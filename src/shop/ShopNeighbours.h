#pragma once
// What the shop screen asks of the roster above it: the equipment storage expansion. Until the roster
// registers itself, the storage entry opens nothing.

#include "state/SeamRegistration.h"

class ShopNeighbours {
public:
    virtual ~ShopNeighbours() = default;
    /// Creates the storage expansion confirmation and starts its appear sequence; a successful
    /// expansion calls Shop::Refresh on the live shop screen.
    virtual void OpenEquipmentExtension() {}
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetShopNeighbours(ShopNeighbours* neighbours) { SeamRegistration<ShopNeighbours>::Set(neighbours); }
inline ShopNeighbours& GetShopNeighbours() { return SeamRegistration<ShopNeighbours>::Get(); }
