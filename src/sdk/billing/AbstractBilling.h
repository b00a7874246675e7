#pragma once
// The base of the store back-ends: runs the query and purchase contexts that the store service's
// queues start, through each context's delegates or the defaults, and ends every context in exactly
// one success or one failure. The platform steps are each back-end's own. Main thread, except
// PostToMainThread.

#include "sdk/billing/BillingDelegates.h"
#include "sdk/billing/PurchaseContext.h"
#include "sdk/billing/QueryContext.h"
#include "sdk/core/IContextExecutor.h"
#include "sdk/storage/Tuple.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tessera {
class ILogger;
}

namespace Tessera::Billing {

/// Back-ends are made with std::make_shared: the actions handed to delegates hold them weakly and
/// keep them alive while they run. A back-end's destructor disposes it when it was not disposed.
class AbstractBilling : public IContextExecutor<QueryContext>,
                        public IContextExecutor<PurchaseContext>,
                        public std::enable_shared_from_this<AbstractBilling> {
public:
    /// Names this back-end from any thread; usable from construction on, so a back-end may hand it to
    /// its platform listener in its constructor.
    using Handle = std::weak_ptr<AbstractBilling* const>;

    ~AbstractBilling() override = default;
    AbstractBilling(const AbstractBilling&) = delete;
    AbstractBilling& operator=(const AbstractBilling&) = delete;

    /// True while no query is in progress.
    bool CanExecute(const QueryContext& context) override;
    /// A null context is ignored.
    void Execute(std::shared_ptr<QueryContext> context) override;
    /// True while no purchase is in progress, a pending receipt refresh included.
    bool CanExecute(const PurchaseContext& context) override;
    /// Throws ArgumentNullException for a null context and ArgumentException for one without
    /// product; neither becomes current.
    void Execute(std::shared_ptr<PurchaseContext> context) override;

    /// Releases the platform side and sets Disposed: from then on the actions handed out and the
    /// results posted from other threads are dropped.
    virtual void Dispose() = 0;
    /// Hands each purchase that the platform completed but never finished to the game server.
    virtual void Resume() = 0;
    /// Whether the platform can sell, and a message when it cannot.
    virtual Tuple<bool, std::string> IsBillingSupported() = 0;
    /// Refreshes the platform receipt that the game server found out of date.
    virtual void RefreshReceipt() = 0;
    /// The app came back from the background: completes a purchase flow the suspension interrupted.
    virtual void OnAfterPratformPurchase() = 0;
    /// The player declined the receipt refresh: the pending purchased product fails. Without one
    /// pending it only logs.
    void CancelRefreshReceipt();

    const std::shared_ptr<QueryContext>& CurrentQueryContext() const { return currentQueryContext_; }
    const std::shared_ptr<PurchaseContext>& CurrentPurchaseContext() const { return currentPurchaseContext_; }
    /// The purchased product whose receipt refresh is pending.
    const std::shared_ptr<PurchasedProduct>& CurrentPurchasedProduct() const { return currentPurchasedProduct_; }
    bool Disposed() const { return disposed_; }
    Handle GetHandle() const { return self_; }

    /// Any thread. Runs the step with the back-end on the main thread at its next frame, while the
    /// back-end lives, is not disposed and is a Backend: a store result that arrives on another thread
    /// touches no context there.
    template <std::derived_from<AbstractBilling> Backend, class Step>
    static void PostToMainThread(Handle handle, Step step) {
        Post(std::move(handle), [step = std::move(step)](AbstractBilling& billing) {
            if (auto* backend = dynamic_cast<Backend*>(&billing)) step(*backend);
        });
    }

protected:
    AbstractBilling(std::shared_ptr<ILogger> logger, DefaultDelegates defaults);

    /// No list stands for no ids. Ends in HandleSuccessQuery or HandleFailureQuery.
    virtual void QueryProductsCore(std::optional<std::vector<std::string>> productIds) = 0;
    /// Buys the product's id with its payload. Ends in HandlePurchasedRequest or HandleFailurePurchase.
    virtual void PurchaseCore(PrePurchaseProduct product) = 0;
    /// Finishes (consumes) the purchase. Ends in HandleSuccessPurchase with its id or HandleFailurePurchase.
    virtual void FinishPurchaseCore(std::shared_ptr<PurchasedProduct> purchasedProduct) = 0;
    /// Finds the product of an id that is not the current context's and calls completeReQuery with
    /// it; or ends in HandleFailurePurchase.
    virtual void ReQueryProductsCore(const std::string& productId, std::function<void(const Product&)> completeReQuery) = 0;
    /// The game server did not accept this purchased product.
    virtual void HandleFailurePurchasedRequestProduct(const std::shared_ptr<PurchasedProduct>& purchasedProduct) = 0;

    void HandleSuccessQuery(const std::vector<Product>& products);
    void HandleFailureQuery(const QueryError& error);
    /// The platform reports a completed, unfinished purchase: of the current context, or one found by
    /// Resume or a product query.
    void HandlePurchasedRequest(std::shared_ptr<PurchasedProduct> purchasedProduct);
    void HandleSuccessPurchase(const std::string& productId);
    void HandleSuccessPurchase(const Product& product);
    void HandleFailurePurchase(const PurchaseError& error);

    const std::shared_ptr<ILogger>& Log() const { return log_; }
    void SetDisposed() { disposed_ = true; }
    void ClearCurrentPurchasedProduct() { currentPurchasedProduct_.reset(); }
    /// Queues a query with no ids on the store service, so that the platform reports its unfinished
    /// purchases; its end only logs: "no pending products", or "resumed." after it failed.
    void ExecutePendingPurchasesQuery() const;
    /// The pending purchased product of a receipt refresh stays with the platform and fails with
    /// FailedOnRefreshReceipt and the message. Without one pending it only logs, naming the operation.
    void FailPendingRefresh(const char* operation, const std::string& message);
    /// The back-end, kept alive, when it still lives and is not disposed; else logs the drop.
    static std::shared_ptr<AbstractBilling> Live(const Handle& handle);

private:
    static void Post(Handle handle, std::function<void(AbstractBilling&)> step);

    /// An action that runs the member on this back-end while Live.
    template <class... Args>
    std::function<void(Args...)> Bind(void (AbstractBilling::*member)(Args...)) const {
        return [handle = GetHandle(), member](Args... args) {
            if (const auto billing = Live(handle)) ((*billing).*member)(std::forward<Args>(args)...);
        };
    }
    /// The failure handler of a purchased request; the context path offers the current context's refresh.
    FailPurchaseAction PurchasedRequestFailure(std::shared_ptr<PurchasedProduct> purchasedProduct, bool contextPath) const;
    void FailPurchasedRequest(const std::shared_ptr<PurchasedProduct>& purchasedProduct, const PurchaseError& error,
                              bool contextPath);

    std::shared_ptr<ILogger> log_;
    DefaultDelegates defaults_;
    std::shared_ptr<AbstractBilling* const> self_ = std::make_shared<AbstractBilling* const>(this);
    std::shared_ptr<QueryContext> currentQueryContext_;
    std::shared_ptr<PurchaseContext> currentPurchaseContext_;
    std::shared_ptr<PurchasedProduct> currentPurchasedProduct_;
    bool disposed_ = false;
};

}  // namespace Tessera::Billing
