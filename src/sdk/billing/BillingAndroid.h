#pragma once
// The Android store back-end: every store step goes to the store plug-in of the app's native part
// through GoogleInAppBilling, and the plug-in's callbacks, raised on the main thread, end the steps.
// Main thread.

#include "sdk/billing/AbstractBilling.h"
#include "sdk/billing/Product.h"

#include <optional>
#include <string>
#include <vector>

namespace Tessera::Billing {

template <class... Args>
class BillingEvent;
class GoogleIabPurchase;
class GoogleIabResult;
class GoogleIabSkuDetail;

class BillingAndroid final : public AbstractBilling {
public:
    /// Turns the plug-in's logging on in a development build and its own signature check on with a
    /// licence key (off without one: the game server still judges every purchase), subscribes to
    /// the plug-in's eight events and starts its setup. Billing counts as unsupported, with an empty
    /// message, until the setup answers. A call the plug-in fails is logged; a failed setup is a
    /// setup failure. Make it with std::make_shared.
    BillingAndroid(DefaultDelegates defaults, const std::string& publicKey);
    ~BillingAndroid() override;

    void Dispose() override;
    /// Queries the pending purchases: each goes to the game server, and the query then ends as still
    /// purchasing; none: it succeeds.
    void Resume() override;
    Tuple<bool, std::string> IsBillingSupported() override;
    /// There is no receipt to refresh: only the pending purchased product is cleared.
    void RefreshReceipt() override { ClearCurrentPurchasedProduct(); }
    void OnAfterPratformPurchase() override;

    /// The products of pending purchases an inventory reported, one per report, each until the
    /// consume of one of its purchases takes it.
    const std::vector<Product>& ResumedProducts() const { return resumedProducts_; }

protected:
    void QueryProductsCore(std::optional<std::vector<std::string>> productIds) override;
    void PurchaseCore(PrePurchaseProduct product) override;
    void FinishPurchaseCore(std::shared_ptr<PurchasedProduct> purchasedProduct) override;
    void ReQueryProductsCore(const std::string& productId, std::function<void(const Product&)> completeReQuery) override;
    /// The purchase stays unconsumed in the store and comes back with the next inventory.
    void HandleFailurePurchasedRequestProduct(const std::shared_ptr<PurchasedProduct>&) override {}

private:
    /// Visits the eight events with the name and the member of this back-end's handler of each.
    template <class Visit>
    static void Handlers(const Visit& visit);
    template <class... Args>
    void Subscribe(BillingEvent<Args...>& event, const char* operation, void (BillingAndroid::*handler)(Args...));
    void HandleSetupSucceeded();
    void HandleSetupFailed(const GoogleIabResult& result);
    void HandleQueryInventorySucceeded(const std::vector<GoogleIabPurchase>& purchases,
                                       const std::vector<GoogleIabSkuDetail>& skus);
    void HandleQueryInventoryFailed(const GoogleIabResult& result);
    void HandlePurchaseSucceed(const GoogleIabPurchase& purchase);
    void HandlePurchaseFailed(const GoogleIabResult& result);
    void HandleConsumeSucceeded(const GoogleIabPurchase& purchase);
    void HandleConsumeFailed(const GoogleIabResult& result);
    /// The current purchase context's product id, or "Unknown" without one.
    std::string CurrentProductId() const;
    /// Runs a call into the plug-in: the message of what it threw (logged), or none.
    std::optional<std::string> Call(const char* method, const std::function<void()>& call) const;

    bool autoVerifySignatures_ = false;
    std::vector<Product> resumedProducts_;
    bool isBillingSupported_ = false;
    std::string billingNotSupportedMessage_;
};

}  // namespace Tessera::Billing
