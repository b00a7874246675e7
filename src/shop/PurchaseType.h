#pragma once
// What a store product sells, as the shop tables' shop_type says.

#include <cstdint>

enum class PurchaseType : int32_t {
    GemPurchase = 1,  ///< gems
    SetPurchase = 2,  ///< limited packs
};
