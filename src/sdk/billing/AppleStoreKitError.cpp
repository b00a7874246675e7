/*
 * Turns an iOS store error, given as a map from the native bridge or as separate values, into one
 * kind. Both constructors fill code and domain first and then run Classify, which reads them;
 * ToString prints the outcome for logs and messages.
 */
#include "sdk/billing/AppleStoreKitError.h"

#include "sdk/billing/StoreKitValues.h"
#include "sdk/core/Logger.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace Tessera::Billing {

AppleStoreKitError::AppleStoreKitError(const StoreKitMap& map) {
    ILogger& log = *Logger::Get<AppleStoreKitError>();
    // The bounds span the whole of int64_t, the type of code_.
    code_ = StoreKitValues::Integer(map, "code", std::numeric_limits<int64_t>::min(),
                                    std::numeric_limits<int64_t>::max(), log);
    domain_ = StoreKitValues::Text(map, "domain", log);
    description_ = StoreKitValues::Text(map, "description", log);
    Classify();
}

AppleStoreKitError::AppleStoreKitError(int64_t code, std::string domain, std::string description)
    : code_(code), domain_(std::move(domain)), description_(std::move(description)) {
    Classify();
}

void AppleStoreKitError::Classify() {
    // The domain is tested first because the numbers overlap: code 1 is a failed purchase from the
    // bridge but ClientInvalid from elsewhere. Any bridge code other than 1 becomes its unknown
    // kind.
    if (domain_ == TsrBillingErrorDomain) {
        kind_ = code_ == 1 ? Kind::TsrBillingErrorPurchaseFailed : Kind::TsrBillingErrorUnknown;
        return;
    }
    // Codes outside 1 to 5, such as 0, 6 or a negative one, become Unknown.
    switch (code_) {
    case 1: kind_ = Kind::ClientInvalid; break;
    case 2: kind_ = Kind::PaymentCancelled; break;
    case 3: kind_ = Kind::PaymentInvalid; break;
    case 4: kind_ = Kind::PaymentNotAllowed; break;
    case 5: kind_ = Kind::NotAvailable; break;
    default: kind_ = Kind::Unknown; break;
    }
}

std::string AppleStoreKitError::ToString() const {
    const char* name = "IsUnknown";
    switch (kind_) {
    case Kind::Unknown: name = "IsUnknown"; break;
    case Kind::ClientInvalid: name = "IsClientInvalid"; break;
    case Kind::PaymentCancelled: name = "IsPaymentCancelled"; break;
    case Kind::PaymentInvalid: name = "IsPaymentInvalid"; break;
    case Kind::PaymentNotAllowed: name = "IsPaymentNotAllowed"; break;
    case Kind::NotAvailable: name = "IsNotAvailable"; break;
    case Kind::TsrBillingErrorUnknown: name = "IsTsrBillingErrorUnknown"; break;
    case Kind::TsrBillingErrorPurchaseFailed: name = "TsrBillingErrorPurchaseFailed"; break;
    }
    // Code 2 with domain "D" and description "x" gives
    // "IsPaymentCancelled(2),domain:D,description:x". The texts are not escaped.
    return std::string(name) + "(" + std::to_string(code_) + "),domain:" + domain_ + ",description:" + description_;
}

}  // namespace Tessera::Billing
