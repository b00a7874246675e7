#pragma once
// The development store back-end: answers every store step at once by itself, with made-up products
// and purchases that always succeed, so that the game's whole purchase road runs against its server
// without a platform store. Two stub errors make a chosen step fail. Main thread.

#include "sdk/billing/AbstractBilling.h"
#include "sdk/billing/PurchaseError.h"
#include "sdk/billing/QueryError.h"

#include <optional>

namespace Tessera::Billing {

class BillingEditor final : public AbstractBilling {
public:
    static constexpr const char* MadeUpTitle = "TitleTitleTitleTitleTitle";
    static constexpr const char* MadeUpDescription = "DescriptionDescriptionDescriptionDescriptionDescription";
    static constexpr const char* MadeUpPrice = "10500";
    static constexpr const char* MadeUpFormattedPrice = "\u00a510,500";
    static constexpr const char* MadeUpCurrencyCode = "JPY";

    explicit BillingEditor(DefaultDelegates defaults);
    ~BillingEditor() override;

    /// When set, every product query fails with it. None by default; the game never sets it.
    static const std::optional<QueryError>& StubQueryError();
    static void SetStubQueryError(std::optional<QueryError> error);
    /// When set, the step its kind names fails with it: BillingNotSupported (billing unsupported),
    /// FailedOnPlatformPurchase, FailedOnPlatformFinishPurchase and FailedOnReQuery; any other kind
    /// changes nothing. None by default; the game never sets it.
    static const std::optional<PurchaseError>& StubPurchaseError();
    static void SetStubPurchaseError(std::optional<PurchaseError> error);

    /// The made-up product of an id.
    static Product MadeUpProduct(const std::string& productId);

    void Dispose() override { SetDisposed(); }
    /// There are never unfinished purchases.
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

private:
    /// The stub purchase error when it is set and of the kind.
    static const PurchaseError* StubOfKind(bool (PurchaseError::*kind)() const);
};

}  // namespace Tessera::Billing
