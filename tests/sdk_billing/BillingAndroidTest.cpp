#include "sdk/billing/BillingAndroid.h"

#include "BillingFixture.h"
#include "PluginFixture.h"
#include "platform/BillingListener.h"
#include "platform/FakeNative.h"
#include "sdk/billing/BillingService.h"
#include "sdk/billing/Product.h"
#include "sdk/billing/PurchasedProduct.h"
#include "sdk/core/BuildConfiguration.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using sdk_billing_test::BillingAndroid;
using sdk_billing_test::BillingService;
using sdk_billing_test::DetailObject;
using sdk_billing_test::EventLog;
using sdk_billing_test::InventoryText;
using sdk_billing_test::PluginFixture;
using sdk_billing_test::PurchaseObject;
using Tessera::Billing::PurchasedResponseKind;
using Listener = platform::BillingListener;

struct BillingAndroidTest : PluginFixture {
    std::vector<std::string> CalledMethods() const {
        std::vector<std::string> methods;
        for (const platform::NativeCall& call : plugin.CallLog()) methods.push_back(call.method);
        return methods;
    }
    void Inventory(const std::vector<nlohmann::json>& purchases, const std::vector<nlohmann::json>& skus) {
        Callback([text = InventoryText(purchases, skus)](Listener& plugIn) { plugIn.queryInventorySucceeded(text); });
    }
    void PurchaseSucceeds(const std::string& productId, const std::string& token = "token-1") {
        Callback([text = PurchaseObject(productId, token).dump()](Listener& plugIn) { plugIn.purchaseSucceeded(text); });
    }
    void ConsumeSucceeds(const std::string& productId) {
        Callback([text = PurchaseObject(productId).dump()](Listener& plugIn) { plugIn.consumeSucceeded(text); });
    }
    void QueryAndStep(std::optional<std::vector<std::string>> ids) {
        BillingService::Instance().Query(Query(std::move(ids)));
        runtime.Step();
    }
};

struct StartCase {
    const char* what;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.what; }
    const char* key;
    const char* verify;
};

class BillingAndroidStart : public BillingAndroidTest, public testing::WithParamInterface<StartCase> {};

TEST_P(BillingAndroidStart, TurnsLoggingAndTheSignatureCheckThenSubscribesThenStartsTheSetup) {
    Initialize(sdk_billing_test::AllRoles, GetParam().key);
    EXPECT_EQ(CalledMethods(), (std::vector<std::string>{"enableLogging", "enableVerifyPurchase", "startSetup"}));
    EXPECT_EQ(plugin.LastArguments("enableLogging")[0], Tessera::DevelopmentBuild ? "true" : "false");
    EXPECT_EQ(plugin.LastArguments("enableVerifyPurchase")[0], GetParam().verify);
    EXPECT_EQ(plugin.LastArguments("startSetup")[0], GetParam().key);
    EXPECT_EQ(SubscribedHandlers(), 8u);
    EXPECT_FALSE(BillingService::Instance().IsBillingSupported());
    SetupSucceeds();
    EXPECT_TRUE(BillingService::Instance().IsBillingSupported());
}

INSTANTIATE_TEST_SUITE_P(Keys, BillingAndroidStart,
                         testing::Values(StartCase{"with a licence key", "licence-key", "true"},
                                         StartCase{"without one", "", "false"}),
                         testing_support::NameFromWhat());

TEST_F(BillingAndroidTest, APurchaseBeforeTheSetupAnswerFailsAsNotSupportedWithoutAMessage) {
    Initialize();
    BillingService::Instance().Purchase(Purchase("jewel"));
    runtime.Step();
    EXPECT_EQ(*events, (EventLog{"context failure BillingNotSupported(jewel): "}));
    EXPECT_EQ(plugin.Calls("purchase"), 0);
}

TEST_F(BillingAndroidTest, AFailedSetupKeepsItsMessageAndTheNextInitializeRebuildsTheBackEnd) {
    BillingService& service = Initialize();
    Callback([](Listener& plugIn) { plugIn.setupFailed(3, "Billing service unavailable on device."); });
    EXPECT_FALSE(service.IsBillingSupported());
    EXPECT_EQ(Android().IsBillingSupported().Item2(), "Billing service unavailable on device.");
    service.Purchase(Purchase("jewel"));
    runtime.Step();
    EXPECT_EQ(events->back(), "context failure BillingNotSupported(jewel): Billing service unavailable on device.");
    const auto first = service.Billing();
    Initialize();
    EXPECT_NE(service.Billing(), first);
    EXPECT_EQ(plugin.Calls("dispose"), 1);
    EXPECT_EQ(plugin.Calls("startSetup"), 2);
    EXPECT_EQ(SubscribedHandlers(), 8u) << "the disposed back-end took its handlers with it";
}

TEST_F(BillingAndroidTest, ASetupThePlugInFailsIsUnsupportedWithTheFailure) {
    plugin.FailCalls("startSetup", "class not found");
    BillingService& service = Initialize();
    EXPECT_FALSE(service.IsBillingSupported());
    EXPECT_EQ(Android().IsBillingSupported().Item2(), "class not found");
}

TEST_F(BillingAndroidTest, AnInventoryWithDetailsOnlySucceedsInDetailOrder) {
    Initialize();
    SetupSucceeds();
    QueryAndStep(std::vector<std::string>{"b", "a"});
    EXPECT_EQ(plugin.LastArguments("queryInventory"), (std::vector<std::string>{"b", "a"}));
    Inventory({}, {DetailObject("b"), DetailObject("a", 990000)});
    EXPECT_EQ(*events, (EventLog{"query success b,a"}));
    ASSERT_EQ(queried.size(), 2u);
    EXPECT_EQ(queried[0].Title(), "Gems b");
    EXPECT_EQ(queried[0].Description(), "A pack of gems");
    EXPECT_EQ(queried[0].Price(), "480.000000");
    EXPECT_EQ(queried[0].FormattedPrice(), "\u00a5480");
    EXPECT_EQ(queried[0].CurrencyCode(), "JPY");
    EXPECT_EQ(queried[1].Price(), "0.990000");
    EXPECT_TRUE(Logged("QueryInventorySucceededEvent"));
}

TEST_F(BillingAndroidTest, AQueryWithoutIdsAsksForAnEmptyList) {
    Initialize();
    SetupSucceeds();
    QueryAndStep(std::nullopt);
    EXPECT_EQ(plugin.Calls("queryInventory"), 1);
    EXPECT_TRUE(plugin.LastArguments("queryInventory").empty());
}

TEST_F(BillingAndroidTest, PendingPurchasesGoToTheServerInOrderAndTheQueryEndsStillPurchasing) {
    Initialize();
    SetupSucceeds();
    QueryAndStep(std::vector<std::string>{"a", "b"});
    Inventory({PurchaseObject("a", "token-a"), PurchaseObject("b", "token-b")}, {DetailObject("a"), DetailObject("b")});
    EXPECT_EQ(*events, (EventLog{"default purchased request a", "default purchased request b",
                                 "query failure StillPurchasing: ProductIds: a,b"}));
    EXPECT_EQ(game.purchased->PurchaseToken(), "token-b");
    ASSERT_EQ(Android().ResumedProducts().size(), 2u);
    EXPECT_EQ(Android().ResumedProducts()[0].Id(), "a");
}

TEST_F(BillingAndroidTest, APendingPurchaseBecomesTheAndroidProofOfItsPurchase) {
    Initialize();
    SetupSucceeds();
    QueryAndStep(std::nullopt);
    Inventory({PurchaseObject("a", "token-a", "payload-a")}, {DetailObject("a")});
    ASSERT_TRUE(game.purchased);
    const auto& proof = *game.purchased;
    EXPECT_TRUE(proof.IsAndroid());
    EXPECT_EQ(proof.Id(), "a");
    EXPECT_EQ(proof.SignedData(), "{\"productId\":\"a\"}");
    EXPECT_EQ(proof.Signature(), "c2lnbmVk");
    EXPECT_EQ(proof.OrderId(), "GPA.1");
    EXPECT_EQ(proof.PackageName(), "com.example.game");
    EXPECT_EQ(proof.PurchaseTime(), 1700000000000);
    EXPECT_EQ(proof.PurchaseState(), 0);
    EXPECT_EQ(proof.PurchaseToken(), "token-a");
    EXPECT_EQ(proof.Payload(), "payload-a");
}

TEST_F(BillingAndroidTest, OnePurchaseInTwoAnswersMakesTwoResumedEntriesOneForEachConsume) {
    BillingService& service = Initialize();
    SetupSucceeds();
    for (int answer = 0; answer < 2; ++answer) {
        QueryAndStep(std::nullopt);
        Inventory({PurchaseObject("a")}, {DetailObject("a")});
    }
    EXPECT_EQ(Android().ResumedProducts().size(), 2u);
    for (int consume = 0; consume < 3; ++consume) ConsumeSucceeds("a");
    EXPECT_EQ(std::vector<std::string>(events->end() - 3, events->end()),
              (EventLog{"default success a", "default success a",
                        "default failure FailedOnRequery(a): Resumed Products not found."}));
    EXPECT_TRUE(service.IsBillingSupported());
}

TEST_F(BillingAndroidTest, APendingPurchaseWithoutDetailsIsResumedByItsIdAlone) {
    Initialize();
    SetupSucceeds();
    QueryAndStep(std::nullopt);
    Inventory({PurchaseObject("orphan")}, {});
    EXPECT_EQ(*events, (EventLog{"default purchased request orphan", "query failure StillPurchasing: ProductIds: orphan"}));
    EXPECT_TRUE(Logged("The pending purchase of orphan has no details in the inventory: resumed by its id alone."));
    game.Credit();
    EXPECT_EQ(plugin.LastArguments("consume"), (std::vector<std::string>{"orphan"}));
    ConsumeSucceeds("orphan");
    EXPECT_EQ(events->back(), "default success orphan");
}

TEST_F(BillingAndroidTest, APurchaseIsBoughtWithItsPayloadRegisteredAndConsumed) {
    StartPurchase("jewel");
    EXPECT_EQ(plugin.LastArguments("purchase"), (std::vector<std::string>{"jewel", "payload-7"}));
    PurchaseSucceeds("jewel");
    EXPECT_TRUE(Logged("PurchaseSucceededEvent"));
    game.Credit();
    EXPECT_EQ(plugin.LastArguments("consume"), (std::vector<std::string>{"jewel"}));
    ConsumeSucceeds("jewel");
    EXPECT_EQ(*events, (EventLog{"context pre-purchase jewel", "context purchased request jewel", "context success jewel"}));
    EXPECT_TRUE(Logged("HandleConsumeSucceeded: jewel"));
    for (const std::thread::id thread : game.Threads()) EXPECT_EQ(thread, std::this_thread::get_id());
}

struct FailureCase {
    const char* what;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }
    std::int32_t response;
    const char* ending;
};

class BillingAndroidPurchaseFailures : public BillingAndroidTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(BillingAndroidPurchaseFailures, EndThePurchaseByTheirCode) {
    StartPurchase("jewel");
    Callback([response = GetParam().response](Listener& plugIn) { plugIn.purchaseFailed(response, "sheet closed"); });
    EXPECT_EQ(events->back(), GetParam().ending);
    EXPECT_TRUE(Logged("purchase failed with error: sheet closed"));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BillingAndroidPurchaseFailures,
    testing::Values(FailureCase{"player cancelled", -1005, "context failure Cancelled(jewel): sheet closed"},
                    FailureCase{"app paused", 102, "context failure IsCanceledByAppPausing(jewel): sheet closed"},
                    FailureCase{"store user cancel", 1, "context failure FailedOnPlatformPurchase(jewel): sheet closed"},
                    FailureCase{"store error", 6, "context failure FailedOnPlatformPurchase(jewel): sheet closed"}),
    testing_support::NameFromWhat());

TEST_F(BillingAndroidTest, FailuresWithoutACurrentPurchaseNameTheProductUnknown) {
    Initialize();
    SetupSucceeds();
    Callback([](Listener& plugIn) { plugIn.purchaseFailed(6, "late"); });
    Callback([](Listener& plugIn) { plugIn.consumeFailed(6, "late too"); });
    EXPECT_EQ(*events, (EventLog{"default failure FailedOnPlatformPurchase(Unknown): late",
                                 "default failure FailedOnPlatformConsume(Unknown): late too"}));
}

TEST_F(BillingAndroidTest, AConsumeFailureEndsThePurchaseAndAConsumeOfNoKnownProductFailsTheReQuery) {
    StartPurchase("jewel");
    PurchaseSucceeds("jewel");
    game.Credit();
    Callback([](Listener& plugIn) { plugIn.consumeFailed(6, "consume broke"); });
    EXPECT_EQ(events->back(), "context failure FailedOnPlatformConsume(jewel): consume broke");
    EXPECT_TRUE(Logged("HandleConsumeFailed"));
    ConsumeSucceeds("stranger");
    EXPECT_EQ(events->back(), "default failure FailedOnRequery(stranger): Resumed Products not found.");
}

TEST_F(BillingAndroidTest, AnInventoryFailureFailsTheQueryWithItsMessage) {
    Initialize();
    SetupSucceeds();
    QueryAndStep(std::vector<std::string>{"a"});
    Callback([](Listener& plugIn) { plugIn.queryInventoryFailed(2, "network down"); });
    EXPECT_EQ(*events, (EventLog{"query failure FailedOnPlatformRequest: network down"}));
    EXPECT_TRUE(Logged("ProductListRequestFailed: network down"));
}

struct CallFailureCase {
    const char* what;
    friend void PrintTo(const CallFailureCase& c, std::ostream* os) { *os << c.what; }
    const char* method;
    std::function<void(BillingAndroidTest&)> play;
    const char* ending;
};

class BillingAndroidCallFailures : public BillingAndroidTest, public testing::WithParamInterface<CallFailureCase> {};

TEST_P(BillingAndroidCallFailures, EndTheirStepWithTheFailure) {
    plugin.FailCalls(GetParam().method, "plug-in crashed");
    GetParam().play(*this);
    EXPECT_EQ(events->back(), GetParam().ending);
    EXPECT_TRUE(Logged(std::string("The store plug-in's ") + GetParam().method + " failed: plug-in crashed"));
}

INSTANTIATE_TEST_SUITE_P(
    Calls, BillingAndroidCallFailures,
    testing::Values(CallFailureCase{"query",
                                    "queryInventory",
                                    [](BillingAndroidTest& t) {
                                        t.Initialize();
                                        t.SetupSucceeds();
                                        t.QueryAndStep(std::nullopt);
                                    },
                                    "query failure FailedOnPlatformRequest: plug-in crashed"},
                    CallFailureCase{"purchase", "purchase", [](BillingAndroidTest& t) { t.StartPurchase("jewel"); },
                                    "context failure FailedOnPlatformPurchase(jewel): plug-in crashed"},
                    CallFailureCase{"consume",
                                    "consume",
                                    [](BillingAndroidTest& t) {
                                        t.StartPurchase("jewel");
                                        t.PurchaseSucceeds("jewel");
                                        t.game.Credit();
                                    },
                                    "context failure FailedOnPlatformConsume(jewel): plug-in crashed"}),
    testing_support::NameFromWhat());

TEST_F(BillingAndroidTest, ARefusedPurchaseStaysWithThePlugInUnconsumed) {
    StartPurchase("jewel");
    PurchaseSucceeds("jewel");
    game.Refuse(PurchasedResponseKind::InvalidReceipt);
    EXPECT_EQ(events->back(), "context failure FailedOnPurchasedRequest(jewel): refused");
    EXPECT_EQ(plugin.Calls("consume"), 0);
}

TEST_F(BillingAndroidTest, ResumeQueuesAnInventoryQueryWithNoIds) {
    BillingService& service = Initialize();
    SetupSucceeds();
    service.Resume();
    runtime.Step();
    EXPECT_EQ(plugin.Calls("queryInventory"), 1);
    EXPECT_TRUE(plugin.LastArguments("queryInventory").empty());
    Inventory({}, {});
    EXPECT_TRUE(Logged("no pending products"));
    service.Resume();
    runtime.Step();
    Inventory({PurchaseObject("a")}, {DetailObject("a")});
    EXPECT_TRUE(Logged("resumed."));
    EXPECT_EQ(*events, (EventLog{"default purchased request a"}));
}

TEST_F(BillingAndroidTest, EnsuresTheEndOfAPausedPurchaseOnlyWhileAPurchaseIsCurrent) {
    BillingService& service = Initialize();
    SetupSucceeds();
    Android().OnAfterPratformPurchase();
    EXPECT_EQ(plugin.Calls("ensureFinishPausedPurchase"), 0);
    service.Purchase(Purchase("jewel"));
    runtime.Step();
    game.Register("payload-7");
    plugin.answers.ensureFinishPausedPurchase = true;
    Android().OnAfterPratformPurchase();
    EXPECT_EQ(plugin.Calls("ensureFinishPausedPurchase"), 1);
    EXPECT_TRUE(Logged("EnsureFinishPausedPurchase:True"));
}

TEST_F(BillingAndroidTest, DisposeCallsThePlugInOnceAndNoCallbackFollows) {
    Initialize();
    SetupSucceeds();
    BillingAndroid& android = Android();
    android.Dispose();
    android.Dispose();
    EXPECT_EQ(plugin.Calls("dispose"), 1);
    EXPECT_EQ(SubscribedHandlers(), 0u);
    Callback([](Listener& plugIn) { plugIn.purchaseFailed(6, "after the end"); });
    Callback([](Listener& plugIn) { plugIn.setupFailed(3, "after the end"); });
    EXPECT_TRUE(events->empty());
    EXPECT_TRUE(android.IsBillingSupported().Item1());
}

struct UnreadableCase {
    const char* what;
    friend void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.what; }
    std::function<void(Listener&)> callback;
    const char* ending;
    const char* logged;
};

class BillingAndroidUnreadable : public BillingAndroidTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(BillingAndroidUnreadable, CallbackTextsEndTheirStepAsFailed) {
    StartPurchase("jewel");
    QueryAndStep(std::vector<std::string>{"jewel"});
    Callback(GetParam().callback);
    EXPECT_EQ(events->back(), GetParam().ending);
    EXPECT_TRUE(Logged(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BillingAndroidUnreadable,
    testing::Values(
        UnreadableCase{"inventory not JSON", [](Listener& l) { l.queryInventorySucceeded("{Purchases"); },
                       "query failure FailedOnPlatformRequest: inventory: the text is not a JSON object",
                       "queryInventorySucceeded: unreadable callback text: inventory: the text is not a JSON object"},
        UnreadableCase{"inventory a list", [](Listener& l) { l.queryInventorySucceeded("[]"); },
                       "query failure FailedOnPlatformRequest: inventory: the text is not a JSON object",
                       "queryInventorySucceeded: unreadable callback text: inventory: the text is not a JSON object"},
        UnreadableCase{"purchases not a list", [](Listener& l) { l.queryInventorySucceeded(R"({"Purchases":{}})"); },
                       "query failure FailedOnPlatformRequest: inventory: 'Purchases' is not an array",
                       "queryInventorySucceeded: unreadable callback text: inventory: 'Purchases' is not an array"},
        UnreadableCase{"details of numbers", [](Listener& l) { l.queryInventorySucceeded(R"({"Skus":[1,2]})"); },
                       "query failure FailedOnPlatformRequest: inventory: 'Skus' holds something other than objects",
                       "queryInventorySucceeded: unreadable callback text: inventory: 'Skus' holds something other "
                       "than objects"},
        UnreadableCase{"purchase not an object", [](Listener& l) { l.purchaseSucceeded("\"jewel\""); },
                       "context failure FailedOnPlatformPurchase(jewel): purchase: the text is not a JSON object",
                       "purchaseSucceeded: unreadable callback text: purchase: the text is not a JSON object"},
        UnreadableCase{"consume empty", [](Listener& l) { l.consumeSucceeded(""); },
                       "context failure FailedOnPlatformConsume(jewel): purchase: the text is not a JSON object",
                       "consumeSucceeded: unreadable callback text: purchase: the text is not a JSON object"}),
    testing_support::NameFromWhat());

}  // namespace
