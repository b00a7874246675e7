/*
 * Connects callers to one store back-end through two queues. Initialize builds the back-end with
 * the registered factory and gives each queue a reference to it; Query and Purchase only enqueue,
 * and Update later steps the queues. The initialized flag guards the back-end and queue pointers,
 * which are null until Initialize has run and again after OnDestroy. Delegates may call back into
 * the service during a step, so the stepping code works on local copies of the shared pointers.
 */
#include "sdk/billing/BillingService.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "sdk/billing/AbstractBilling.h"
#include "sdk/billing/BillingUnavailable.h"
#include "sdk/core/Logger.h"
#include "sdk/core/MainThreadDispatcher.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Tessera::Billing {

namespace {

// Not an owner: the component belongs to its engine object. OnDestroy and the destructor both
// clear it, so the next Instance call makes a new service.
BillingService* instance = nullptr;

BillingService::BillingFactory& RegisteredFactory() {
    // Built on first use, so a back-end may register from a static initialiser in another source
    // file, whatever order those run in.
    static BillingService::BillingFactory factory;
    return factory;
}

}  // namespace

BillingService::BillingService() = default;

BillingService::~BillingService() {
    // The comparison keeps a service that is not the current one from clearing the pointer to the
    // one that is.
    if (instance == this) instance = nullptr;
}

BillingService& BillingService::Instance() {
    if (instance) return *instance;
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) throw std::logic_error("BillingService needs a running engine");
    engine::Object& object = runtime->CreateObject(ObjectName);
    instance = &object.AddComponent<BillingService>();
    return *instance;
}

void BillingService::SetBillingFactory(BillingFactory factory) { RegisteredFactory() = std::move(factory); }

void BillingService::SetUp() {
    // Store results from other threads reach the back-end through the dispatcher.
    MainThreadDispatcher::Initialize();
    GetRuntime().DontDestroyOnLoad(GetObject());
    logger_ = Logger::Get<BillingService>();
}

void BillingService::Initialize(PrePurchaseRequestDelegate prePurchaseRequest, PurchasedRequestDelegate purchasedRequest,
                                SuccessPurchaseDelegate successPurchase, FailurePurchaseDelegate failurePurchase,
                                RefreshReceiptDelegate refreshReceiptPurchase, const std::string& publicKeyAndroid) {
    // Being initialised is not enough to stop here: after a fallback to BillingUnavailable, which
    // reports false, a later call builds the back-end afresh. With BillingIos, which reports true,
    // the second call ends here.
    if (initialized_ && IsBillingSupported()) {
        logger_->Debug("Already initialized");
        return;
    }
    logger_->Debug("Initialize BillingService");
    // The old queues go first: they execute on the old back-end, and their contexts are dropped uncalled.
    queryQueue_.reset();
    purchaseQueue_.reset();
    // Disposed explicitly, because a Process call further up the stack may still hold the old
    // back-end and delay its destructor.
    if (billing_) billing_->Dispose();
    DefaultDelegates defaults{std::move(prePurchaseRequest), std::move(purchasedRequest), std::move(successPurchase),
                              std::move(failurePurchase), std::move(refreshReceiptPurchase)};
    std::shared_ptr<AbstractBilling> billing;
    if (const BillingFactory& factory = RegisteredFactory()) {
        try {
            // Passes a copy of the delegates, so they are still whole for the fallback below if
            // the factory throws or returns null.
            billing = factory(defaults, publicKeyAndroid);
        } catch (const std::exception& e) {
            logger_->Error("The store back-end could not be made: {0}", e.what());
        }
    }
    billing_ = billing ? std::move(billing) : std::make_shared<BillingUnavailable>(std::move(defaults));
    queryQueue_ = std::make_shared<ContextQueue<QueryContext>>(*billing_);
    purchaseQueue_ = std::make_shared<ContextQueue<PurchaseContext>>(*billing_);
    // On a first call the flag goes up last, since the other methods use the back-end and the
    // queues unchecked once it is set.
    initialized_ = true;
}

// The flag is tested first because the back-end is null before Initialize. Item1 is the answer,
// the second item its text.
bool BillingService::IsBillingSupported() { return initialized_ && billing_->IsBillingSupported().Item1(); }

// For calls made by the game. Update and OnApplicationPause test the flag themselves, so an idle
// service does not log an error every frame.
bool BillingService::RequireInitialized() const {
    if (initialized_) return true;
    logger_->Error(NotInitializedMessage);
    return false;
}

void BillingService::Resume() {
    if (RequireInitialized()) billing_->Resume();
}

void BillingService::Query(std::shared_ptr<QueryContext> context) { Enqueue(queryQueue_, std::move(context), "Query"); }

void BillingService::Purchase(std::shared_ptr<PurchaseContext> context) {
    Enqueue(purchaseQueue_, std::move(context), "Purchase");
}

template <class T>
void BillingService::Enqueue(const std::shared_ptr<ContextQueue<T>>& queue, std::shared_ptr<T> context,
                             const char* operation) {
    // Must come before the queue is touched: the reference passed in names a null pointer until
    // Initialize has run.
    if (!RequireInitialized()) return;
    if (!context) {
        logger_->Error("{0}: no context was given.", operation);
        return;
    }
    queue->Enqueue(std::move(context));
}

void BillingService::RefreshReceipt() {
    if (RequireInitialized()) billing_->RefreshReceipt();
}

void BillingService::CaneclRefresh() {
    if (RequireInitialized()) billing_->CancelRefreshReceipt();
}

void BillingService::Update() {
    if (!initialized_) return;
    // A delegate may destroy this service while its queue steps.
    const engine::Ref<BillingService> self(this);
    Process(queryQueue_);
    if (self) Process(purchaseQueue_);
}

template <class T>
void BillingService::Process(const std::shared_ptr<ContextQueue<T>>& queue) {
    // Held for the step: a delegate that initialises the service again replaces both.
    const std::shared_ptr<ContextQueue<T>> held = queue;
    const std::shared_ptr<AbstractBilling> billing = billing_;
    // Copied as well, since the catch block may run after a delegate has destroyed this service.
    const std::shared_ptr<ILogger> logger = logger_;
    try {
        held->ProcessQueue();
    } catch (const std::exception& e) {
        // A context the back-end refused (none, or a purchase without product) has left the queue.
        logger->Error("Execute context failed: {0}", e.what());
    }
}

void BillingService::OnApplicationPause(bool paused) {
    // Only the return from a pause is passed on to the back-end.
    if (paused || !initialized_) return;
    const std::shared_ptr<AbstractBilling> billing = billing_;
    billing->OnAfterPratformPurchase();
}

void BillingService::OnDestroy() {
    // Disposal needs the back-end, so it comes before the resets; lowering the flag then makes
    // later calls log instead of using null pointers.
    if (initialized_) billing_->Dispose();
    queryQueue_.reset();
    purchaseQueue_.reset();
    billing_.reset();
    initialized_ = false;
    if (instance == this) instance = nullptr;
}

}  // namespace Tessera::Billing
