#include "sdk/billing/GoogleInAppBilling.h"

#include "sdk/billing/BillingEvent.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Tessera::Billing::BillingEvent;
using Tessera::Billing::GoogleInAppBilling;

TEST(BillingEventTest, RaisesTheHandlersInSubscriptionOrderAndRemovesByOwnerAndOperation) {
    BillingEvent<int> event;
    std::vector<std::string> heard;
    const int first = 0, second = 0;
    event.Add(&first, "Handle", [&](int value) { heard.push_back("first " + std::to_string(value)); });
    event.Add(&second, "Handle", [&](int value) { heard.push_back("second " + std::to_string(value)); });
    event.Add(&first, "Other", [&](int value) { heard.push_back("first other " + std::to_string(value)); });
    event.Raise(1);
    event.Remove(&first, "Handle");
    event.Remove(&first, "Missing");
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "first other 1", "second 2", "first other 2"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(BillingEventTest, ARaiseWithoutHandlersDoesNothing) {
    BillingEvent<> event;
    event.Raise();
    EXPECT_EQ(event.Count(), 0u);
}

TEST(BillingEventTest, AHandlerRemovedDuringARaiseStillHearsThatRaise) {
    BillingEvent<> event;
    int calls = 0;
    const int owner = 0;
    event.Add(&owner, "Remover", [&] { event.Remove(&owner, "Late"); });
    event.Add(&owner, "Late", [&] { ++calls; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(BillingEventTest, SubscriptionsFromSeveralThreadsWhileRaisingLoseNone) {
    BillingEvent<int> event;
    constexpr int Threads = 4, Rounds = 200;
    std::atomic<int> raised{0};
    const int kept = 0;
    event.Add(&kept, "Kept", [&](int) { raised.fetch_add(1); });
    std::vector<std::thread> threads;
    std::vector<int> owners(Threads);
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < Rounds; ++round) {
                event.Add(&owners[t], "Handle", [](int) {});
                event.Remove(&owners[t], "Handle");
            }
            event.Add(&owners[t], "Stays", [](int) {});
        });
    }
    for (int round = 0; round < Rounds; ++round) event.Raise(round);
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(raised.load(), Rounds);
    EXPECT_EQ(event.Count(), 1u + Threads);
}

TEST(GoogleInAppBillingTest, ReadsAnInventoryInAnswerOrderAndMissingMembersAsEmpty) {
    const auto inventory = GoogleInAppBilling::ReadInventory(
        R"({"Purchases":[{"productId":"a"},{"productId":"b"}],"Skus":[{"productId":"c"}],"Other":1})");
    ASSERT_TRUE(inventory) << inventory.Error();
    ASSERT_EQ(inventory->purchases.size(), 2u);
    EXPECT_EQ(inventory->purchases[1].ProductId(), "b");
    ASSERT_EQ(inventory->skus.size(), 1u);
    EXPECT_EQ(inventory->skus[0].ProductId(), "c");
    const auto empty = GoogleInAppBilling::ReadInventory("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->purchases.empty() && empty->skus.empty());
}

struct UnreadableText {
    const char* what;
    friend void PrintTo(const UnreadableText& c, std::ostream* os) { *os << c.what; }
    const char* text;
    const char* error;
};

class GoogleInAppBillingUnreadableInventory : public testing::TestWithParam<UnreadableText> {};

TEST_P(GoogleInAppBillingUnreadableInventory, FailsSayingWhere) {
    const auto inventory = GoogleInAppBilling::ReadInventory(GetParam().text);
    ASSERT_FALSE(inventory);
    EXPECT_EQ(inventory.Error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GoogleInAppBillingUnreadableInventory,
    testing::Values(UnreadableText{"empty", "", "inventory: the text is not a JSON object"},
                    UnreadableText{"cut short", R"({"Skus":[)", "inventory: the text is not a JSON object"},
                    UnreadableText{"a number", "12", "inventory: the text is not a JSON object"},
                    UnreadableText{"purchases null", R"({"Purchases":null})", "inventory: 'Purchases' is not an array"},
                    UnreadableText{"details an object", R"({"Skus":{"productId":"a"}})", "inventory: 'Skus' is not an array"},
                    UnreadableText{"purchases of texts", R"({"Purchases":["a"]})",
                                   "inventory: 'Purchases' holds something other than objects"},
                    UnreadableText{"details with a null", R"({"Skus":[{},null]})",
                                   "inventory: 'Skus' holds something other than objects"}),
    testing_support::NameFromWhat());

TEST(GoogleInAppBillingTest, ReadsAPurchaseObjectAndNothingElse) {
    const auto purchase = GoogleInAppBilling::ReadPurchase(R"({"productId":"gem_100","purchaseToken":"t"})");
    ASSERT_TRUE(purchase);
    EXPECT_EQ(purchase->ProductId(), "gem_100");
    EXPECT_EQ(purchase->PurchaseToken(), "t");
    for (const char* text : {"", "null", "[{}]", "\"gem_100\"", "{\"productId\":"}) {
        const auto unreadable = GoogleInAppBilling::ReadPurchase(text);
        EXPECT_FALSE(unreadable) << text;
        EXPECT_EQ(unreadable.Error(), "purchase: the text is not a JSON object") << text;
    }
}

}  // namespace
