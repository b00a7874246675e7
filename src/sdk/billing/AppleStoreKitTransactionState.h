#pragma once
// The states of a payment transaction of the iOS store.

#include <cstdint>

namespace Tessera::Billing {

enum class AppleStoreKitTransactionState : int32_t {
    Purchasing = 0,
    Purchased = 1,
    Failed = 2,
    Restored = 3,
    Deferred = 4,
};

}  // namespace Tessera::Billing
