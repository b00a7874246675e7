/*
 * Drives purchases and product queries through the billing back-end and compares what happened, in
 * order, with an expected event log. Delegates and the scripted platform write to that one log, so
 * order is checked as well as content. A purchase road is a list of steps played one a frame; a
 * query road is a callback that answers once the query has started. The remaining tests cover the
 * refresh limit, absent delegates, disposal and answers posted from another thread. An answer
 * given on the main thread takes effect at once, while a posted one waits for the next runtime
 * step.
 */
#include "sdk/billing/AbstractBilling.h"

#include "BillingFixture.h"
#include "ScriptedBilling.h"
#include "sdk/billing/BillingService.h"
#include "sdk/billing/Config.h"
#include "sdk/billing/PurchaseContext.h"
#include "sdk/billing/PurchasedProduct.h"
#include "sdk/billing/QueryContext.h"
#include "sdk/billing/QueryError.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using sdk_billing_test::AllRoles;
using sdk_billing_test::BillingService;
using sdk_billing_test::BillingFixture;
using sdk_billing_test::EventLog;
using sdk_billing_test::FailureRole;
using sdk_billing_test::PrePurchaseRole;
using sdk_billing_test::PurchasedRequestRole;
using sdk_billing_test::RefreshRole;
using sdk_billing_test::SuccessRole;
using Tessera::Billing::Product;
using Tessera::Billing::PurchaseError;
using Tessera::Billing::PurchasedProduct;
using Tessera::Billing::PurchasedResponseKind;
using Tessera::Billing::QueryContext;
using Tessera::Billing::QueryError;

// The steps of a road: the game server's answers and the platform's reports, one a frame.
using RoadStep = std::function<void(BillingFixture&)>;

// The helpers from here on return a step instead of acting, because the tables are built before a
// fixture exists; the fixture is handed in when the step is played.
RoadStep ServerRegisters() {
    return [](BillingFixture& f) { f.game.Register("payload-7"); };
}
RoadStep ServerRefusesPrePurchase() {
    return [](BillingFixture& f) { f.game.RefusePrePurchase(); };
}
// Makes a new product object each time, unlike PlatformReportsAgain, which hands over the one the
// game already holds and so carries its refresh count along. The id is captured by value because
// the step outlives this call.
RoadStep PlatformCompletes(const std::string& id) {
    return [id](BillingFixture& f) { f.Billing().CompletePurchase(std::make_shared<PurchasedProduct>(id)); };
}
/// The platform reports the same purchased product again, as after a receipt refresh.
RoadStep PlatformReportsAgain() {
    return [](BillingFixture& f) { f.Billing().CompletePurchase(f.game.purchased); };
}
RoadStep PlatformCancels() {
    return [](BillingFixture& f) { f.Billing().FailPurchase(PurchaseError::Cancelled("jewel", "closed the sheet")); };
}
RoadStep ServerCredits() {
    return [](BillingFixture& f) { f.game.Credit(); };
}
RoadStep ServerRefuses(PurchasedResponseKind kind) {
    return [kind](BillingFixture& f) { f.game.Refuse(kind); };
}
RoadStep PlayerAcceptsRefresh() {
    return [](BillingFixture& f) { f.game.AcceptRefresh(); };
}
RoadStep PlayerDeclinesRefresh() {
    return [](BillingFixture& f) { f.game.DeclineRefresh(); };
}
RoadStep PlatformFinished(const std::string& id) {
    return [id](BillingFixture& f) { f.Billing().Finished(id); };
}
RoadStep PlatformFinishFails() {
    return [](BillingFixture& f) {
        f.Billing().FailPurchase(PurchaseError::FailedOnPlatformFinishPurchase("jewel", "consume failed"));
    };
}
// Answers the latest re-query through the completion recorded with it, using a product of the id
// that was asked for. At least one re-query must have been recorded, or back() has nothing to
// return.
RoadStep ReQueryFinds() {
    return [](BillingFixture& f) {
        const auto& reQuery = f.Billing().reQueries.back();
        reQuery.complete(sdk_billing_test::YenProduct(reQuery.productId));
    };
}
RoadStep ReQueryFails() {
    return [](BillingFixture& f) {
        f.Billing().FailPurchase(PurchaseError::FailedOnReQuery(f.Billing().reQueries.back().productId, "not in the store"));
    };
}

// Puts the two steps that lead to a completed platform purchase ahead of the given ones. Step
// numbers in a failure message count them too: the first step of then is step 2.
std::vector<RoadStep> BoughtWithPayload(std::vector<RoadStep> then) {
    std::vector<RoadStep> steps{ServerRegisters(), PlatformCompletes("jewel")};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

const std::string Pre = "context pre-purchase jewel";
const std::string Buys = "platform buys jewel with payload-7";
const std::string Registers = "context purchased request jewel";
const std::string Refused = "platform keeps refused jewel";
const std::string RefreshFailed = "context failure IsFailedOnRefreshReceipt(jewel): refresh receipt failed.";

struct PurchaseRoad {
    const char* what;
    friend void PrintTo(const PurchaseRoad& c, std::ostream* os) { *os << c.what; }
    // Delegates set on the purchase's own context. A role missing here falls back to the default
    // one: without FailureRole the cancel is logged as "default failure" instead of "context
    // failure".
    unsigned contextRoles;
    // Default delegates, given to Initialize. They also serve products other than the one bought:
    // the context buys jewel, so a report of other is logged as "default purchased request other"
    // although the context has that delegate. Failures differ, since one that names other still
    // reaches the context.
    unsigned defaultRoles;
    bool supported;
    // Empty for a purchase that ends within the first frame.
    std::vector<RoadStep> steps;
    EventLog expected;
};

class PurchaseRoads : public BillingFixture, public testing::WithParamInterface<PurchaseRoad> {};

TEST_P(PurchaseRoads, EndInExactlyOneSuccessOrFailure) {
    const PurchaseRoad& road = GetParam();
    supportedWhenMade = road.supported;
    Initialize(road.defaultRoles);
    const auto context = Purchase("jewel", road.contextRoles);
    context->Execute();
    // Runs the start of the purchase. Roads without steps, such as the unsupported store, must
    // have ended by now.
    runtime.Step();
    for (std::size_t i = 0; i < road.steps.size(); ++i) {
        // CanExecute stays false while a purchase is under way, so this catches a road that ends
        // early, whose remaining steps would have no purchase to act on.
        ASSERT_FALSE(Billing().CanExecute(*context)) << "the purchase ended before step " << i;
        road.steps[i](*this);
        runtime.Step();
    }
    EXPECT_EQ(*events, road.expected);
    EXPECT_EQ(Endings(), 1u);
    // Once ended, the purchase no longer blocks the next one.
    EXPECT_TRUE(Billing().CanExecute(*context));
}

// The longest road shows the refresh limit. The first three ReceiptOutOfDate answers are met with
// offers 0, 1 and 2; on acceptance the platform refreshes the receipt, reports the product again
// and the purchased request is repeated. The fourth such answer brings no offer: the purchase is
// refused and fails. That makes 12 steps, 2 from BoughtWithPayload and 10 of its own. A declined
// offer fails at once with a different text. An absent success delegate is itself a failure, sent
// to the default failure delegate after the platform has finished the product.
INSTANTIATE_TEST_SUITE_P(
    AbstractBilling, PurchaseRoads,
    testing::Values(
        PurchaseRoad{"billing unsupported", AllRoles, AllRoles, false, {},
                     {"context failure BillingNotSupported(jewel): store closed"}},
        PurchaseRoad{"no pre-purchase delegate", AllRoles & ~PrePurchaseRole, AllRoles & ~PrePurchaseRole, true, {},
                     {"context failure InvalidOperation(jewel): PrePurchaseRequestDelegate was not set."}},
        PurchaseRoad{"custom pre-purchase", AllRoles, AllRoles, true,
                     BoughtWithPayload({ServerCredits(), PlatformFinished("jewel")}),
                     {Pre, Buys, Registers, "platform finishes jewel", "context success jewel"}},
        PurchaseRoad{"default pre-purchase", AllRoles & ~PrePurchaseRole, AllRoles, true,
                     BoughtWithPayload({ServerCredits(), PlatformFinished("jewel")}),
                     {"default pre-purchase jewel", Buys, Registers, "platform finishes jewel", "context success jewel"}},
        PurchaseRoad{"pre-purchase failure", AllRoles, AllRoles, true, {ServerRefusesPrePurchase()},
                     {Pre, "context failure FailedOnPrePurchase(jewel): server refused"}},
        PurchaseRoad{"platform cancel", AllRoles, AllRoles, true, {ServerRegisters(), PlatformCancels()},
                     {Pre, Buys, "context failure Cancelled(jewel): closed the sheet"}},
        PurchaseRoad{"no failure delegate of its own", AllRoles & ~FailureRole, AllRoles, true,
                     {ServerRegisters(), PlatformCancels()},
                     {Pre, Buys, "default failure Cancelled(jewel): closed the sheet"}},
        PurchaseRoad{"purchased request of another id goes the default way", AllRoles, AllRoles, true,
                     {ServerRegisters(), PlatformCompletes("other"), ServerRefuses(PurchasedResponseKind::InvalidProductId)},
                     {Pre, Buys, "default purchased request other", "platform keeps refused other",
                      "context failure FailedOnPurchasedRequest(other): refused"}},
        PurchaseRoad{"no purchased-request delegate leaves the purchase unfinished",
                     AllRoles & ~PurchasedRequestRole, AllRoles & ~PurchasedRequestRole, true, BoughtWithPayload({}),
                     {Pre, Buys, Refused, "context failure InvalidOperation(jewel): PurchasedRequestDelegate was not set."}},
        PurchaseRoad{"invalid receipt", AllRoles, AllRoles, true,
                     BoughtWithPayload({ServerRefuses(PurchasedResponseKind::InvalidReceipt)}),
                     {Pre, Buys, Registers, Refused, "context failure FailedOnPurchasedRequest(jewel): refused"}},
        PurchaseRoad{"receipt out of date three times is refreshed, the fourth fails", AllRoles, AllRoles, true,
                     BoughtWithPayload({ServerRefuses(PurchasedResponseKind::ReceiptOutOfDate), PlayerAcceptsRefresh(),
                                        PlatformReportsAgain(), ServerRefuses(PurchasedResponseKind::ReceiptOutOfDate),
                                        PlayerAcceptsRefresh(), PlatformReportsAgain(),
                                        ServerRefuses(PurchasedResponseKind::ReceiptOutOfDate), PlayerAcceptsRefresh(),
                                        PlatformReportsAgain(), ServerRefuses(PurchasedResponseKind::ReceiptOutOfDate)}),
                     {Pre, Buys, Registers, "context refresh jewel offer 0", "platform refreshes the receipt", Registers,
                      "context refresh jewel offer 1", "platform refreshes the receipt", Registers,
                      "context refresh jewel offer 2", "platform refreshes the receipt", Registers, Refused,
                      RefreshFailed}},
        PurchaseRoad{"receipt out of date without any refresh delegate", AllRoles & ~RefreshRole,
                     AllRoles & ~RefreshRole, true,
                     BoughtWithPayload({ServerRefuses(PurchasedResponseKind::ReceiptOutOfDate)}),
                     {Pre, Buys, Registers, Refused, RefreshFailed}},
        PurchaseRoad{"a context without refresh offers the default one", AllRoles & ~RefreshRole, AllRoles, true,
                     BoughtWithPayload({ServerRefuses(PurchasedResponseKind::ReceiptOutOfDate), PlayerDeclinesRefresh()}),
                     {Pre, Buys, Registers, "default refresh jewel offer 0", Refused,
                      "context failure IsFailedOnRefreshReceipt(jewel): refresh receipt cenceled."}},
        PurchaseRoad{"declined refresh", AllRoles, AllRoles, true,
                     BoughtWithPayload({ServerRefuses(PurchasedResponseKind::ReceiptOutOfDate), PlayerDeclinesRefresh()}),
                     {Pre, Buys, Registers, "context refresh jewel offer 0", Refused,
                      "context failure IsFailedOnRefreshReceipt(jewel): refresh receipt cenceled."}},
        PurchaseRoad{"default success", AllRoles & ~SuccessRole, AllRoles, true,
                     BoughtWithPayload({ServerCredits(), PlatformFinished("jewel")}),
                     {Pre, Buys, Registers, "platform finishes jewel", "default success jewel"}},
        PurchaseRoad{"success for another id is re-queried and ends the context", AllRoles, AllRoles, true,
                     BoughtWithPayload({ServerCredits(), PlatformFinished("other"), ReQueryFinds()}),
                     {Pre, Buys, Registers, "platform finishes jewel", "platform re-queries other", "default success other"}},
        PurchaseRoad{"failed re-query", AllRoles, AllRoles, true,
                     BoughtWithPayload({ServerCredits(), PlatformFinished("other"), ReQueryFails()}),
                     {Pre, Buys, Registers, "platform finishes jewel", "platform re-queries other",
                      "context failure FailedOnRequery(other): not in the store"}},
        PurchaseRoad{"finishing fails at the platform", AllRoles, AllRoles, true,
                     BoughtWithPayload({ServerCredits(), PlatformFinishFails()}),
                     {Pre, Buys, Registers, "platform finishes jewel",
                      "context failure FailedOnPlatformConsume(jewel): consume failed"}},
        PurchaseRoad{"no success delegate at all reaches the default failure", AllRoles & ~SuccessRole,
                     AllRoles & ~SuccessRole, true, BoughtWithPayload({ServerCredits(), PlatformFinished("jewel")}),
                     {Pre, Buys, Registers, "platform finishes jewel",
                      "default failure InvalidOperation(jewel): SuccessPurchaseDelegate was not set."}}),
    testing_support::NameFromWhat());

using BillingPurchaseMachine = BillingFixture;

// With a limit of 1 the first ReceiptOutOfDate still gets offer 0 and the second ends the
// purchase, so the product's count stays at 1.
TEST_F(BillingPurchaseMachine, TheRefreshLimitIsTheConfiguredCount) {
    Tessera::Billing::Config::SetMaxRetryRefreshReceiptCount(1);
    Initialize();
    Purchase("jewel")->Execute();
    runtime.Step();
    // Played without a frame between the steps: on the main thread each answer carries the
    // purchase on within its own call.
    for (const auto& step : BoughtWithPayload({ServerRefuses(PurchasedResponseKind::ReceiptOutOfDate),
                                               PlayerAcceptsRefresh(), PlatformReportsAgain(),
                                               ServerRefuses(PurchasedResponseKind::ReceiptOutOfDate)}))
        step(*this);
    EXPECT_EQ(*events, (EventLog{Pre, Buys, Registers, "context refresh jewel offer 0", "platform refreshes the receipt",
                                 Registers, Refused, RefreshFailed}));
    EXPECT_EQ(game.purchased->RetryRefreshReceiptCount(), 1);
}

// The failure has nowhere to go, so it is written to the log with its full text. The purchase must
// still be cleared, or it would block later ones.
TEST_F(BillingPurchaseMachine, AFailureWithoutAnyFailureDelegateIsDroppedWithAWarning) {
    Initialize(AllRoles & ~FailureRole);
    Purchase("jewel", AllRoles & ~FailureRole)->Execute();
    runtime.Step();
    ServerRefusesPrePurchase()(*this);
    EXPECT_EQ(*events, EventLog{Pre});
    EXPECT_TRUE(Logged("FailurePurchaseDelegate was not set. Error:\nFailedOnPrePurchase(jewel): server refused"));
    EXPECT_EQ(Billing().CurrentPurchaseContext(), nullptr);
}

// The purchase is still waiting for the pre-purchase answer, so there is no refresh to cancel; the
// call must leave that purchase standing.
TEST_F(BillingPurchaseMachine, CancellingARefreshWithNonePendingOnlyLogs) {
    BillingService& service = Initialize();
    Purchase("jewel")->Execute();
    runtime.Step();
    service.CaneclRefresh();
    EXPECT_EQ(*events, EventLog{Pre});
    EXPECT_TRUE(Logged("CancelRefreshReceipt: no receipt refresh is pending."));
    EXPECT_NE(Billing().CurrentPurchaseContext(), nullptr);
}

TEST_F(BillingPurchaseMachine, ActionsHandedOutAfterDisposalAreDropped) {
    Initialize();
    Purchase("jewel")->Execute();
    runtime.Step();
    // Destroying the service's object disposes the back-end, once. The fixture still holds the
    // back-end itself, which is why Billing() can be asked afterwards and why the late answer
    // finds it disposed rather than gone.
    runtime.runtime.DestroyImmediate(BillingService::Instance().GetObject());
    EXPECT_EQ(Billing().disposals, 1);
    ServerRegisters()(*this);
    EXPECT_EQ(*events, EventLog{Pre});
    EXPECT_TRUE(Logged("The store back-end was disposed: a store step was dropped."));
}

TEST_F(BillingPurchaseMachine, ActionsOfABackEndThatIsGoneAreDropped) {
    Initialize();
    Purchase("jewel")->Execute();
    runtime.Step();
    runtime.runtime.DestroyImmediate(BillingService::Instance().GetObject());
    // Drops the fixture's hold on the back-end, so the action the game kept now finds no object at
    // all. The action therefore must not keep the back-end alive, and its message differs from the
    // disposed case.
    made.clear();
    ServerRegisters()(*this);
    EXPECT_EQ(*events, EventLog{Pre});
    EXPECT_TRUE(Logged("The store back-end is gone: a store step was dropped."));
}

// ---- Queries

struct QueryRoad {
    const char* what;
    friend void PrintTo(const QueryRoad& c, std::ostream* os) { *os << c.what; }
    bool request;
    bool success;
    bool failure;
    /// What the game's query request and then the platform do with the ids "a" and "b".
    std::function<void(BillingFixture&, const Tessera::Billing::StartQueryAction&,
                       const Tessera::Billing::FailQueryAction&)>
        play;
    // One entry per query the platform received. An empty outer list means it was never asked,
    // while an entry of nullopt means it was asked without ids.
    std::vector<std::optional<std::vector<std::string>>> platformQueries;
    EventLog expected;
    // Text looked for in the log, or null when no warning is looked for.
    const char* warning;
};

class QueryRoads : public BillingFixture, public testing::WithParamInterface<QueryRoad> {};

TEST_P(QueryRoads, EndInTheirDelegatesOrAWarning) {
    const QueryRoad& road = GetParam();
    BillingService& service = Initialize();
    // Kept outside the handler because the road answers after the handler has returned. Both stay
    // empty when no query request is set, and such roads have a null play.
    Tessera::Billing::StartQueryAction startQuery;
    Tessera::Billing::FailQueryAction failQuery;
    // Each setter returns a context that is copied back into query, so the handlers add up. They
    // capture locals by reference, so the context must not be run after this test body ends.
    QueryContext query;
    if (road.request)
        query = *query.OnQueryRequest([&](Tessera::Billing::StartQueryAction start, Tessera::Billing::FailQueryAction fail) {
            events->push_back("query request");
            startQuery = std::move(start);
            failQuery = std::move(fail);
        });
    if (road.success)
        query = *query.OnSuccess([&](const std::vector<Product>& products) {
            std::string ids;
            // Each id gets a leading blank: products a and b give "query success a b", and an
            // empty answer gives plain "query success".
            for (const Product& product : products) ids += " " + product.Id();
            events->push_back("query success" + ids);
        });
    if (road.failure)
        query = *query.OnFailure([&](const QueryError& error) { events->push_back("query failure " + error.ToString()); });
    service.Query(std::make_shared<QueryContext>(query));
    // The first frame lets the query request run, which fills the two actions that play then
    // calls; the second gives the answer a frame to arrive.
    runtime.Step();
    if (road.play) road.play(*this, startQuery, failQuery);
    runtime.Step();
    EXPECT_EQ(Billing().queries, road.platformQueries);
    EXPECT_EQ(*events, road.expected);
    if (road.warning) {
        EXPECT_TRUE(Logged(road.warning)) << road.warning;
    }
    EXPECT_TRUE(Billing().CanExecute(query));
}

void AnswerTwoProducts(BillingFixture& f, const Tessera::Billing::StartQueryAction& start,
                       const Tessera::Billing::FailQueryAction&) {
    start(std::vector<std::string>{"a", "b"});
    f.Billing().AnswerProducts({sdk_billing_test::YenProduct("a"), sdk_billing_test::YenProduct("b")});
}

// A query without a request delegate fails before the platform is asked, hence its empty list of
// platform queries; so does one whose request reports failure. With no failure delegate either,
// the same InvalidOperation text goes into the warning instead of an event. The two cases that
// share AnswerTwoProducts ask the platform for the same ids and differ in the ending alone.
INSTANTIATE_TEST_SUITE_P(
    AbstractBilling, QueryRoads,
    testing::Values(
        QueryRoad{"no query request", false, true, true, nullptr, {},
                  {"query failure InvalidOperation: QueryRequestDelegate was not set."}, nullptr},
        QueryRoad{"products found", true, true, true, AnswerTwoProducts, {std::vector<std::string>{"a", "b"}},
                  {"query request", "query success a b"}, nullptr},
        QueryRoad{"no ids stand for none",
                  true, true, true,
                  [](BillingFixture& f, const Tessera::Billing::StartQueryAction& start,
                     const Tessera::Billing::FailQueryAction&) {
                      start(std::nullopt);
                      f.Billing().AnswerProducts({});
                  },
                  {std::nullopt}, {"query request", "query success"}, nullptr},
        QueryRoad{"the request fails",
                  true, true, true,
                  [](BillingFixture&, const Tessera::Billing::StartQueryAction&,
                     const Tessera::Billing::FailQueryAction& fail) {
                      fail(QueryError::FailedOnQueryRequest("no session"));
                  },
                  {}, {"query request", "query failure FailedOnQueryRequest: no session"}, nullptr},
        QueryRoad{"the platform fails",
                  true, true, true,
                  [](BillingFixture& f, const Tessera::Billing::StartQueryAction& start,
                     const Tessera::Billing::FailQueryAction&) {
                      start(std::vector<std::string>{"a"});
                      f.Billing().FailQuery(QueryError::StillPurchasing({"a"}));
                  },
                  {std::vector<std::string>{"a"}},
                  {"query request", "query failure StillPurchasing: ProductIds: a"},
                  nullptr},
        QueryRoad{"no success delegate", true, false, true, AnswerTwoProducts, {std::vector<std::string>{"a", "b"}},
                  {"query request"}, "SuccessQueryDelegate was not set."},
        QueryRoad{"no failure delegate", false, true, false, nullptr, {}, {},
                  "FailureQueryDelegate was not set. Error:\nInvalidOperation: QueryRequestDelegate was not set."}),
    testing_support::NameFromWhat());

// ---- Threads

TEST_F(BillingPurchaseMachine, AnswersPostedFromAnotherThreadReachTheHandlersOnTheMainThreadInPostingOrder) {
    // Three answers are posted from one other thread while a query and a purchase are both
    // waiting. They must stay queued until the main thread takes its next frame, then arrive in
    // the order of posting.
    Initialize();
    std::thread::id queryThread;
    QueryContext query([](Tessera::Billing::StartQueryAction start, Tessera::Billing::FailQueryAction) { start({}); },
                       [&](const std::vector<Product>& products) {
                           events->push_back("query success " + products.at(0).Id());
                           queryThread = std::this_thread::get_id();
                       },
                       nullptr);
    query.Execute();
    Purchase("jewel")->Execute();
    runtime.Step();
    ServerRegisters()(*this);
    // Taken on the main thread and copied into the lambda, so the other thread does not touch the
    // fixture.
    const auto handle = Billing().GetHandle();
    std::thread platform([handle] {
        // Reported for another id, so it goes to the default delegate and leaves the purchase of
        // jewel open for the cancel that follows.
        sdk_billing_test::ScriptedBilling::PostCompletePurchase(handle, std::make_shared<PurchasedProduct>("other"));
        sdk_billing_test::ScriptedBilling::PostProducts(handle, {sdk_billing_test::YenProduct("a")});
        sdk_billing_test::ScriptedBilling::PostFailPurchase(handle, PurchaseError::Cancelled("jewel", "closed the sheet"));
    });
    // After the join all three posts are made, yet the log is unchanged: posting runs no handler.
    // One frame then delivers them all.
    platform.join();
    EXPECT_EQ(*events, (EventLog{Pre, Buys}));
    runtime.Step();
    EXPECT_EQ(*events, (EventLog{Pre, Buys, "default purchased request other", "query success a",
                                 "context failure Cancelled(jewel): closed the sheet"}));
    EXPECT_EQ(queryThread, std::this_thread::get_id());
    for (const auto& thread : game.Threads()) EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(BillingPurchaseMachine, AnswersPostedToADisposedBackEndAreDropped) {
    Initialize();
    Purchase("jewel")->Execute();
    runtime.Step();
    ServerRegisters()(*this);
    const auto handle = Billing().GetHandle();
    std::thread platform([handle] {
        sdk_billing_test::ScriptedBilling::PostFailPurchase(handle, PurchaseError::Cancelled("jewel", "closed the sheet"));
    });
    platform.join();
    // Disposed after the post but before the frame that would deliver it, so the check has to take
    // place on delivery and not just on posting.
    Billing().Dispose();
    runtime.Step();
    EXPECT_EQ(*events, (EventLog{Pre, Buys}));
}

TEST_F(BillingPurchaseMachine, AResultPostedWithoutADispatcherIsLoggedAndDropped) {
    Initialize();
    Purchase("jewel")->Execute();
    runtime.Step();
    // Takes the dispatcher away after the purchase has begun. A thread other than the main one
    // cannot create a new one, so the post fails, and the reason is logged with the dropped
    // result.
    Tessera::MainThreadDispatcher::Reset();
    const auto handle = Billing().GetHandle();
    std::thread platform([handle] {
        sdk_billing_test::ScriptedBilling::PostFailPurchase(handle, PurchaseError::Cancelled("jewel", "closed the sheet"));
    });
    platform.join();
    runtime.Step();
    EXPECT_EQ(*events, EventLog{Pre});
    EXPECT_TRUE(Logged(std::string("A store result could not be posted to the main thread: ") +
                       Tessera::MainThreadDispatcher::CreateOffMainThreadMessage));
}

}  // namespace
