#pragma once
// A payment transaction as the iOS store plug-in describes it in a map. Each key is read when
// present; a value of the wrong kind is logged and leaves its field empty or 0.

#include "sdk/billing/AppleStoreKitError.h"
#include "sdk/billing/AppleStoreKitTransactionState.h"
#include "sdk/billing/StoreKitMap.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tessera::Billing {

class AppleStoreKitTransaction {
public:
    explicit AppleStoreKitTransaction(const StoreKitMap& map);

    const std::string& ProductIdentifier() const { return productIdentifier_; }
    const std::string& Quantity() const { return quantity_; }
    const std::string& ApplicationUsername() const { return applicationUsername_; }
    /// Any 32-bit value, taken unchecked.
    AppleStoreKitTransactionState TransactionState() const { return transactionState_; }
    const std::string& TransactionIdentifier() const { return transactionIdentifier_; }
    /// Seconds since 1970-01-01 00:00 UTC.
    int64_t TransactionDate() const { return transactionDate_; }
    const std::string& Base64EncodedReceipt() const { return base64EncodedReceipt_; }
    /// Made only when "errorCode", "errorDomain" and "errorDescription" are all present.
    const std::optional<AppleStoreKitError>& Error() const { return error_; }

    /// "Name:value" lines of the seven fields before Error.
    std::string ToString() const;

private:
    std::string productIdentifier_;
    std::string quantity_;
    std::string applicationUsername_;
    AppleStoreKitTransactionState transactionState_ = AppleStoreKitTransactionState::Purchasing;
    std::string transactionIdentifier_;
    int64_t transactionDate_ = 0;
    std::string base64EncodedReceipt_;
    std::optional<AppleStoreKitError> error_;
};

}  // namespace Tessera::Billing
