/*
 * Answers for the store when BillingService::Initialize gets no back-end: no factory is
 * registered, the factory returns null, or it throws a standard exception. Each step reports its
 * failure to the base class before it returns, always with the same message.
 */
#include "sdk/billing/BillingUnavailable.h"

#include "sdk/billing/PrePurchaseProduct.h"
#include "sdk/billing/PurchaseError.h"
#include "sdk/billing/PurchasedProduct.h"
#include "sdk/billing/QueryError.h"
#include "sdk/core/Logger.h"

#include <utility>

namespace Tessera::Billing {

BillingUnavailable::BillingUnavailable(DefaultDelegates defaults)
    : AbstractBilling(Logger::Get<BillingUnavailable>(), std::move(defaults)) {}

BillingUnavailable::~BillingUnavailable() {
    if (!Disposed()) Dispose();
}

// The false also lets BillingService::Initialize run again later and replace this back-end.
Tuple<bool, std::string> BillingUnavailable::IsBillingSupported() { return Tuple<>::Create(false, UnavailableMessage); }

void BillingUnavailable::QueryProductsCore(std::optional<std::vector<std::string>>) {
    HandleFailureQuery(QueryError::FailedOnPlatformRequest(UnavailableMessage));
}

// Unsupported billing ends a purchase before it reaches the platform; these answer the steps anyway.
void BillingUnavailable::PurchaseCore(PrePurchaseProduct product) {
    HandleFailurePurchase(PurchaseError::FailedOnPlatformPurchase(product.Id(), UnavailableMessage));
}

void BillingUnavailable::FinishPurchaseCore(std::shared_ptr<PurchasedProduct> purchasedProduct) {
    HandleFailurePurchase(PurchaseError::FailedOnPlatformFinishPurchase(purchasedProduct->Id(), UnavailableMessage));
}

void BillingUnavailable::ReQueryProductsCore(const std::string& productId, std::function<void(const Product&)>) {
    // The completion callback is dropped uncalled; the caller learns of the end through the
    // purchase failure.
    HandleFailurePurchase(PurchaseError::FailedOnReQuery(productId, UnavailableMessage));
}

}  // namespace Tessera::Billing
