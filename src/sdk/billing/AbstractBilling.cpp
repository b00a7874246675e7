/*
 * Steps one query and one purchase at a time through delegates that may answer later. Execute puts
 * the context in its slot and gives the request delegate two actions, one to go on and one to
 * fail. A purchase runs from PurchaseCore through HandlePurchasedRequest and FinishPurchaseCore to
 * HandleSuccessPurchase, or leaves that path for HandleFailurePurchase. The methods that end a
 * context empty its slot before they call a delegate, which lets the next one in. The actions hold
 * a weak handle and pass through Live, so a late one only logs once the back-end is gone or
 * disposed.
 */
#include "sdk/billing/AbstractBilling.h"

#include "sdk/billing/Config.h"
#include "sdk/billing/PrePurchaseProduct.h"
#include "sdk/billing/Product.h"
#include "sdk/billing/PurchaseError.h"
#include "sdk/billing/PurchasedProduct.h"
#include "sdk/billing/QueryError.h"
#include "sdk/core/Logger.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/ArgumentNullException.h"

#include <exception>
#include <utility>

namespace Tessera::Billing {

AbstractBilling::AbstractBilling(std::shared_ptr<ILogger> logger, DefaultDelegates defaults)
    : log_(std::move(logger)), defaults_(std::move(defaults)) {}

// Queries and purchases have separate slots, so a query may start while a purchase is running. The
// argument plays no part in the answer.
bool AbstractBilling::CanExecute(const QueryContext&) { return currentQueryContext_ == nullptr; }

void AbstractBilling::Execute(std::shared_ptr<QueryContext> context) {
    if (!context) return;
    log_->Debug("Execute Query: {0}", context->Id());
    // Set before the check below, because HandleFailureQuery finds the delegate to call through
    // this slot. Callers must ask CanExecute first, since the assignment replaces whatever context
    // is there.
    currentQueryContext_ = context;
    if (!context->QueryRequest()) {
        HandleFailureQuery(QueryError::InvalidOperation("QueryRequestDelegate was not set."));
        return;
    }
    log_->Debug("Start QueryRequest: {0}", context->Id());
    // The first action leads to QueryProductsCore with the ids the delegate passes, the second
    // ends the query. Either may be called after this method has returned.
    context->QueryRequest()(Bind<std::optional<std::vector<std::string>>>(&AbstractBilling::QueryProductsCore),
                            Bind<const QueryError&>(&AbstractBilling::HandleFailureQuery));
}

void AbstractBilling::HandleSuccessQuery(const std::vector<Product>& products) {
    log_->Debug("Handle Success Query");
    // The slot is emptied first, so the delegate can already start another query, while the local
    // pointer keeps this context alive. When the slot is empty to begin with, as on a second
    // report, the call only logs.
    const std::shared_ptr<QueryContext> context = std::exchange(currentQueryContext_, nullptr);
    if (context && context->SuccessQuery())
        context->SuccessQuery()(products);
    else
        log_->Warn("SuccessQueryDelegate was not set.");
}

void AbstractBilling::HandleFailureQuery(const QueryError& error) {
    log_->Debug("Handle Failure Query");
    const std::shared_ptr<QueryContext> context = std::exchange(currentQueryContext_, nullptr);
    if (context && context->FailureQuery())
        context->FailureQuery()(error);
    else
        log_->Warn("FailureQueryDelegate was not set. Error:\n{0}", error.ToString());
}

bool AbstractBilling::CanExecute(const PurchaseContext&) { return currentPurchaseContext_ == nullptr; }

void AbstractBilling::Execute(std::shared_ptr<PurchaseContext> context) {
    if (!context) throw ArgumentNullException("Expected context was not null");
    if (!context->GetProduct()) throw ArgumentException("Expected product was not null");
    const std::string productId = context->GetProduct()->Id();
    log_->Debug("Execute Purchase: {0}, {1}", context->Id(), productId);
    // Has to precede the support check: the failures below find the context's own failure delegate
    // through this slot.
    currentPurchaseContext_ = context;
    const Tuple<bool, std::string> supported = IsBillingSupported();
    if (!supported.Item1()) {
        HandleFailurePurchase(PurchaseError::BillingNotSupported(productId, supported.Item2()));
        return;
    }
    // Only the id is set here. What the delegate passes to its first action is what PurchaseCore
    // receives.
    PrePurchaseProduct product;
    product.SetId(productId);
    // Points at the chosen delegate without copying it. The context parameter is an owner, so a
    // delegate of the context outlives the call even if it ends the purchase at once and empties
    // the slot.
    const PrePurchaseRequestDelegate* request = nullptr;
    if (context->PrePurchaseRequest()) {
        log_->Debug("Start Custom PrePurchase: {0}, {1}", context->Id(), productId);
        request = &context->PrePurchaseRequest();
    } else if (defaults_.prePurchaseRequest) {
        log_->Debug("Start Default PrePurchase: {0}, {1}", context->Id(), productId);
        request = &defaults_.prePurchaseRequest;
    } else {
        HandleFailurePurchase(PurchaseError::InvalidOperation(productId, "PrePurchaseRequestDelegate was not set."));
        return;
    }
    (*request)(std::move(product), Bind<PrePurchaseProduct>(&AbstractBilling::PurchaseCore),
               Bind<const PurchaseError&>(&AbstractBilling::HandleFailurePurchase));
}

void AbstractBilling::HandlePurchasedRequest(std::shared_ptr<PurchasedProduct> purchasedProduct) {
    if (!purchasedProduct) {
        log_->Error("Handle PurchasedRequest without a purchased product: dropped");
        return;
    }
    const std::string productId = purchasedProduct->Id();
    log_->Debug("Handle PurchasedRequest Query: {0}", productId);
    // Keeps the context alive while request points into it, since the delegate may end the
    // purchase before it returns.
    const std::shared_ptr<PurchaseContext> context = currentPurchaseContext_;
    const PurchasedRequestDelegate* request = nullptr;
    bool contextPath = false;
    // The context's delegate serves only the context's own product. If a purchase of "a" is
    // current and an unfinished "b" is reported, "b" goes to the default delegate and contextPath
    // stays false.
    if (context && context->GetProduct()->Id() == productId && context->PurchasedRequest()) {
        log_->Debug("Current Context: {0}", context->Id());
        request = &context->PurchasedRequest();
        contextPath = true;
    } else if (defaults_.purchasedRequest) {
        log_->Debug("Default Context: {0}", productId);
        request = &defaults_.purchasedRequest;
    } else {
        // Finishing it here would consume a paid purchase that the game server never credited: it
        // stays unfinished at the platform, which reports it again.
        HandleFailurePurchasedRequestProduct(purchasedProduct);
        HandleFailurePurchase(PurchaseError::InvalidOperation(productId, "PurchasedRequestDelegate was not set."));
        return;
    }
    (*request)(purchasedProduct, Bind<std::shared_ptr<PurchasedProduct>>(&AbstractBilling::FinishPurchaseCore),
               PurchasedRequestFailure(purchasedProduct, contextPath));
}

// The product and the path travel inside the action, because the current context may have changed
// by the time the delegate reports its failure.
FailPurchaseAction AbstractBilling::PurchasedRequestFailure(std::shared_ptr<PurchasedProduct> purchasedProduct,
                                                           bool contextPath) const {
    return [handle = GetHandle(), purchasedProduct = std::move(purchasedProduct), contextPath](const PurchaseError& error) {
        if (const auto billing = Live(handle)) billing->FailPurchasedRequest(purchasedProduct, error, contextPath);
    };
}

// Either offers a receipt refresh and leaves the purchase open, or reports the product to the
// platform side and ends the purchase as failed.
void AbstractBilling::FailPurchasedRequest(const std::shared_ptr<PurchasedProduct>& purchasedProduct,
                                           const PurchaseError& error, bool contextPath) {
    const bool outOfDate = error.GetPurchasedResponseKind() == PurchasedResponseKind::ReceiptOutOfDate;
    // The count belongs to the purchased product. With a limit of 2, for example, counts of 0 and
    // 1 can lead to a refresh and a count of 2 goes straight to failure.
    if (outOfDate && error.IsFailedOnPurchasedRequest() &&
        purchasedProduct->RetryRefreshReceiptCount() < Config::MaxRetryRefreshReceiptCount()) {
        // A context path whose context is gone, or has no refresh of its own, offers the default one.
        const std::shared_ptr<PurchaseContext> context = currentPurchaseContext_;
        const RefreshReceiptDelegate refresh =
            contextPath && context && context->RefreshReceipt() ? context->RefreshReceipt() : defaults_.refreshReceipt;
        if (refresh) {
            // Has to be set before the delegate runs: if the player declines at once,
            // FailPendingRefresh looks for the product here and would otherwise only log.
            currentPurchasedProduct_ = purchasedProduct;
            refresh(purchasedProduct, Bind<>(&AbstractBilling::RefreshReceipt),
                    Bind<>(&AbstractBilling::CancelRefreshReceipt));
            purchasedProduct->SetRetryRefreshReceiptCount(purchasedProduct->RetryRefreshReceiptCount() + 1);
            // Nothing is reported yet. A current context stays in its slot and keeps CanExecute
            // false until the refresh or its cancellation ends the purchase.
            return;
        }
    }
    // Comes first, while the context is still current; HandleFailurePurchase then empties the
    // slot, and its delegate may start a new purchase.
    HandleFailurePurchasedRequestProduct(purchasedProduct);
    // An out-of-date receipt ends as a failed refresh in place of the error passed in. Other
    // errors go on unchanged.
    if (outOfDate)
        HandleFailurePurchase(PurchaseError::FailedOnRefreshReceipt(purchasedProduct->Id(), "refresh receipt failed."));
    else
        HandleFailurePurchase(error);
}

void AbstractBilling::ExecutePendingPurchasesQuery() const {
    // The callbacks capture this copy and not the back-end, so they can still log after it has
    // gone.
    const std::shared_ptr<ILogger> log = log_;
    // The request passes nullopt, the query without ids, and leaves its fail action unused.
    auto context = std::make_shared<QueryContext>(
        [](StartQueryAction startQuery, FailQueryAction) { startQuery(std::nullopt); },
        [log](const std::vector<Product>&) { log->Debug("no pending products"); },
        [log](const QueryError&) { log->Debug("resumed."); });
    context->Execute();
}

void AbstractBilling::CancelRefreshReceipt() { FailPendingRefresh("CancelRefreshReceipt", "refresh receipt cenceled."); }

void AbstractBilling::FailPendingRefresh(const char* operation, const std::string& message) {
    // Takes the product out first, so a second cancel finds nothing pending and cannot fail the
    // same purchase twice.
    const std::shared_ptr<PurchasedProduct> purchasedProduct = std::exchange(currentPurchasedProduct_, nullptr);
    if (!purchasedProduct) {
        log_->Warn("{0}: no receipt refresh is pending.", operation);
        return;
    }
    HandleFailurePurchasedRequestProduct(purchasedProduct);
    HandleFailurePurchase(PurchaseError::FailedOnRefreshReceipt(purchasedProduct->Id(), message));
}

void AbstractBilling::HandleSuccessPurchase(const std::string& productId) {
    // The platform names only an id. When it is the current context's, the product is at hand; for
    // a resumed purchase without a matching context it has to be looked up.
    if (currentPurchaseContext_ && currentPurchaseContext_->GetProduct()->Id() == productId) {
        const Product product = *currentPurchaseContext_->GetProduct();
        HandleSuccessPurchase(product);
        return;
    }
    log_->Debug("Start ReQuery: {0}", productId);
    // The template argument picks the overload that takes a Product, so a finished lookup goes on
    // in the method below and not back into this one.
    ReQueryProductsCore(productId, Bind<const Product&>(&AbstractBilling::HandleSuccessPurchase));
}

void AbstractBilling::HandleSuccessPurchase(const Product& product) {
    log_->Debug("Handle Success Purchase: {0}", product.Id());
    // Whatever product it was for: a resumed purchase's success ends it without its delegates.
    const std::shared_ptr<PurchaseContext> context = std::exchange(currentPurchaseContext_, nullptr);
    // The ids are compared here as well, because a lookup may end while a purchase of another
    // product is current. That context's delegate must not be given this product, so the default
    // one gets it.
    if (context && context->GetProduct()->Id() == product.Id() && context->SuccessPurchase())
        context->SuccessPurchase()(product);
    else if (defaults_.successPurchase)
        defaults_.successPurchase(product);
    else
        HandleFailurePurchase(PurchaseError::InvalidOperation(product.Id(), "SuccessPurchaseDelegate was not set."));
}

// Ends whatever purchase is current, without comparing the error's product with the context's. The
// default delegate hears of it when there is no context or the context has no failure delegate.
void AbstractBilling::HandleFailurePurchase(const PurchaseError& error) {
    log_->Debug("Handle Failure Purchase: {0}", error.ToString());
    const std::shared_ptr<PurchaseContext> context = std::exchange(currentPurchaseContext_, nullptr);
    if (context && context->FailurePurchase())
        context->FailurePurchase()(error);
    else if (defaults_.failurePurchase)
        defaults_.failurePurchase(error);
    else
        log_->Warn("FailurePurchaseDelegate was not set. Error:\n{0}", error.ToString());
}

// The reporting thread only moves the weak handle along; Live and the step both run inside the
// posted function, on the main thread.
void AbstractBilling::Post(Handle handle, std::function<void(AbstractBilling&)> step) {
    try {
        MainThreadDispatcher::Post([handle = std::move(handle), step = std::move(step)] {
            if (const auto billing = Live(handle)) step(*billing);
        });
    } catch (const std::exception& e) {
        // Without a dispatcher (it is made on the main thread only) the result cannot be delivered; the
        // platform thread that reported it must not fail for that.
        Logger::Get<AbstractBilling>()->Error("A store result could not be posted to the main thread: {0}", e.what());
    }
}

std::shared_ptr<AbstractBilling> AbstractBilling::Live(const Handle& handle) {
    // The handle leads to a cell with the back-end's address, which exists before weak_from_this
    // works, so it can be given out in a constructor. The cell does not keep the back-end alive:
    // only the second lock does, so the back-end must not be destroyed on another thread between
    // the two.
    const std::shared_ptr<AbstractBilling* const> self = handle.lock();
    std::shared_ptr<AbstractBilling> billing = self ? (*self)->weak_from_this().lock() : nullptr;
    if (!billing) {
        Logger::Get<AbstractBilling>()->Warn("The store back-end is gone: a store step was dropped.");
        return nullptr;
    }
    // Being alive is not enough, as other owners may still hold a back-end after its disposal.
    if (billing->disposed_) {
        billing->log_->Warn("The store back-end was disposed: a store step was dropped.");
        return nullptr;
    }
    // The caller's copy keeps the back-end alive through the step, even if the step releases the
    // last other owner.
    return billing;
}

}  // namespace Tessera::Billing
