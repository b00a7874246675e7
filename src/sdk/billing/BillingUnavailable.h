#pragma once
// The back-end of a build without a platform store: billing is unsupported, so every purchase fails
// with BillingNotSupported and every product query with FailedOnPlatformRequest.

#include "sdk/billing/AbstractBilling.h"

namespace Tessera::Billing {

class BillingUnavailable final : public AbstractBilling {
public:
    static constexpr const char* UnavailableMessage = "No store is available.";

    explicit BillingUnavailable(DefaultDelegates defaults);
    ~BillingUnavailable() override;

    void Dispose() override { SetDisposed(); }
    void Resume() override {}
    Tuple<bool, std::string> IsBillingSupported() override;
    void RefreshReceipt() override { ClearCurrentPurchasedProduct(); }
    void OnAfterPratformPurchase() override {}

protected:
    void QueryProductsCore(std::optional<std::vector<std::string>> productIds) override;
    void PurchaseCore(PrePurchaseProduct product) override;
    void FinishPurchaseCore(std::shared_ptr<PurchasedProduct> purchasedProduct) override;
    void ReQueryProductsCore(const std::string& productId, std::function<void(const Product&)> completeReQuery) override;
    void HandleFailurePurchasedRequestProduct(const std::shared_ptr<PurchasedProduct>&) override {}
};

}  // namespace Tessera::Billing
