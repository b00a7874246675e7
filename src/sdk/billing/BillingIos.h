#pragma once
// The iOS store back-end. It answers the resume query, whether billing is supported and the
// bookkeeping of purchases the game server refused; the iOS store itself is not reachable from this
// build, so each step that would reach it fails at once with NotReachableMessage. A fake of the iOS
// store overrides those steps. Main thread.

#include "sdk/billing/AbstractBilling.h"

#include <memory>
#include <vector>

namespace Tessera::Billing {

class BillingIos : public AbstractBilling {
public:
    static constexpr const char* NotReachableMessage = "The iOS store is not reachable from this build.";

    explicit BillingIos(DefaultDelegates defaults);
    ~BillingIos() override;

    void Dispose() override { SetDisposed(); }
    /// Queues a query with no ids through the store service.
    void Resume() override { ExecutePendingPurchasesQuery(); }
    /// Always supported.
    Tuple<bool, std::string> IsBillingSupported() override;
    /// The pending purchased product's refresh fails.
    void RefreshReceipt() override;
    void OnAfterPratformPurchase() override {}

    /// Purchased products the game server refused, at most one per receipt.
    const std::vector<std::shared_ptr<PurchasedProduct>>& FailurePurchasedRequestProducts() const {
        return failurePurchasedRequestProducts_;
    }

protected:
    void QueryProductsCore(std::optional<std::vector<std::string>> productIds) override;
    void PurchaseCore(PrePurchaseProduct product) override;
    void FinishPurchaseCore(std::shared_ptr<PurchasedProduct> purchasedProduct) override;
    void ReQueryProductsCore(const std::string& productId, std::function<void(const Product&)> completeReQuery) override;
    /// Kept unless one with the same receipt is (two absent receipts are the same).
    void HandleFailurePurchasedRequestProduct(const std::shared_ptr<PurchasedProduct>& purchasedProduct) override;

private:
    std::vector<std::shared_ptr<PurchasedProduct>> failurePurchasedRequestProducts_;
};

}  // namespace Tessera::Billing
