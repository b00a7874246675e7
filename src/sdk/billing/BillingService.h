#pragma once
// The one door to the platform store: a persistent component that holds the store back-end chosen at
// initialisation and starts at most one product query and one purchase at a time, each from its own
// queue, queries first, once a frame. Main thread.

#include "engine/Component.h"
#include "sdk/billing/BillingDelegates.h"
#include "sdk/billing/PurchaseContext.h"
#include "sdk/billing/QueryContext.h"
#include "sdk/core/ContextQueue.h"

#include <functional>
#include <memory>
#include <string>

namespace Tessera {
class ILogger;
}

namespace Tessera::Billing {

class AbstractBilling;

class BillingService final : public engine::Component {
public:
    static constexpr const char* ObjectName = "BillingService";
    static constexpr const char* NotInitializedMessage = "BillingService has not been initialized yet.";
    /// Makes the back-end of the running platform from the default delegates and the Android store
    /// licence key (the Base64 text of an RSA public key, handed on unread).
    using BillingFactory =
        std::function<std::shared_ptr<AbstractBilling>(DefaultDelegates defaults, const std::string& publicKeyAndroid)>;

    BillingService();
    ~BillingService() override;

    /// The service, made on first use on a persistent object of its own; needs a running engine.
    static BillingService& Instance();
    /// The factory Initialize makes its back-end with; the platform back-ends register theirs at
    /// start-up. An empty one restores the default, which makes a BillingUnavailable.
    static void SetBillingFactory(BillingFactory factory);

    /// Once billing is supported, later calls only log "Already initialized". Before that, each call
    /// disposes the back-end it replaces and drops the contexts still queued, without calling them.
    void Initialize(PrePurchaseRequestDelegate prePurchaseRequest, PurchasedRequestDelegate purchasedRequest,
                    SuccessPurchaseDelegate successPurchase, FailurePurchaseDelegate failurePurchase,
                    RefreshReceiptDelegate refreshReceiptPurchase, const std::string& publicKeyAndroid);
    bool IsInitialized() const { return initialized_; }
    /// False before Initialize.
    bool IsBillingSupported();
    /// Hands the platform's unfinished purchases to the game server. Before Initialize it only logs.
    void Resume();
    /// Queue a context for the next frames. Before Initialize, and for no context, they log and drop it.
    void Query(std::shared_ptr<QueryContext> context);
    void Purchase(std::shared_ptr<PurchaseContext> context);
    /// The back-end's receipt refresh and its cancel. Before Initialize they only log.
    void RefreshReceipt();
    void CaneclRefresh();

    /// The back-end; nullptr before Initialize.
    const std::shared_ptr<AbstractBilling>& Billing() const { return billing_; }

protected:
    void SetUp() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    template <class T>
    void Enqueue(const std::shared_ptr<ContextQueue<T>>& queue, std::shared_ptr<T> context, const char* operation);
    template <class T>
    void Process(const std::shared_ptr<ContextQueue<T>>& queue);
    bool RequireInitialized() const;

    std::shared_ptr<ILogger> logger_;
    std::shared_ptr<AbstractBilling> billing_;
    std::shared_ptr<ContextQueue<QueryContext>> queryQueue_;
    std::shared_ptr<ContextQueue<PurchaseContext>> purchaseQueue_;
    bool initialized_ = false;
};

}  // namespace Tessera::Billing
