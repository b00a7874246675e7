// The Android back-end over the stand-in store plug-in: the roads of a purchase as the phone's store
// plays them, answered from the store's own thread.

#include "platform/StandInStore.h"

#include "BillingFixture.h"
#include "PluginFixture.h"
#include "sdk/billing/BillingService.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

using platform::StandInStore;
using sdk_billing_test::BillingService;
using sdk_billing_test::EventLog;
using sdk_billing_test::PluginFixture;
using Script = StandInStore::PurchaseScript;

struct StandInStoreRoad : PluginFixture {
    void SetUp() override {
        PluginFixture::SetUp();
        plugin.UseStore(store);
    }
    /// The store's answers so far reach the back-end.
    void Settle() {
        store->WaitForAnswers();
        runtime.Step();
    }
    /// The service starts, the store sets up, and a purchase of "jewel" is registered and bought.
    void Buy() {
        Initialize();
        Settle();
        BillingService::Instance().Purchase(Purchase("jewel"));
        runtime.Step();
        game.Register("payload-7");
        Settle();
    }
    /// The app died: its service goes, a new one starts and resumes the purchases left unfinished.
    void Restart() {
        runtime.runtime.DestroyImmediate(BillingService::Instance().GetObject());
        events->clear();
        Initialize();
        Settle();
        BillingService::Instance().Resume();
        runtime.Step();
        Settle();
    }

    std::shared_ptr<StandInStore> store = std::make_shared<StandInStore>();
};

TEST_F(StandInStoreRoad, APurchaseIsChargedCreditedAndConsumedOnce) {
    Buy();
    ASSERT_TRUE(game.purchased);
    EXPECT_EQ(game.purchased->Payload(), "payload-7");
    EXPECT_EQ(game.purchased->Signature(), StandInStore::Signature(game.purchased->SignedData()));
    game.Credit();
    Settle();
    EXPECT_EQ(*events, (EventLog{"context pre-purchase jewel", "context purchased request jewel", "context success jewel"}));
    EXPECT_EQ(store->Charges(), 1);
    EXPECT_TRUE(store->Owned().empty());
}

TEST_F(StandInStoreRoad, APurchaseReportedTwiceIsChargedOnceAndSucceedsOnce) {
    store->ScriptNextPurchase(Script::ReportedTwice);
    Buy();
    game.Credit();
    Settle();
    EXPECT_EQ(*events, (EventLog{"context pre-purchase jewel", "context purchased request jewel",
                                 "context purchased request jewel", "context success jewel"}));
    EXPECT_EQ(store->Charges(), 1);
}

TEST_F(StandInStoreRoad, APurchaseTheAppNeverHeardOfIsResumedAfterARestart) {
    store->ScriptNextPurchase(Script::Unreported);
    Buy();
    EXPECT_EQ(events->back(), "context pre-purchase jewel");
    Restart();
    EXPECT_EQ(*events, (EventLog{"default purchased request jewel"}));
    EXPECT_EQ(game.purchased->Payload(), "payload-7");
    game.Credit();
    Settle();
    EXPECT_EQ(events->back(), "default success jewel");
    EXPECT_TRUE(store->Owned().empty());
    EXPECT_EQ(store->Charges(), 1);
}

TEST_F(StandInStoreRoad, ARefusedPurchaseStaysOwnedAndComesBackWithTheNextResume) {
    Buy();
    game.Refuse(Tessera::Billing::PurchasedResponseKind::FailedToConnectToAppStore);
    EXPECT_EQ(store->Owned().size(), 1u);
    BillingService::Instance().Resume();
    runtime.Step();
    Settle();
    EXPECT_EQ(events->back(), "default purchased request jewel");
    game.Credit();
    Settle();
    EXPECT_EQ(events->back(), "default success jewel");
}

TEST_F(StandInStoreRoad, BuyingAnOwnedProductFailsOnThePlatformAndChargesNothing) {
    Buy();
    game.Refuse(Tessera::Billing::PurchasedResponseKind::InvalidReceipt);
    BillingService::Instance().Purchase(Purchase("jewel"));
    runtime.Step();
    game.Register("payload-8");
    Settle();
    EXPECT_EQ(events->back(), "context failure FailedOnPlatformPurchase(jewel): Item already owned.");
    EXPECT_EQ(store->Charges(), 1);
}

TEST_F(StandInStoreRoad, AFailedConsumeEndsThePurchaseAndTheNextResumeFinishesIt) {
    Buy();
    store->FailNextConsume();
    game.Credit();
    Settle();
    EXPECT_EQ(events->back(), "context failure FailedOnPlatformConsume(jewel): Consume failed.");
    BillingService::Instance().Resume();
    runtime.Step();
    Settle();
    game.Credit();
    Settle();
    EXPECT_EQ(events->back(), "default success jewel");
}

struct EndCase {
    const char* what;
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.what; }
    Script script;
    int response;
    const char* ending;
};

class StandInStoreRoadEnds : public StandInStoreRoad, public testing::WithParamInterface<EndCase> {};

TEST_P(StandInStoreRoadEnds, WithoutACharge) {
    store->ScriptNextPurchase(GetParam().script, GetParam().response);
    Buy();
    // Back from the background: a purchase the pause held is ended.
    runtime.runtime.NotifyApplicationPause(true);
    runtime.runtime.NotifyApplicationPause(false);
    Settle();
    EXPECT_EQ(events->back(), GetParam().ending);
    EXPECT_EQ(store->Charges(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, StandInStoreRoadEnds,
    testing::Values(EndCase{"cancelled", Script::Cancelled, 0, "context failure Cancelled(jewel): User canceled."},
                    EndCase{"paused", Script::Paused, 0,
                            "context failure IsCanceledByAppPausing(jewel): Purchase canceled by app pausing."},
                    EndCase{"failed", Script::Failed, 2,
                            "context failure FailedOnPlatformPurchase(jewel): Purchase failed."}),
    testing_support::NameFromWhat());

}  // namespace
