#pragma once
// The game server's result code for the registration of a purchase. Only 0 and 1 credit it; the
// server may answer codes not listed here, which are failures too.

#include <cstdint>

namespace Tessera::Billing {

enum class PurchasedResponseKind : int32_t {
    Unknown = -1,  // no result code, or a failure without a server verdict
    ProcessedSuccessfully = 0,
    AlreadyProcessed = 1,
    InvalidParam = 10,
    InvalidReceipt = 11,
    FailedToConnectToAppStore = 12,
    InvalidProductId = 13,
    ReceiptOutOfDate = 14,  // a receipt refresh may be offered
    UnexpectedValidastionError = 19,
    ContentDeliverFailed = 30,
};

}  // namespace Tessera::Billing
