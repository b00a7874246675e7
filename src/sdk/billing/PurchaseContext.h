#pragma once
// One purchase for the store service's purchase queue: the product and the delegates of its steps.
// Immutable: each builder returns a copy with the same id and members but the one it replaces. A
// missing delegate of the first four roles falls back to the back-end's default one.

#include "sdk/billing/BillingDelegates.h"
#include "sdk/billing/Product.h"
#include "sdk/storage/Context.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace Tessera::Billing {

class PurchaseContext final : public Context {
public:
    /// A fresh id, no delegates.
    explicit PurchaseContext(std::optional<Product> product);
    PurchaseContext(std::optional<Product> product, PrePurchaseRequestDelegate prePurchaseRequest,
                    PurchasedRequestDelegate purchasedRequest, SuccessPurchaseDelegate successPurchase,
                    FailurePurchaseDelegate failurePurchase, RefreshReceiptDelegate refreshReceipt);
    PurchaseContext(int32_t id, std::optional<Product> product, PrePurchaseRequestDelegate prePurchaseRequest,
                    PurchasedRequestDelegate purchasedRequest, SuccessPurchaseDelegate successPurchase,
                    FailurePurchaseDelegate failurePurchase, RefreshReceiptDelegate refreshReceipt);

    std::shared_ptr<PurchaseContext> OnPrePurchaseRequest(PrePurchaseRequestDelegate prePurchaseRequest) const;
    std::shared_ptr<PurchaseContext> OnPurchasedRequest(PurchasedRequestDelegate purchasedRequest) const;
    std::shared_ptr<PurchaseContext> OnSuccessPurchase(SuccessPurchaseDelegate successPurchase) const;
    std::shared_ptr<PurchaseContext> OnFailurePurchase(FailurePurchaseDelegate failurePurchase) const;
    std::shared_ptr<PurchaseContext> OnRefreshReceipt(RefreshReceiptDelegate refreshReceipt) const;

    /// What to buy; its id is the platform product id.
    const std::optional<Product>& GetProduct() const { return product_; }
    const PrePurchaseRequestDelegate& PrePurchaseRequest() const { return steps_.prePurchaseRequest; }
    const PurchasedRequestDelegate& PurchasedRequest() const { return steps_.purchasedRequest; }
    const SuccessPurchaseDelegate& SuccessPurchase() const { return steps_.successPurchase; }
    const FailurePurchaseDelegate& FailurePurchase() const { return steps_.failurePurchase; }
    const RefreshReceiptDelegate& RefreshReceipt() const { return steps_.refreshReceipt; }

    /// Hands a copy to the store service's Purchase.
    void Execute() override;

private:
    // The same roles as the back-end's defaults.
    using Steps = DefaultDelegates;

    template <class Delegate>
    std::shared_ptr<PurchaseContext> With(Delegate Steps::*role, Delegate delegate) const {
        auto copy = std::make_shared<PurchaseContext>(*this);
        copy->steps_.*role = std::move(delegate);
        return copy;
    }

    std::optional<Product> product_;
    Steps steps_;
};

}  // namespace Tessera::Billing
