#pragma once
// An error of the iOS store or of its native bridge, classified by domain and code: exactly one
// kind flag is raised.

#include "sdk/billing/StoreKitMap.h"

#include <cstdint>
#include <string>

namespace Tessera::Billing {

class AppleStoreKitError {
public:
    /// The native bridge's own error domain.
    static constexpr const char* TsrBillingErrorDomain = "TsrBillingErrorDomain";

    /// From the keys "code", "domain" and "description", each read when present.
    explicit AppleStoreKitError(const StoreKitMap& map);
    AppleStoreKitError(int64_t code, std::string domain, std::string description);

    int64_t Code() const { return code_; }
    const std::string& Domain() const { return domain_; }
    const std::string& Description() const { return description_; }

    // The store's codes, in any domain but the bridge's.
    bool IsUnknown() const { return kind_ == Kind::Unknown; }
    bool IsClientInvalid() const { return kind_ == Kind::ClientInvalid; }
    bool IsPaymentCancelled() const { return kind_ == Kind::PaymentCancelled; }
    bool IsPaymentInvalid() const { return kind_ == Kind::PaymentInvalid; }
    bool IsPaymentNotAllowed() const { return kind_ == Kind::PaymentNotAllowed; }
    bool IsNotAvailable() const { return kind_ == Kind::NotAvailable; }
    // The bridge's codes.
    bool IsTsrBillingErrorUnknown() const { return kind_ == Kind::TsrBillingErrorUnknown; }
    bool TsrBillingErrorPurchaseFailed() const { return kind_ == Kind::TsrBillingErrorPurchaseFailed; }

    /// "<kind>(<code>),domain:<domain>,description:<description>".
    std::string ToString() const;

private:
    enum class Kind {
        Unknown,
        ClientInvalid,
        PaymentCancelled,
        PaymentInvalid,
        PaymentNotAllowed,
        NotAvailable,
        TsrBillingErrorUnknown,
        TsrBillingErrorPurchaseFailed,
    };

    void Classify();

    int64_t code_ = 0;
    std::string domain_;
    std::string description_;
    Kind kind_ = Kind::Unknown;
};

}  // namespace Tessera::Billing
