/*
 * Checks the iOS back-end in two ways: as the platform factory makes it, where the steps that need
 * the store fail, and through a subclass that answers in the store's place. The service runs
 * queries and purchases from a queue, so a test hands one in, steps the runtime and then plays the
 * game server through the fixture's delegates. The factory has to be chosen before Initialize,
 * which calls it. Both factories used here bypass the scripted back-ends and leave the fixture's
 * made list empty, so the fixture's own Billing() must not be called in these tests.
 */
#include "sdk/billing/BillingIos.h"

#include "BillingFixture.h"
#include "sdk/billing/BillingPlatform.h"
#include "sdk/billing/BillingService.h"
#include "sdk/billing/PrePurchaseProduct.h"
#include "sdk/billing/PurchasedProduct.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using sdk_billing_test::BillingFixture;
using sdk_billing_test::BillingService;
using sdk_billing_test::EventLog;
using Tessera::Billing::BillingIos;
using Tessera::Billing::DefaultDelegates;
using Tessera::Billing::PrePurchaseProduct;
using Tessera::Billing::PurchasedProduct;
using Tessera::Billing::PurchasedResponseKind;

/// The iOS back-end over a fake of the iOS store: queries are recorded, and a purchase completes at
/// once with the next receipt of the list.
class FakeStoreKitBilling final : public BillingIos {
public:
    using BillingIos::BillingIos;

    std::vector<std::optional<std::vector<std::string>>> queries;
    std::vector<std::string> receipts;

protected:
    // Records the ids and reports an empty product list within the same call, so the query has
    // ended by the time the step returns.
    void QueryProductsCore(std::optional<std::vector<std::string>> productIds) override {
        queries.push_back(std::move(productIds));
        HandleSuccessQuery({});
    }
    // Takes receipts from the front, one per purchase: with two in the list, the first purchase
    // gets the first and the next purchase the second. The receipt is copied before the erase
    // because front() refers into the vector.
    void PurchaseCore(PrePurchaseProduct product) override {
        const std::string receipt = receipts.empty() ? std::string() : receipts.front();
        if (!receipts.empty()) receipts.erase(receipts.begin());
        HandlePurchasedRequest(std::make_shared<PurchasedProduct>(product.Id(), "1000", receipt, 1700000000));
    }
};

struct BillingIosTest : BillingFixture {
    void UseTheIosPlatform() {
        BillingService::SetBillingFactory(
            Tessera::Billing::PlatformBillingFactory(Tessera::Billing::BillingPlatform::IPhonePlayer));
    }
    FakeStoreKitBilling& UseTheFakeStore() {
        BillingService::SetBillingFactory([this](DefaultDelegates defaults, const std::string&) {
            fake = std::make_shared<FakeStoreKitBilling>(std::move(defaults));
            return fake;
        });
        // Runs the factory above, which fills fake; before this the pointer is null and could not
        // be dereferenced.
        Initialize();
        return *fake;
    }
    /// A purchase of "jewel" that the game server refuses with the kind.
    void BuyRefused(PurchasedResponseKind kind) {
        BillingService::Instance().Purchase(Purchase("jewel"));
        // Starts the queued purchase, which calls the pre-purchase delegate and so stores the
        // actions Register needs.
        runtime.Step();
        // The fake store completes the purchase inside this call, so the purchased-request actions
        // are already there for Refuse, with no further step.
        game.Register("payload-7");
        game.Refuse(kind);
    }

    std::shared_ptr<FakeStoreKitBilling> fake;
};

TEST_F(BillingIosTest, BillingIsAlwaysSupported) {
    UseTheIosPlatform();
    BillingService& service = Initialize();
    ASSERT_TRUE(dynamic_cast<BillingIos*>(service.Billing().get()));
    EXPECT_TRUE(service.IsBillingSupported());
    EXPECT_EQ(service.Billing()->IsBillingSupported().Item2(), "");
}

TEST_F(BillingIosTest, ResumeQueuesAQueryWithNoIdsThroughTheService) {
    FakeStoreKitBilling& store = UseTheFakeStore();
    BillingService::Instance().Resume();
    EXPECT_TRUE(store.queries.empty()) << "it waits for the service's queue";
    runtime.Step();
    ASSERT_EQ(store.queries.size(), 1u);
    EXPECT_FALSE(store.queries[0].has_value());
    EXPECT_TRUE(Logged("no pending products"));
}

// The purchase still reaches the pre-purchase delegate and fails only when Register starts its
// platform part. Resuming leaves a log line but no event, which is why three events are expected.
TEST_F(BillingIosTest, TheStepsThatWouldReachTheStoreFailAtOnce) {
    UseTheIosPlatform();
    BillingService& service = Initialize();
    service.Resume();
    runtime.Step();
    EXPECT_TRUE(Logged("resumed."));
    service.Query(Query(std::vector<std::string>{"jewel"}));
    runtime.Step();
    service.Purchase(Purchase("jewel"));
    runtime.Step();
    game.Register("payload-7");
    EXPECT_EQ(*events, (EventLog{"query failure FailedOnPlatformRequest: The iOS store is not reachable from this build.",
                                 "context pre-purchase jewel",
                                 "context failure FailedOnPlatformPurchase(jewel): The iOS store is not reachable from "
                                 "this build."}));
}

struct ReceiptCase {
    const char* what;
    // A friend function is not a data member, so the struct stays an aggregate and its
    // initialisers run what, receipts, kept.
    friend void PrintTo(const ReceiptCase& c, std::ostream* os) { *os << c.what; }
    std::vector<std::string> receipts;
    std::size_t kept;
};

class BillingIosRefusals : public BillingIosTest, public testing::WithParamInterface<ReceiptCase> {};

// Product id and transaction id are the same in each round, so the receipt alone tells the refused
// purchases apart: one receipt given twice keeps 1, two different ones keep 2.
TEST_P(BillingIosRefusals, KeepOneRefusedPurchasePerReceipt) {
    FakeStoreKitBilling& store = UseTheFakeStore();
    store.receipts = GetParam().receipts;
    for (std::size_t i = 0; i < GetParam().receipts.size(); ++i) BuyRefused(PurchasedResponseKind::InvalidReceipt);
    EXPECT_EQ(store.FailurePurchasedRequestProducts().size(), GetParam().kept);
    // Both front() calls need a case with at least one receipt.
    EXPECT_EQ(store.FailurePurchasedRequestProducts().front()->Receipt(), GetParam().receipts.front());
}

INSTANTIATE_TEST_SUITE_P(Receipts, BillingIosRefusals,
                         testing::Values(ReceiptCase{"the same twice", {"cmVjZWlwdA==", "cmVjZWlwdA=="}, 1},
                                         ReceiptCase{"two receipts", {"cmVjZWlwdA==", "b3RoZXI="}, 2},
                                         ReceiptCase{"two absent", {"", ""}, 1}),
                         testing_support::NameFromWhat());

TEST_F(BillingIosTest, AnAcceptedReceiptRefreshFailsAndKeepsTheRefusedPurchase) {
    FakeStoreKitBilling& store = UseTheFakeStore();
    store.receipts = {"b2xk"};
    BuyRefused(PurchasedResponseKind::ReceiptOutOfDate);
    game.AcceptRefresh();
    EXPECT_EQ(events->back(),
              "context failure IsFailedOnRefreshReceipt(jewel): The iOS store is not reachable from this build.");
    // The failed refresh ends the current purchase, yet the refused one stays in the list of
    // failures.
    EXPECT_FALSE(store.CurrentPurchasedProduct());
    EXPECT_EQ(store.FailurePurchasedRequestProducts().size(), 1u);
    // The failure also used up the pending refresh, so asking again only logs.
    store.RefreshReceipt();
    EXPECT_TRUE(Logged("RefreshReceipt: no receipt refresh is pending."));
}

}  // namespace
