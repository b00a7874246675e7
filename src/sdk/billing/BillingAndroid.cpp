/*
 * Forwards query, purchase and consume steps to GoogleInAppBilling and turns its events into the
 * outcome calls of AbstractBilling. A step has two ways to end: Call returns the text of an
 * exception and the step fails at once, or an event handler reports the result later. Purchases
 * that an inventory still lists go to the game server like new ones, and their products wait in
 * resumedProducts_ until ReQueryProductsCore takes them. The constructor subscribes before it
 * starts the setup, and Dispose unsubscribes before it shuts the plug-in down.
 */
#include "sdk/billing/BillingAndroid.h"

#include "sdk/billing/BillingEvent.h"
#include "sdk/billing/GoogleInAppBilling.h"
#include "sdk/billing/PrePurchaseProduct.h"
#include "sdk/billing/PurchaseError.h"
#include "sdk/billing/PurchasedProduct.h"
#include "sdk/billing/QueryError.h"
#include "sdk/core/BuildConfiguration.h"
#include "sdk/core/Logger.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Tessera::Billing {

namespace {

// Reported as the product id when a failure arrives while no purchase context exists.
constexpr const char* UnknownProductId = "Unknown";
constexpr const char* ResumedProductsNotFound = "Resumed Products not found.";

// Used for fresh purchases and for those found in an inventory, so both bring the same set of
// fields to the purchased request.
std::shared_ptr<PurchasedProduct> AndroidPurchasedProduct(const GoogleIabPurchase& purchase) {
    return std::make_shared<PurchasedProduct>(purchase.ProductId(), purchase.OriginalJson(), purchase.Signature(),
                                              purchase.OrderId(), purchase.PackageName(), purchase.PurchaseTime(),
                                              purchase.PurchaseState(), purchase.PurchaseToken(),
                                              purchase.DeveloperPayload());
}

Product ProductOf(const GoogleIabSkuDetail& detail) {
    return Product(detail.ProductId(), detail.Title(), detail.Description(), detail.Price(), detail.FormattedPrice(),
                   Currency::Resolve(detail.PriceCurrencyCode()));
}

}  // namespace

// The single table of events, walked by the constructor to subscribe and by Dispose to
// unsubscribe. The name is part of the key under which a handler is removed, so both walks must
// see the same names. The handlers have different signatures, so the visitor has to be generic.
template <class Visit>
void BillingAndroid::Handlers(const Visit& visit) {
    visit(GoogleInAppBilling::SetupSucceeded(), "HandleSetupSucceeded", &BillingAndroid::HandleSetupSucceeded);
    visit(GoogleInAppBilling::SetupFailed(), "HandleSetupFailed", &BillingAndroid::HandleSetupFailed);
    visit(GoogleInAppBilling::QueryInventorySucceeded(), "HandleQueryInventorySucceeded",
          &BillingAndroid::HandleQueryInventorySucceeded);
    visit(GoogleInAppBilling::QueryInventoryFailed(), "HandleQueryInventoryFailed",
          &BillingAndroid::HandleQueryInventoryFailed);
    visit(GoogleInAppBilling::PurchaseSucceeded(), "HandlePurchaseSucceed", &BillingAndroid::HandlePurchaseSucceed);
    visit(GoogleInAppBilling::PurchaseFailed(), "HandlePurchaseFailed", &BillingAndroid::HandlePurchaseFailed);
    visit(GoogleInAppBilling::ConsumeSucceeded(), "HandleConsumeSucceeded", &BillingAndroid::HandleConsumeSucceeded);
    visit(GoogleInAppBilling::ConsumeFailed(), "HandleConsumeFailed", &BillingAndroid::HandleConsumeFailed);
}

template <class... Args>
void BillingAndroid::Subscribe(BillingEvent<Args...>& event, const char* operation,
                               void (BillingAndroid::*handler)(Args...)) {
    // Held by handle: an event raised while this back-end goes reaches nothing.
    event.Add(this, operation, [handle = GetHandle(), handler](Args... args) {
        // The handle was taken from this very object, which makes the downcast valid. Capturing a
        // plain this instead would leave the callback with a dangling pointer once the object is
        // gone.
        if (const auto billing = Live(handle)) (static_cast<BillingAndroid&>(*billing).*handler)(args...);
    });
}

BillingAndroid::BillingAndroid(DefaultDelegates defaults, const std::string& publicKey)
    : AbstractBilling(Logger::Get<BillingAndroid>(), std::move(defaults)), autoVerifySignatures_(!publicKey.empty()) {
    // The results of these two calls are ignored: if either throws, the failure is logged and the
    // setup still starts.
    Call("enableLogging", [] { GoogleInAppBilling::EnableLogging(DevelopmentBuild); });
    Call("enableVerifyPurchase", [this] { GoogleInAppBilling::EnableVerifyPurchase(autoVerifySignatures_); });
    // Before the setup starts, so that its answer cannot be missed.
    Handlers([this](auto& event, const char* operation, auto handler) { Subscribe(event, operation, handler); });
    // If the start throws, isBillingSupported_ stays false and the exception text becomes the
    // reason that IsBillingSupported returns.
    if (auto failure = Call("startSetup", [&publicKey] { GoogleInAppBilling::StartSetup(publicKey); }))
        billingNotSupportedMessage_ = std::move(*failure);
}

// Inside a destructor the call resolves to this class's own Dispose. The check skips it when the
// owner has already disposed of the object.
BillingAndroid::~BillingAndroid() {
    if (!Disposed()) Dispose();
}

void BillingAndroid::Dispose() {
    if (Disposed()) return;
    // Set first, so that a nested or second Dispose returns at once. The handlers are removed
    // before the plug-in's own dispose, so events raised during that call no longer reach this
    // object.
    SetDisposed();
    Handlers([this](auto& event, const char* operation, auto) { event.Remove(this, operation); });
    Call("dispose", [] { GoogleInAppBilling::Dispose(); });
}

void BillingAndroid::Resume() { ExecutePendingPurchasesQuery(); }

// The message has meaning only beside false: HandleSetupSucceeded sets the flag and leaves the
// text as it was.
Tuple<bool, std::string> BillingAndroid::IsBillingSupported() {
    return Tuple<>::Create(isBillingSupported_, billingNotSupportedMessage_);
}

void BillingAndroid::OnAfterPratformPurchase() {
    if (!CurrentPurchaseContext()) return;
    bool finished = false;
    // The flag stays false when the call throws, so "False" in the log covers both a failed call
    // and a negative answer.
    Call("ensureFinishPausedPurchase", [&finished] { finished = GoogleInAppBilling::EnsureFinishPausedPurchase(); });
    Log()->Debug(std::string("EnsureFinishPausedPurchase:") + (finished ? "True" : "False"));
}

void BillingAndroid::QueryProductsCore(std::optional<std::vector<std::string>> productIds) {
    // No list and an empty list look the same to the plug-in: both arrive as an empty vector.
    const std::vector<std::string> skus = productIds.value_or(std::vector<std::string>{});
    if (auto failure = Call("queryInventory", [&skus] { GoogleInAppBilling::QueryInventory(skus); }))
        HandleFailureQuery(QueryError::FailedOnPlatformRequest(std::move(*failure)));
}

// Fails the purchase here only when the call itself throws. Otherwise HandlePurchaseSucceed or
// HandlePurchaseFailed reports the outcome.
void BillingAndroid::PurchaseCore(PrePurchaseProduct product) {
    if (auto failure = Call("purchase", [&product] { GoogleInAppBilling::Purchase(product.Id(), product.Payload()); }))
        HandleFailurePurchase(PurchaseError::FailedOnPlatformPurchase(product.Id(), std::move(*failure)));
}

void BillingAndroid::FinishPurchaseCore(std::shared_ptr<PurchasedProduct> purchasedProduct) {
    // A reference into the product, which the by-value shared pointer keeps alive until this
    // method returns.
    const std::string& productId = purchasedProduct->Id();
    if (auto failure = Call("consume", [&productId] { GoogleInAppBilling::Consume(productId); }))
        HandleFailurePurchase(PurchaseError::FailedOnPlatformFinishPurchase(productId, std::move(*failure)));
}

// Answers from resumedProducts_ without asking the store. One matching entry is removed per call,
// so an id reported twice can be taken twice, and a third request for it fails.
void BillingAndroid::ReQueryProductsCore(const std::string& productId, std::function<void(const Product&)> completeReQuery) {
    const auto found = std::find_if(resumedProducts_.begin(), resumedProducts_.end(),
                                    [&productId](const Product& product) { return product.Id() == productId; });
    if (found == resumedProducts_.end()) {
        HandleFailurePurchase(PurchaseError::FailedOnReQuery(productId, ResumedProductsNotFound));
        return;
    }
    // Copied before the erase, which invalidates the iterator, and erased before the callback,
    // which may run code that changes the list.
    const Product product = *found;
    resumedProducts_.erase(found);
    completeReQuery(product);
}

void BillingAndroid::HandleSetupSucceeded() { isBillingSupported_ = true; }

void BillingAndroid::HandleSetupFailed(const GoogleIabResult& result) {
    isBillingSupported_ = false;
    billingNotSupportedMessage_ = result.Message();
}

// Ends the query in one of two ways. Without purchases it succeeds with the products. With any
// purchase it fails as still purchasing and the product list is not delivered: for details of A
// and B and a purchase of B, B is stored as resumed, its purchase is sent on, and the error
// carries the id B.
void BillingAndroid::HandleQueryInventorySucceeded(const std::vector<GoogleIabPurchase>& purchases,
                                                   const std::vector<GoogleIabSkuDetail>& skus) {
    Log()->Debug("QueryInventorySucceededEvent");
    std::vector<Product> products;
    products.reserve(skus.size());
    for (const GoogleIabSkuDetail& detail : skus) products.push_back(ProductOf(detail));
    if (purchases.empty()) {
        HandleSuccessQuery(products);
        return;
    }
    std::vector<std::string> pendingIds;
    for (const GoogleIabPurchase& purchase : purchases) {
        const std::string& productId = purchase.ProductId();
        const auto found = std::find_if(products.begin(), products.end(),
                                        [&productId](const Product& product) { return product.Id() == productId; });
        if (found != products.end()) {
            // Stored before HandlePurchasedRequest below, because the server's answer may come at
            // once and the finish may then look for this product. There is no check for
            // duplicates: two purchases of one id need two entries.
            resumedProducts_.push_back(*found);
        } else {
            // Its consume still has to find a product, or the purchase could never end.
            Log()->Warn("The pending purchase of {0} has no details in the inventory: resumed by its id alone.", productId);
            resumedProducts_.emplace_back(productId, "", "", "", "", std::nullopt);
        }
        pendingIds.push_back(productId);
        HandlePurchasedRequest(AndroidPurchasedProduct(purchase));
    }
    HandleFailureQuery(QueryError::StillPurchasing(std::move(pendingIds)));
}

void BillingAndroid::HandleQueryInventoryFailed(const GoogleIabResult& result) {
    Log()->Debug("ProductListRequestFailed: " + result.Message());
    HandleFailureQuery(QueryError::FailedOnPlatformRequest(result.Message()));
}

void BillingAndroid::HandlePurchaseSucceed(const GoogleIabPurchase& purchase) {
    Log()->Debug("PurchaseSucceededEvent");
    HandlePurchasedRequest(AndroidPurchasedProduct(purchase));
}

void BillingAndroid::HandlePurchaseFailed(const GoogleIabResult& result) {
    Log()->Debug("purchase failed with error: " + result.Message());
    // Taken from the purchase context, so it is "Unknown" without one. The helper's cancel is
    // tested before the app pause, and whatever matches neither counts as a platform failure.
    std::string productId = CurrentProductId();
    // The store's own code 1 (the player cancelled) is not taken as a cancel.
    if (result.IsIabHelperUserCancelled())
        HandleFailurePurchase(PurchaseError::Cancelled(std::move(productId), result.Message()));
    else if (result.IsPurchaseCanceledByAppPausing())
        HandleFailurePurchase(PurchaseError::CanceledByAppPausing(std::move(productId), result.Message()));
    else
        HandleFailurePurchase(PurchaseError::FailedOnPlatformPurchase(std::move(productId), result.Message()));
}

void BillingAndroid::HandleConsumeSucceeded(const GoogleIabPurchase& purchase) {
    Log()->Debug("HandleConsumeSucceeded: {0}", purchase.ProductId());
    // Uses the id from the event, not from the current context, so the consume of a resumed
    // purchase is reported under its own product.
    HandleSuccessPurchase(purchase.ProductId());
}

void BillingAndroid::HandleConsumeFailed(const GoogleIabResult& result) {
    Log()->Debug("HandleConsumeFailed");
    HandleFailurePurchase(PurchaseError::FailedOnPlatformFinishPurchase(CurrentProductId(), result.Message()));
}

std::string BillingAndroid::CurrentProductId() const {
    const std::shared_ptr<PurchaseContext>& context = CurrentPurchaseContext();
    // The context pointer may be null, for instance while purchases from an inventory are handled
    // without a running purchase.
    return context ? context->GetProduct()->Id() : UnknownProductId;
}

// Turns an exception into a value that the caller can ignore or report. An exception with an empty
// message still counts as a failure, because the optional is then set. Only types derived from
// std::exception are caught; others pass through to the caller.
std::optional<std::string> BillingAndroid::Call(const char* method, const std::function<void()>& call) const {
    try {
        call();
        return std::nullopt;
    } catch (const std::exception& e) {
        Log()->Error("The store plug-in's {0} failed: {1}", method, e.what());
        return std::string(e.what());
    }
}

}  // namespace Tessera::Billing
