#pragma once
// The roster's answer to the shop screen's storage expansion entry.

#include "shop/ShopNeighbours.h"

class EquipmentExtensionShopNeighbours final : public ShopNeighbours {
public:
    /// The confirmation, in the state the storage and the gems give, starts its appear sequence.
    void OpenEquipmentExtension() override;
};
