/*
 * Drives the billing service against scripted back-ends to pin down its queueing, its
 * initialisation rules and its lifetime. Executing a context only queues it; a runtime step then
 * starts at most one query and one purchase, each kind waiting for its own predecessor to end.
 * Tests therefore alternate between queueing, stepping and answering as the store, and compare the
 * shared event log to see the order. Initialize asks the factory for a back-end, so tests that
 * change the factory do so first.
 */
#include "sdk/billing/BillingService.h"

#include "BillingFixture.h"
#include "ScriptedBilling.h"
#include "sdk/billing/AbstractBilling.h"
#include "sdk/billing/BillingUnavailable.h"
#include "sdk/billing/PurchaseContext.h"
#include "sdk/billing/QueryContext.h"
#include "sdk/billing/QueryError.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using sdk_billing_test::AllRoles;
using sdk_billing_test::BillingFixture;
using sdk_billing_test::EventLog;
using Tessera::Billing::BillingService;
using Tessera::Billing::BillingUnavailable;
using Tessera::Billing::Product;
using Tessera::Billing::PurchaseContext;
using Tessera::Billing::PurchaseError;
using Tessera::Billing::QueryContext;
using Tessera::Billing::QueryError;

struct BillingServiceTest : BillingFixture {
    /// A query whose request notes its name and hands the ids on at once.
    std::shared_ptr<QueryContext> NamedQuery(const std::string& name) {
        // The failure delegate is null, so a query made here notes its start and its success, but
        // leaves no event if it fails.
        return std::make_shared<QueryContext>(
            [this, name](Tessera::Billing::StartQueryAction start, Tessera::Billing::FailQueryAction) {
                events->push_back(name + " starts");
                start(std::vector<std::string>{name});
            },
            [this, name](const std::vector<Product>&) { events->push_back(name + " ends"); }, nullptr);
    }
    // Fails the running purchase from the store's side. A purchase has to be in progress, since
    // the current context is dereferenced unchecked.
    void PlatformCancelsCurrent() {
        Billing().FailPurchase(PurchaseError::Cancelled(Billing().CurrentPurchaseContext()->GetProduct()->Id(), "no"));
    }
};

TEST_F(BillingServiceTest, InstanceIsOnePersistentObjectThatOutlivesTheScene) {
    BillingService& service = BillingService::Instance();
    EXPECT_EQ(&service, &BillingService::Instance());
    EXPECT_EQ(service.GetObject().Name(), "BillingService");
    EXPECT_FALSE(service.IsInitialized());
    // The service object is expected to survive this, so the address taken before the unload must
    // still be the instance afterwards.
    runtime.runtime.UnloadScene();
    runtime.Step();
    EXPECT_EQ(&service, &BillingService::Instance());
}

TEST_F(BillingServiceTest, BeforeInitializeNothingIsCalledAndEachCallLogs) {
    BillingService& service = BillingService::Instance();
    EXPECT_FALSE(service.IsBillingSupported());
    NamedQuery("q1")->Execute();
    Purchase("jewel")->Execute();
    service.Resume();
    service.RefreshReceipt();
    service.CaneclRefresh();
    runtime.Step(3);
    EXPECT_TRUE(events->empty());
    EXPECT_TRUE(made.empty());
    // Five errors for five calls: the query, the purchase, Resume, RefreshReceipt and
    // CaneclRefresh. IsBillingSupported just answers false, and logging there would make it six.
    EXPECT_EQ(recorder->Messages(Tessera::LogLevel::Error),
              std::vector<std::string>(5, BillingService::NotInitializedMessage));
}

TEST_F(BillingServiceTest, InitializeMakesTheBackEndThroughTheFactoryWithTheLicenceKey) {
    BillingService& service = Initialize();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(service.Billing(), made.front());
    EXPECT_EQ(publicKeys, std::vector<std::string>{"licence-key"});
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_TRUE(service.IsBillingSupported());
    service.Resume();
    service.RefreshReceipt();
    EXPECT_EQ(Billing().resumes, 1);
    EXPECT_EQ(Billing().refreshes, 1);
}

TEST_F(BillingServiceTest, TwoPurchasesRunOneAfterTheOther) {
    Initialize();
    Purchase("first")->Execute();
    Purchase("second")->Execute();
    EXPECT_TRUE(events->empty());
    runtime.Step();
    EXPECT_EQ(*events, EventLog{"context pre-purchase first"});
    // Further steps change nothing while the first purchase waits for the game server's answer.
    runtime.Step(3);
    EXPECT_EQ(events->size(), 1u);
    PlatformCancelsCurrent();
    EXPECT_EQ(events->back(), "context failure Cancelled(first): no");
    // The cancellation frees the place but does not start the next purchase itself; that takes
    // another step.
    runtime.Step();
    EXPECT_EQ(events->back(), "context pre-purchase second");
}

// The purchase stays open throughout, so the queries show the two kinds do not block each other.
// q1 starts and holds back q2 and q3 until its products arrive; the step after that starts q2
// alone.
TEST_F(BillingServiceTest, AQueryRunsBesideAPurchaseAndAHeadThatCannotStartBlocksTheRest) {
    Initialize();
    Purchase("jewel")->Execute();
    runtime.Step();
    for (const char* name : {"q1", "q2", "q3"}) NamedQuery(name)->Execute();
    runtime.Step();
    EXPECT_EQ(*events, (EventLog{"context pre-purchase jewel", "q1 starts"}));
    EXPECT_NE(Billing().CurrentPurchaseContext(), nullptr);
    runtime.Step(2);
    EXPECT_EQ(events->size(), 2u);
    Billing().AnswerProducts({});
    runtime.Step();
    EXPECT_EQ(*events, (EventLog{"context pre-purchase jewel", "q1 starts", "q1 ends", "q2 starts"}));
    EXPECT_EQ(Billing().CurrentPurchaseContext()->GetProduct()->Id(), "jewel");
}

TEST_F(BillingServiceTest, ASecondInitializeWhileSupportedKeepsTheFirstDelegates) {
    BillingService& service = Initialize();
    service.Initialize(nullptr, nullptr, nullptr, [this](const PurchaseError&) { events->push_back("second defaults"); },
                       nullptr, "other-key");
    EXPECT_TRUE(Logged("Already initialized"));
    EXPECT_EQ(made.size(), 1u);
    // Leaves out the context's own failure delegate, so the failure falls to the defaults and
    // shows which set the service kept.
    Purchase("jewel", AllRoles & ~sdk_billing_test::FailureRole)->Execute();
    runtime.Step();
    PlatformCancelsCurrent();
    EXPECT_EQ(events->back(), "default failure Cancelled(jewel): no");
}

// One step starts q1 and fails the first purchase, leaving the second queued; q2 joins it before
// the new Initialize. Had either survived the change of back-end, the three later steps would add
// events beyond the two already noted.
TEST_F(BillingServiceTest, ASecondInitializeWhileUnsupportedReplacesTheBackEndAndDropsTheWaitingContexts) {
    supportedWhenMade = false;
    BillingService& service = Initialize();
    NamedQuery("q1")->Execute();
    Purchase("first")->Execute();
    Purchase("second")->Execute();
    runtime.Step();
    EXPECT_EQ(*events, (EventLog{"q1 starts", "context failure BillingNotSupported(first): store closed"}));
    // Read by the factory when it makes a back-end, so it affects the next one and not the one in
    // use.
    supportedWhenMade = true;
    NamedQuery("q2")->Execute();
    Initialize();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made.front()->disposals, 1);
    EXPECT_EQ(service.Billing(), made.back());
    EXPECT_TRUE(service.IsBillingSupported());
    runtime.Step(3);
    EXPECT_EQ(events->size(), 2u);
    EXPECT_EQ(made.back()->CurrentPurchaseContext(), nullptr);
    EXPECT_EQ(made.back()->CurrentQueryContext(), nullptr);
}

TEST_F(BillingServiceTest, NullContextsAreRefused) {
    BillingService& service = Initialize();
    service.Query(nullptr);
    service.Purchase(nullptr);
    runtime.Step();
    EXPECT_TRUE(events->empty());
    EXPECT_TRUE(Logged("Query: no context was given."));
    EXPECT_TRUE(Logged("Purchase: no context was given."));
}

// The context without a product uses up the first step's purchase turn, so jewel waits for the
// second step. q1 still starts in the first step although it was queued after jewel.
TEST_F(BillingServiceTest, APurchaseWithoutProductIsLoggedAndTheQueueGoesOn) {
    BillingService& service = Initialize();
    service.Purchase(std::make_shared<PurchaseContext>(std::nullopt));
    Purchase("jewel")->Execute();
    NamedQuery("q1")->Execute();
    runtime.Step();
    EXPECT_TRUE(Logged("Execute context failed: Expected product was not null"));
    EXPECT_EQ(Billing().CurrentPurchaseContext(), nullptr);
    EXPECT_EQ(*events, EventLog{"q1 starts"});
    runtime.Step();
    EXPECT_EQ(events->back(), "context pre-purchase jewel");
}

TEST_F(BillingServiceTest, OnlyTheEndOfAPauseReachesTheBackEnd) {
    Initialize();
    runtime.runtime.NotifyApplicationPause(true);
    EXPECT_EQ(Billing().afterPlatformPurchases, 0);
    runtime.runtime.NotifyApplicationPause(false);
    EXPECT_EQ(Billing().afterPlatformPurchases, 1);
}

TEST_F(BillingServiceTest, DestroyingTheObjectDisposesTheBackEndAndLeavesAFreshService) {
    BillingService& first = Initialize();
    runtime.runtime.DestroyImmediate(first.GetObject());
    // The fixture's list shares ownership of the back-end, so its counters can be read after the
    // service has gone.
    EXPECT_EQ(Billing().disposals, 1);
    BillingService& second = BillingService::Instance();
    EXPECT_FALSE(second.IsInitialized());
    EXPECT_FALSE(second.IsBillingSupported());
}

TEST_F(BillingServiceTest, WithoutAFactoryBillingIsUnavailable) {
    BillingService::SetBillingFactory(nullptr);
    BillingService& service = Initialize();
    EXPECT_NE(dynamic_cast<BillingUnavailable*>(service.Billing().get()), nullptr);
    EXPECT_FALSE(service.IsBillingSupported());
    Purchase("jewel")->Execute();
    service.Query(std::make_shared<QueryContext>(
        [](Tessera::Billing::StartQueryAction start, Tessera::Billing::FailQueryAction) { start(std::nullopt); },
        nullptr, [this](const QueryError& error) { events->push_back("query failure " + error.ToString()); }));
    runtime.Step();
    // The query's failure comes first although the purchase was queued first: within a step,
    // queries are served before purchases.
    EXPECT_EQ(*events, (EventLog{"query failure FailedOnPlatformRequest: No store is available.",
                                 "context failure BillingNotSupported(jewel): No store is available."}));
}

TEST_F(BillingServiceTest, AFactoryThatFailsLeavesBillingUnavailable) {
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not convert to the factory's type.
    BillingService::SetBillingFactory(
        [](Tessera::Billing::DefaultDelegates, const std::string&) -> std::shared_ptr<Tessera::Billing::AbstractBilling> {
            throw std::runtime_error("no plug-in");
        });
    BillingService& service = Initialize();
    // The exception does not leave Initialize: its text ends up in the log, and the service
    // carries on with the unavailable back-end.
    EXPECT_TRUE(Logged("The store back-end could not be made: no plug-in"));
    EXPECT_NE(dynamic_cast<BillingUnavailable*>(service.Billing().get()), nullptr);
}

}  // namespace
