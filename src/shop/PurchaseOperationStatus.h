#pragma once
// The steps of a purchase attempt that "shop/saveClientOperationLog" records. A success has none: the
// server learns of it from the receipt check.

#include <cstdint>

enum class PurchaseOperationStatus : int32_t {
    REQUEST = 1,
    FAILURE = 3,
    CANCEL = 4,
};
