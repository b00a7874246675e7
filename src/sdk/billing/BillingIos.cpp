/*
 * Turns each store step the base class asks for into a failure report, made before the step
 * returns and handed to the base class's query or purchase failure handler. No step keeps anything
 * for later; the only state of its own is the list of refused purchased products.
 */
#include "sdk/billing/BillingIos.h"

#include "sdk/billing/PrePurchaseProduct.h"
#include "sdk/billing/PurchaseError.h"
#include "sdk/billing/PurchasedProduct.h"
#include "sdk/billing/QueryError.h"
#include "sdk/core/Logger.h"

#include <algorithm>
#include <utility>

namespace Tessera::Billing {

BillingIos::BillingIos(DefaultDelegates defaults) : AbstractBilling(Logger::Get<BillingIos>(), std::move(defaults)) {}

BillingIos::~BillingIos() {
    // Skipped when the owner has disposed the back-end already, as BillingService does before it
    // lets one go. Inside a destructor the virtual call lands on this class's Dispose, even if a
    // derived class overrides it.
    if (!Disposed()) Dispose();
}

Tuple<bool, std::string> BillingIos::IsBillingSupported() { return Tuple<>::Create(true, std::string()); }

void BillingIos::RefreshReceipt() { FailPendingRefresh("RefreshReceipt", NotReachableMessage); }

// Each step ends as its contract says, so that no context waits for a store that never answers.
void BillingIos::QueryProductsCore(std::optional<std::vector<std::string>>) {
    HandleFailureQuery(QueryError::FailedOnPlatformRequest(NotReachableMessage));
}

void BillingIos::PurchaseCore(PrePurchaseProduct product) {
    HandleFailurePurchase(PurchaseError::FailedOnPlatformPurchase(product.Id(), NotReachableMessage));
}

void BillingIos::FinishPurchaseCore(std::shared_ptr<PurchasedProduct> purchasedProduct) {
    HandleFailurePurchase(PurchaseError::FailedOnPlatformFinishPurchase(purchasedProduct->Id(), NotReachableMessage));
}

void BillingIos::ReQueryProductsCore(const std::string& productId, std::function<void(const Product&)>) {
    // The completion callback is dropped uncalled. The failure counts as a purchase error, not a
    // query error.
    HandleFailurePurchase(PurchaseError::FailedOnReQuery(productId, NotReachableMessage));
}

void BillingIos::HandleFailurePurchasedRequestProduct(const std::shared_ptr<PurchasedProduct>& purchasedProduct) {
    const std::string& receipt = purchasedProduct->Receipt();
    const auto sameReceipt = [&receipt](const std::shared_ptr<PurchasedProduct>& kept) {
        return kept->Receipt() == receipt;
    };
    // The first product kept for a receipt stays: receipts A, B, A leave two entries, and the
    // second A is dropped.
    if (std::none_of(failurePurchasedRequestProducts_.begin(), failurePurchasedRequestProducts_.end(), sameReceipt))
        failurePurchasedRequestProducts_.push_back(purchasedProduct);
}

}  // namespace Tessera::Billing
