#include "sdk/billing/PurchasedProduct.h"

#include "sdk/billing/StringDictionary.h"
#include "sdk/storage/InvalidOperationException.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tessera::Billing::PurchasedProduct;

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries EntriesOf(const Tessera::Billing::StringDictionary& dictionary) {
    return Entries(dictionary.begin(), dictionary.end());
}

PurchasedProduct AndroidPurchase(std::string orderId, int64_t purchaseTime, int32_t purchaseState) {
    return PurchasedProduct("gem_1", R"({"orderId":"GPA.1"})", "c2ln", std::move(orderId), "com.example.game",
                            purchaseTime, purchaseState, "token-1", "payload-1");
}

struct DictionaryCase {
    const char* what;
    friend void PrintTo(const DictionaryCase& c, std::ostream* os) { *os << c.what; }
    std::function<PurchasedProduct()> make;
    Entries expected;
};

class PurchasedProductDictionary : public testing::TestWithParam<DictionaryCase> {};

TEST_P(PurchasedProductDictionary, HoldsThePlatformsKeysInOrder) {
    EXPECT_EQ(EntriesOf(GetParam().make().ToDictionary()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    PurchasedProduct, PurchasedProductDictionary,
    testing::Values(
        DictionaryCase{"ios", [] { return PurchasedProduct("gem_1", "tx-9", "cmVjZWlwdA==", 1'700'000'000); },
                       {{"product_id", "gem_1"}, {"receipt", "cmVjZWlwdA=="}}},
        DictionaryCase{"android", [] { return AndroidPurchase("GPA.1", 1'700'000'000'123, 0); },
                       {{"sku", "gem_1"},
                        {"signed_data", R"({"orderId":"GPA.1"})"},
                        {"base64_signature", "c2ln"},
                        {"order_id", "GPA.1"},
                        {"package_name", "com.example.game"},
                        {"purchase_time", "1700000000123"},
                        {"purchase_state", "0"},
                        {"purchase_token", "token-1"},
                        {"payload", "payload-1"}}},
        DictionaryCase{"android without order id and with a negative time", [] { return AndroidPurchase("", -1, 2); },
                       {{"sku", "gem_1"},
                        {"signed_data", R"({"orderId":"GPA.1"})"},
                        {"base64_signature", "c2ln"},
                        {"package_name", "com.example.game"},
                        {"purchase_state", "2"},
                        {"purchase_token", "token-1"},
                        {"payload", "payload-1"}}},
        DictionaryCase{"android with a negative state", [] { return AndroidPurchase("GPA.1", 5, -3); },
                       {{"sku", "gem_1"},
                        {"signed_data", R"({"orderId":"GPA.1"})"},
                        {"base64_signature", "c2ln"},
                        {"order_id", "GPA.1"},
                        {"package_name", "com.example.game"},
                        {"purchase_time", "5"},
                        {"purchase_token", "token-1"},
                        {"payload", "payload-1"}}},
        DictionaryCase{"development store", [] { return PurchasedProduct("gem_1"); }, {{"product_id", "gem_1"}}},
        DictionaryCase{"development store with an empty id", [] { return PurchasedProduct(""); }, {}},
        DictionaryCase{"a development record ignores fields of other platforms",
                       [] {
                           PurchasedProduct product("gem_1");
                           product.SetReceipt("r");
                           product.SetOrderId("o");
                           return product;
                       },
                       {{"product_id", "gem_1"}}}),
    testing_support::NameFromWhat());

TEST(PurchasedProductRecord, ARecordOfNoPlatformRefusesTheDictionary) {
    PurchasedProduct product;
    product.SetId("gem_1");
    EXPECT_FALSE(product.IsIos() || product.IsAndroid() || product.IsEditor());
    try {
        product.ToDictionary();
        ADD_FAILURE() << "no exception";
    } catch (const Tessera::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Unsupported platform");
    }
}

TEST(PurchasedProductRecord, OnlyFieldsThatWereSetGoIn) {
    PurchasedProduct product;
    EXPECT_TRUE(product.ToDictionary("sku", "signed", "signature", "order", "package", "time", "state", "token", "payload")
                    .empty());
    product.SetPurchaseTime(0);
    product.SetPayload("p");
    EXPECT_EQ(EntriesOf(product.ToDictionary("sku", "signed", "signature", "order", "package", "time", "state", "token",
                                             "payload")),
              (Entries{{"time", "0"}, {"payload", "p"}}));
}

TEST(PurchasedProductRecord, TheIosConstructorKeepsTheTransaction) {
    const PurchasedProduct product("gem_1", "tx-9", "receipt", 0);
    EXPECT_TRUE(product.IsIos());
    EXPECT_EQ(product.TransactionId(), "tx-9");
    EXPECT_EQ(Tessera::UnixEpoch::FromDateTime(product.TransactionDate()), 0);
    EXPECT_EQ(product.RetryRefreshReceiptCount(), 0);
}

}  // namespace
