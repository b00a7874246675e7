#include "sdk/billing/PurchaseError.h"

#include <utility>

namespace Tessera::Billing {

PurchaseError::PurchaseError(std::string productId, std::string message)
    : productId_(std::move(productId)), message_(std::move(message)) {}

PurchaseError::PurchaseError(Kind kind, std::string productId, std::string message)
    : productId_(std::move(productId)), message_(std::move(message)), kind_(kind) {}

PurchaseError PurchaseError::BillingNotSupported(std::string productId, std::string message) {
    return PurchaseError(Kind::BillingNotSupported, std::move(productId), std::move(message));
}

PurchaseError PurchaseError::FailedOnPrePurchase(std::string productId, std::string message) {
    return PurchaseError(Kind::FailedOnPrePurchase, std::move(productId), std::move(message));
}

PurchaseError PurchaseError::DeferredOnPlatformPurchase(std::string productId, std::string message) {
    return PurchaseError(Kind::DeferredOnPlatformPurchase, std::move(productId), std::move(message));
}

PurchaseError PurchaseError::FailedOnPlatformPurchase(std::string productId, std::string message) {
    return PurchaseError(Kind::FailedOnPlatformPurchase, std::move(productId), std::move(message));
}

PurchaseError PurchaseError::FailedOnPurchasedRequest(std::string productId, std::string message) {
    return FailedOnPurchasedRequest(std::move(productId), std::move(message), PurchasedResponseKind::Unknown);
}

PurchaseError PurchaseError::FailedOnPurchasedRequest(std::string productId, std::string message,
                                                      PurchasedResponseKind kind) {
    PurchaseError error(Kind::FailedOnPurchasedRequest, std::move(productId), std::move(message));
    error.purchasedResponseKind_ = kind;
    return error;
}

PurchaseError PurchaseError::FailedOnPlatformFinishPurchase(std::string productId, std::string message) {
    return PurchaseError(Kind::FailedOnPlatformFinishPurchase, std::move(productId), std::move(message));
}

PurchaseError PurchaseError::FailedOnReQuery(std::string productId, std::string message) {
    return PurchaseError(Kind::FailedOnReQuery, std::move(productId), std::move(message));
}

PurchaseError PurchaseError::FailedOnReQuery(std::string productId, const QueryError& queryError) {
    PurchaseError error(Kind::FailedOnReQuery, std::move(productId), queryError.ToString());
    error.queryError_ = queryError;
    return error;
}

PurchaseError PurchaseError::Cancelled(std::string productId, std::string message) {
    return PurchaseError(Kind::Cancelled, std::move(productId), std::move(message));
}

PurchaseError PurchaseError::InvalidOperation(std::string productId, std::string message) {
    return PurchaseError(Kind::InvalidOperation, std::move(productId), std::move(message));
}

PurchaseError PurchaseError::MaintenaceAppServer(std::string productId, std::string message) {
    return PurchaseError(Kind::MaintenanceAppServer, std::move(productId), std::move(message));
}

PurchaseError PurchaseError::FailedOnRefreshReceipt(std::string productId, std::string message) {
    return PurchaseError(Kind::FailedOnRefreshReceipt, std::move(productId), std::move(message));
}

PurchaseError PurchaseError::CanceledByAppPausing(std::string productId, std::string message) {
    return PurchaseError(Kind::CanceledByAppPausing, std::move(productId), std::move(message));
}

std::string PurchaseError::ToString() const {
    const char* label = nullptr;
    switch (kind_) {
    case Kind::BillingNotSupported: label = "BillingNotSupported"; break;
    case Kind::FailedOnPrePurchase: label = "FailedOnPrePurchase"; break;
    case Kind::FailedOnPlatformPurchase: label = "FailedOnPlatformPurchase"; break;
    case Kind::FailedOnPurchasedRequest: label = "FailedOnPurchasedRequest"; break;
    case Kind::FailedOnPlatformFinishPurchase: label = "FailedOnPlatformConsume"; break;
    case Kind::FailedOnReQuery: label = "FailedOnRequery"; break;
    case Kind::Cancelled: label = "Cancelled"; break;
    case Kind::InvalidOperation: label = "InvalidOperation"; break;
    case Kind::MaintenanceAppServer: label = "IsMaintenanceAppServer"; break;
    case Kind::FailedOnRefreshReceipt: label = "IsFailedOnRefreshReceipt"; break;
    case Kind::CanceledByAppPausing: label = "IsCanceledByAppPausing"; break;
    case Kind::DeferredOnPlatformPurchase:
    case Kind::None: break;
    }
    if (!label) return message_;
    return std::string(label) + "(" + productId_ + "): " + message_;
}

}  // namespace Tessera::Billing
