#pragma once
// A store back-end whose platform the test plays: it records every platform operation and answers
// only when the test says so, on the main thread or posted from another thread.

#include "sdk/billing/AbstractBilling.h"
#include "sdk/billing/PrePurchaseProduct.h"
#include "sdk/billing/Product.h"
#include "sdk/billing/PurchaseError.h"
#include "sdk/billing/PurchasedProduct.h"
#include "sdk/billing/QueryError.h"
#include "sdk/core/Logger.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk_billing_test {

using Tessera::Billing::AbstractBilling;
using Tessera::Billing::Currency;
using Tessera::Billing::DefaultDelegates;
using Tessera::Billing::PrePurchaseProduct;
using Tessera::Billing::Product;
using Tessera::Billing::PurchaseError;
using Tessera::Billing::PurchasedProduct;
using Tessera::Billing::QueryError;

/// What the game and the platform did, in order, as one line each.
using EventLog = std::vector<std::string>;

class ScriptedBilling final : public AbstractBilling {
public:
    ScriptedBilling(DefaultDelegates defaults, std::shared_ptr<EventLog> events)
        : AbstractBilling(Tessera::Logger::Get("ScriptedBilling"), std::move(defaults)), events_(std::move(events)) {}
    ~ScriptedBilling() override {
        if (!Disposed()) Dispose();
    }

    // The platform's state, set by the test.
    bool supported = true;
    std::string unsupportedMessage = "store closed";

    // What the state machine asked of the platform.
    std::vector<std::optional<std::vector<std::string>>> queries;
    std::vector<PrePurchaseProduct> purchases;
    std::vector<std::shared_ptr<PurchasedProduct>> finishes;
    struct ReQuery {
        std::string productId;
        std::function<void(const Product&)> complete;
    };
    std::vector<ReQuery> reQueries;
    int resumes = 0;
    int refreshes = 0;
    int afterPlatformPurchases = 0;
    int disposals = 0;

    void Dispose() override {
        ++disposals;
        SetDisposed();
    }
    void Resume() override { ++resumes; }
    Tessera::Tuple<bool, std::string> IsBillingSupported() override {
        return Tessera::Tuple<>::Create(supported, supported ? std::string() : unsupportedMessage);
    }
    /// As the Android and development back-ends: the purchase waits for the platform's next report.
    void RefreshReceipt() override {
        ++refreshes;
        events_->push_back("platform refreshes the receipt");
        ClearCurrentPurchasedProduct();
    }
    void OnAfterPratformPurchase() override { ++afterPlatformPurchases; }

    // The platform's answers, on the main thread.
    void AnswerProducts(const std::vector<Product>& products) { HandleSuccessQuery(products); }
    void FailQuery(const QueryError& error) { HandleFailureQuery(error); }
    void CompletePurchase(std::shared_ptr<PurchasedProduct> purchased) { HandlePurchasedRequest(std::move(purchased)); }
    void FailPurchase(const PurchaseError& error) { HandleFailurePurchase(error); }
    void Finished(const std::string& productId) { HandleSuccessPurchase(productId); }

    /// The same answers from any thread: each reaches its handler on the main thread's next frame.
    static void PostProducts(Handle handle, std::vector<Product> products) {
        PostToMainThread<ScriptedBilling>(std::move(handle), [products = std::move(products)](ScriptedBilling& billing) {
            billing.HandleSuccessQuery(products);
        });
    }
    static void PostCompletePurchase(Handle handle, std::shared_ptr<PurchasedProduct> purchased) {
        PostToMainThread<ScriptedBilling>(std::move(handle), [purchased = std::move(purchased)](ScriptedBilling& billing) {
            billing.HandlePurchasedRequest(purchased);
        });
    }
    static void PostFailPurchase(Handle handle, PurchaseError error) {
        PostToMainThread<ScriptedBilling>(std::move(handle), [error = std::move(error)](ScriptedBilling& billing) {
            billing.HandleFailurePurchase(error);
        });
    }

protected:
    void QueryProductsCore(std::optional<std::vector<std::string>> productIds) override {
        queries.push_back(std::move(productIds));
    }
    void PurchaseCore(PrePurchaseProduct product) override {
        events_->push_back("platform buys " + product.Id() + " with " + product.Payload());
        purchases.push_back(std::move(product));
    }
    void FinishPurchaseCore(std::shared_ptr<PurchasedProduct> purchased) override {
        events_->push_back("platform finishes " + purchased->Id());
        finishes.push_back(std::move(purchased));
    }
    void ReQueryProductsCore(const std::string& productId, std::function<void(const Product&)> complete) override {
        events_->push_back("platform re-queries " + productId);
        reQueries.push_back({productId, std::move(complete)});
    }
    void HandleFailurePurchasedRequestProduct(const std::shared_ptr<PurchasedProduct>& purchased) override {
        events_->push_back("platform keeps refused " + purchased->Id());
    }

private:
    std::shared_ptr<EventLog> events_;
};

/// A store product with the given id, priced in yen.
inline Product YenProduct(const std::string& id) {
    return Product(id, "Gems " + id, "A pack of gems", "480", "￥480", Currency::Resolve("JPY"));
}

}  // namespace sdk_billing_test
