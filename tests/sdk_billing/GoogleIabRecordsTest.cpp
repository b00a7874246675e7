#include "sdk/billing/GoogleIabPurchase.h"
#include "sdk/billing/GoogleIabResult.h"
#include "sdk/billing/GoogleIabSkuDetail.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Tessera::Billing::GoogleIabPurchase;
using Tessera::Billing::GoogleIabResult;
using Tessera::Billing::GoogleIabSkuDetail;

/// The names of the flags a result raises.
std::vector<std::string> RaisedFlags(const GoogleIabResult& r) {
    const std::pair<const char*, bool> flags[] = {
        {"IsBillingResponseResultOk", r.IsBillingResponseResultOk()},
        {"IsBillingResponseResultUserCanceled", r.IsBillingResponseResultUserCanceled()},
        {"IsBillingResponseResultServiceUnavailable", r.IsBillingResponseResultServiceUnavailable()},
        {"IsBillingResponseResultBillingUnavailable", r.IsBillingResponseResultBillingUnavailable()},
        {"IsBillingResponseResultItemUnavailable", r.IsBillingResponseResultItemUnavailable()},
        {"IsBillingResponseResultDeveloperError", r.IsBillingResponseResultDeveloperError()},
        {"IsBillingResponseResultError", r.IsBillingResponseResultError()},
        {"IsBillingResponseResultItemAlreadyOwned", r.IsBillingResponseResultItemAlreadyOwned()},
        {"IsBillingResponseResultItemNotOwned", r.IsBillingResponseResultItemNotOwned()},
        {"IsBillingServiceError", r.IsBillingServiceError()},
        {"IsIabHelperMissingService", r.IsIabHelperMissingService()},
        {"IsPurchaseCanceledByAppPausing", r.IsPurchaseCanceledByAppPausing()},
        {"IsBillingServiceErrorUnknown", r.IsBillingServiceErrorUnknown()},
        {"IsIabHelperErrorBase", r.IsIabHelperErrorBase()},
        {"IsIabHelperRemoteException", r.IsIabHelperRemoteException()},
        {"IsIabHelperBadResponse", r.IsIabHelperBadResponse()},
        {"IsIabHelperVerificationFailed", r.IsIabHelperVerificationFailed()},
        {"IsIabHelperSendIntentFailed", r.IsIabHelperSendIntentFailed()},
        {"IsIabHelperUserCancelled", r.IsIabHelperUserCancelled()},
        {"IsIabHelperUnknownPurcheseResponse", r.IsIabHelperUnknownPurcheseResponse()},
        {"IsIabHelperMissingToken", r.IsIabHelperMissingToken()},
        {"IsIabHelperUnknownError", r.IsIabHelperUnknownError()},
        {"IsIabHelperSubScriptionsNotAvailable", r.IsIabHelperSubScriptionsNotAvailable()},
        {"IsIabHelperInvalidConsumption", r.IsIabHelperInvalidConsumption()},
        {"IsUnknown", r.IsUnknown()},
    };
    std::vector<std::string> raised;
    for (const auto& [name, on] : flags)
        if (on) raised.push_back(name);
    return raised;
}

struct ResultCase {
    std::int32_t response;
    const char* flag;
    friend void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.response; }
};

class GoogleIabResultFlags : public testing::TestWithParam<ResultCase> {};

TEST_P(GoogleIabResultFlags, RaiseExactlyTheFlagOfTheCode) {
    EXPECT_EQ(RaisedFlags(GoogleIabResult(GetParam().response, "m")), std::vector<std::string>{GetParam().flag});
}

INSTANTIATE_TEST_SUITE_P(
    Codes, GoogleIabResultFlags,
    testing::Values(ResultCase{0, "IsBillingResponseResultOk"}, ResultCase{1, "IsBillingResponseResultUserCanceled"},
                    ResultCase{2, "IsBillingResponseResultServiceUnavailable"},
                    ResultCase{3, "IsBillingResponseResultBillingUnavailable"},
                    ResultCase{4, "IsBillingResponseResultItemUnavailable"},
                    ResultCase{5, "IsBillingResponseResultDeveloperError"}, ResultCase{6, "IsBillingResponseResultError"},
                    ResultCase{7, "IsBillingResponseResultItemAlreadyOwned"},
                    ResultCase{8, "IsBillingResponseResultItemNotOwned"}, ResultCase{100, "IsBillingServiceError"},
                    ResultCase{101, "IsIabHelperMissingService"}, ResultCase{102, "IsPurchaseCanceledByAppPausing"},
                    ResultCase{199, "IsBillingServiceErrorUnknown"}, ResultCase{-1000, "IsIabHelperErrorBase"},
                    ResultCase{-1001, "IsIabHelperRemoteException"}, ResultCase{-1002, "IsIabHelperBadResponse"},
                    ResultCase{-1003, "IsIabHelperVerificationFailed"}, ResultCase{-1004, "IsIabHelperSendIntentFailed"},
                    ResultCase{-1005, "IsIabHelperUserCancelled"}, ResultCase{-1006, "IsIabHelperUnknownPurcheseResponse"},
                    ResultCase{-1007, "IsIabHelperMissingToken"}, ResultCase{-1008, "IsIabHelperUnknownError"},
                    ResultCase{-1009, "IsIabHelperSubScriptionsNotAvailable"},
                    ResultCase{-1010, "IsIabHelperInvalidConsumption"}, ResultCase{9, "IsUnknown"},
                    ResultCase{103, "IsUnknown"}, ResultCase{-1011, "IsUnknown"}, ResultCase{99, "IsUnknown"},
                    ResultCase{-1, "IsUnknown"}, ResultCase{INT32_MIN, "IsUnknown"}));

TEST(GoogleIabResultTest, PrintsItsCodeAndMessage) {
    EXPECT_EQ(GoogleIabResult(-1005, "User canceled.").ToString(), "Response:-1005,Message:User canceled.");
}

TEST(GoogleIabPurchaseTest, ReadsEveryMemberAndPrintsSignatureBeforeTheSignedData) {
    const GoogleIabPurchase purchase(nlohmann::json{
        {"itemType", "inapp"}, {"orderId", "GPA.1"}, {"packageName", "com.example"}, {"productId", "gem"},
        {"purchaseTime", 1700000000123}, {"purchaseState", 1}, {"developerPayload", "p"}, {"purchaseToken", "t"},
        {"originalJson", "{}"}, {"signature", "s"}});
    EXPECT_EQ(purchase.ItemType(), "inapp");
    EXPECT_EQ(purchase.PurchaseTime(), 1700000000123);
    EXPECT_EQ(purchase.PurchaseState(), 1);
    EXPECT_EQ(purchase.ToString(), "ItemType:inapp\nOrderId:GPA.1\nPackageName:com.example\nProductId:gem\n"
                                   "PurchaseTime:1700000000123\nPurchaseState:1\nDeveloperPayload:p\n"
                                   "PurchaseToken:t\nSignature:s\nOriginalJson:{}");
}

TEST(GoogleIabPurchaseTest, AMemberOfTheWrongKindLeavesItsFieldAtTheDefault) {
    const GoogleIabPurchase purchase(nlohmann::json{{"productId", 5},
                                                    {"orderId", nullptr},
                                                    {"purchaseToken", nlohmann::json::array({"t"})},
                                                    {"purchaseTime", "1700000000123"},
                                                    {"purchaseState", 4294967296LL},
                                                    {"developerPayload", "kept"}});
    EXPECT_EQ(purchase.ProductId(), "");
    EXPECT_EQ(purchase.OrderId(), "");
    EXPECT_EQ(purchase.PurchaseToken(), "");
    EXPECT_EQ(purchase.PurchaseTime(), 0);
    EXPECT_EQ(purchase.PurchaseState(), 0) << "out of the 32-bit range";
    EXPECT_EQ(purchase.DeveloperPayload(), "kept");
    EXPECT_EQ(GoogleIabPurchase(nlohmann::json::array()).ToString(), GoogleIabPurchase(nlohmann::json::object()).ToString());
}

TEST(GoogleIabPurchaseTest, TakesWholeNumbersWrittenWithAFractionAndNoOthers) {
    EXPECT_EQ(GoogleIabPurchase(nlohmann::json{{"purchaseState", 2.0}}).PurchaseState(), 2);
    EXPECT_EQ(GoogleIabPurchase(nlohmann::json{{"purchaseState", 2.5}}).PurchaseState(), 0);
    EXPECT_EQ(GoogleIabPurchase(nlohmann::json{{"purchaseTime", 1e300}}).PurchaseTime(), 0);
    EXPECT_EQ(GoogleIabPurchase(nlohmann::json{{"purchaseTime", 18446744073709551615ULL}}).PurchaseTime(), 0);
}

struct MicrosCase {
    const char* what;
    friend void PrintTo(const MicrosCase& c, std::ostream* os) { *os << c.what; }
    nlohmann::json micros;
    const char* price;
    std::int64_t amount;
};

class GoogleIabSkuDetailPrices : public testing::TestWithParam<MicrosCase> {};

TEST_P(GoogleIabSkuDetailPrices, AreTheMicrosInUnitsWithSixDecimals) {
    nlohmann::json object = {{"productId", "gem"}, {"price", "\u00a5990"}};
    if (!GetParam().micros.is_discarded()) object["price_amount_micros"] = GetParam().micros;
    const GoogleIabSkuDetail detail(object);
    EXPECT_EQ(detail.Price(), GetParam().price);
    EXPECT_EQ(detail.PriceAmountMicros(), GetParam().amount);
    EXPECT_EQ(detail.FormattedPrice(), "\u00a5990");
}

INSTANTIATE_TEST_SUITE_P(
    Micros, GoogleIabSkuDetailPrices,
    testing::Values(MicrosCase{"none", nlohmann::json(nlohmann::json::value_t::discarded), "", 0},
                    MicrosCase{"below a unit", 990000, "0.990000", 990000},
                    MicrosCase{"whole units", 120000000, "120.000000", 120000000},
                    MicrosCase{"zero", 0, "0.000000", 0}, MicrosCase{"negative", -1500000, "-1.500000", -1500000},
                    MicrosCase{"the lowest", INT64_MIN, "-9223372036854.775808", INT64_MIN},
                    MicrosCase{"a text", "990000", "", 0}),
    testing_support::NameFromWhat());

TEST(GoogleIabSkuDetailTest, PrintsSevenLines) {
    const GoogleIabSkuDetail detail(nlohmann::json{{"productId", "gem"},
                                                   {"type", "inapp"},
                                                   {"price_amount_micros", 480000000},
                                                   {"price_currency_code", "JPY"},
                                                   {"title", "Gems"},
                                                   {"description", "A pack"}});
    EXPECT_EQ(detail.ToString(), "ProductId:gem\nType:inapp\nPrice:480.000000\nPriceAmountMicros:480000000\n"
                                 "PriceCurrencyCode:JPY\nTitle:Gems\nDescription:A pack");
}

}  // namespace
