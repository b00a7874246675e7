/*
 * Builds a transaction from a StoreKitMap in one pass in the constructor and prints it in
 * ToString. Text and integers come through StoreKitValues, which takes the logger and, for
 * integers, the accepted range. The error is the one part that depends on several keys together,
 * and ToString leaves it out.
 */
#include "sdk/billing/AppleStoreKitTransaction.h"

#include "sdk/billing/StoreKitValues.h"
#include "sdk/core/Logger.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Tessera::Billing {

namespace {

// Has no default label, so a compiler that checks enum switches can point out a newly added state.
// A value such as 7 falls out of the switch and prints as "7".
std::string StateName(AppleStoreKitTransactionState state) {
    switch (state) {
    case AppleStoreKitTransactionState::Purchasing: return "Purchasing";
    case AppleStoreKitTransactionState::Purchased: return "Purchased";
    case AppleStoreKitTransactionState::Failed: return "Failed";
    case AppleStoreKitTransactionState::Restored: return "Restored";
    case AppleStoreKitTransactionState::Deferred: return "Deferred";
    }
    // A value outside the enumeration shows as its number.
    return std::to_string(static_cast<int32_t>(state));
}

}  // namespace

AppleStoreKitTransaction::AppleStoreKitTransaction(const StoreKitMap& map) {
    ILogger& log = *Logger::Get<AppleStoreKitTransaction>();
    // The full 64-bit range, for values that need no narrower limit than their type.
    constexpr int64_t min64 = std::numeric_limits<int64_t>::min(), max64 = std::numeric_limits<int64_t>::max();
    productIdentifier_ = StoreKitValues::Text(map, "productIdentifier", log);
    quantity_ = StoreKitValues::Text(map, "quantity", log);
    applicationUsername_ = StoreKitValues::Text(map, "applicationUsername", log);
    // The range is limited to 32 bits because the enumeration is stored as int32_t: the cast then
    // cannot drop bits. It does not check that the number is a named state, which is why StateName
    // has a numeric fallback.
    transactionState_ = static_cast<AppleStoreKitTransactionState>(StoreKitValues::Integer(
        map, "transactionState", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), log));
    transactionIdentifier_ = StoreKitValues::Text(map, "transactionIdentifier", log);
    transactionDate_ = StoreKitValues::Integer(map, "transactionDate", min64, max64, log);
    base64EncodedReceipt_ = StoreKitValues::Text(map, "base64EncodedReceipt", log);
    // With one or two of the three keys the error stays empty and nothing is logged here. The
    // arguments of emplace may be evaluated in any order, so messages about wrong kinds have no
    // fixed order either.
    if (StoreKitValues::Has(map, "errorCode") && StoreKitValues::Has(map, "errorDomain") &&
        StoreKitValues::Has(map, "errorDescription"))
        error_.emplace(StoreKitValues::Integer(map, "errorCode", min64, max64, log),
                       StoreKitValues::Text(map, "errorDomain", log), StoreKitValues::Text(map, "errorDescription", log));
}

std::string AppleStoreKitTransaction::ToString() const {
    return "ProductIdentifier:" + productIdentifier_ + "\nQuantity:" + quantity_ +
           "\nApplicationUsername:" + applicationUsername_ + "\nTransactionState:" + StateName(transactionState_) +
           "\nTransactionIdentifier:" + transactionIdentifier_ + "\nTransactionDate:" + std::to_string(transactionDate_) +
           "\nBase64EncodedReceipt:" + base64EncodedReceipt_;
}

}  // namespace Tessera::Billing
