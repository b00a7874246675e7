// The development server's shop calls over a user's state, with the sample master's shop tables.
#include "devserver/core/ShopRules.h"

#include "devserver/core/ShopTables.h"
#include "platform/StandInStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace {

using devserver::ShopRules;
using nlohmann::json;

/// 2020-05-31 12:00:00 UTC.
std::chrono::system_clock::time_point ShopRulesDay(int daysLater = 0) {
    return std::chrono::system_clock::time_point{std::chrono::seconds{1590926400}} + std::chrono::hours{24 * daysLater};
}

struct ShopRulesTest : testing::Test {
    void SetUp() override {
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
        auto loaded = devserver::ShopTables::Load(std::filesystem::path(source) / "data/sample/master");
        ASSERT_TRUE(loaded) << loaded.Error();
        tables = std::move(*loaded);
        call.otherUser = [this](const std::string& searchId) -> std::optional<json> {
            const auto found = others.find(searchId);
            if (found == others.end()) return std::nullopt;
            return found->second;
        };
    }

    json Answer(const std::string& path, const json& body) {
        auto answer = ShopRules::Answer(path, body.dump(), call, tables, state);
        EXPECT_TRUE(answer) << path << ": " << answer.Error();
        return answer ? *answer : json();
    }
    std::string PrePurchase(const std::string& product) {
        return Answer("shop/prePurchase", {{"PlatformProductId", product}, {"ShopType", 1}})["BillingPrePurchase"]["Payload"];
    }
    /// The stand-in store's purchase data and signature.
    static json Signed(const std::string& product, const std::string& payload, const std::string& order) {
        const std::string data = json{{"orderId", order}, {"productId", product}, {"developerPayload", payload},
                                      {"purchaseToken", "token." + order}}
                                     .dump();
        return {{"SignedData", data}, {"Signature", platform::StandInStore::Signature(data)}, {"PlatformProductId", product},
                {"IsSkipVerification", false}};
    }
    json Google(const json& body) { return Answer("shop/googlePurchase", body)["BillingGooglePurchase"]; }
    std::string Gems(const char* key) const { return state["UserVirtualMoneySummary"].value(key, "0"); }

    devserver::ShopTables tables;
    devserver::ShopCall call{"100000001", ShopRulesDay(), false, {}};
    json state = {{"UserMaster", {{"name", "me"}}},
                  {"UserVirtualMoneySummary", {{"google_amount", "0"}, {"apple_amount", "0"}, {"free_amount", "300"}}}};
    std::map<std::string, json> others;
};

TEST_F(ShopRulesTest, ANewUserHasNoBirthMonthAndTheBalancesOfItsState) {
    const json info = Answer("shop/getBillingInfo", json::object())["BillingInfo"];
    EXPECT_EQ(info["Age"], -1);
    EXPECT_EQ(info["PaidGem"], 0);
    EXPECT_EQ(info["FreeGem"], 300);
    EXPECT_EQ(info["PurchasedGemMonthly"], 0);
    EXPECT_TRUE(info["PurchaseCounterInfo"].empty());
    EXPECT_TRUE(info["PurchaseHistoryInfo"].empty());
}

struct BirthCase {
    const char* name;
    const char* year;
    const char* month;
    int daysLater;
    int age;
};

class ShopRulesBirth : public ShopRulesTest, public testing::WithParamInterface<BirthCase> {};

TEST_P(ShopRulesBirth, TheAgeFollowsTheServersDay) {
    call.now = ShopRulesDay(GetParam().daysLater);
    const json answer = Answer("shop/saveBirth", {{"Year", GetParam().year}, {"Month", GetParam().month}});
    EXPECT_EQ(answer["BillingUserBirth"]["BillingInfo"]["Age"], GetParam().age);
    EXPECT_EQ(Answer("shop/getBillingInfo", json::object())["BillingInfo"]["Age"], GetParam().age);
}

INSTANTIATE_TEST_SUITE_P(Table, ShopRulesBirth,
                         testing::Values(BirthCase{"InTheBirthMonth", "2000", "5", 0, 19},
                                         BirthCase{"AfterTheBirthMonth", "2000", "5", 1, 20},
                                         BirthCase{"BornThisMonthOfAnotherYear", "2005", "6", 1, 14},
                                         BirthCase{"BornLater", "2030", "1", 0, 0}),
                         [](const testing::TestParamInfo<BirthCase>& info) { return std::string(info.param.name); });

TEST_F(ShopRulesTest, ABirthMonthThatIsNoMonthIsRefused) {
    for (const json& body : {json{{"Year", "2000"}, {"Month", "13"}}, json{{"Year", "0"}, {"Month", "1"}},
                             json{{"Year", "x"}, {"Month", "1"}}})
        EXPECT_FALSE(ShopRules::Answer("shop/saveBirth", body.dump(), call, tables, state)) << body;
    EXPECT_FALSE(state.contains("Shop"));
}

TEST_F(ShopRulesTest, APrePurchaseIssuesANewPayloadOfTheUserForAKnownProductOnly) {
    EXPECT_EQ(PrePurchase("gem_0120"), "100000001.1");
    EXPECT_EQ(PrePurchase("app.gem.0600"), "100000001.2") << "either store's product";
    std::int32_t refusal = 0;
    EXPECT_FALSE(ShopRules::Answer("shop/prePurchase", R"({"PlatformProductId":"gem_9999"})", call, tables, state, &refusal));
    EXPECT_EQ(refusal, ShopRules::IllegalRequest);
    EXPECT_EQ(state["Shop"]["payloads"].size(), 2u);
}

TEST_F(ShopRulesTest, TheOperationLogRecordsEachStatus) {
    Answer("shop/saveClientOperationLog", {{"PlatformProductId", "gem_0120"}, {"Status", 1}});
    Answer("shop/saveClientOperationLog", {{"PlatformProductId", "gem_0120"}, {"Status", 4}});
    EXPECT_EQ(state["Shop"]["operations"], json::parse(R"([{"product":"gem_0120","status":1},{"product":"gem_0120","status":4}])"));
}

TEST_F(ShopRulesTest, AVerifiedPurchaseCreditsItsContentsOnceAndAnswersTheCreditAgainAsAlreadyProcessed) {
    const std::string payload = PrePurchase("gem_1300");
    const json first = Google(Signed("gem_1300", payload, "GPA.1"));
    EXPECT_EQ(first["ResultCode"], ShopRules::Processed);
    EXPECT_EQ(first["BillingInfo"]["PaidGem"], 1200);
    EXPECT_EQ(first["BillingInfo"]["FreeGem"], 400);
    EXPECT_EQ(first["BillingInfo"]["PurchasedGemMonthly"], 1200);
    EXPECT_EQ(first["BillingInfo"]["PurchaseHistoryInfo"][0]["Name"], "ジェム1300個");
    EXPECT_EQ(first["BillingInfo"]["BalanceInfo"][0]["ShopID"], 3);
    EXPECT_EQ(first["UserDifferentId"], 0);
    EXPECT_EQ(Gems("google_amount"), "1200");

    const json again = Google(Signed("gem_1300", payload, "GPA.1"));
    EXPECT_EQ(again["ResultCode"], ShopRules::AlreadyProcessed);
    EXPECT_EQ(again["BillingInfo"]["PaidGem"], 1200) << "nothing credited twice";
    EXPECT_EQ(state["Shop"]["orders"], json::array({"GPA.1"}));
}

struct RefusalCase {
    const char* name;
    std::function<json(ShopRulesTest&)> body;
    std::int32_t code;
};

class ShopRulesRefusal : public ShopRulesTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ShopRulesRefusal, AnswersItsCodeAndCreditsNothing) {
    const json answer = Google(GetParam().body(*this));
    EXPECT_EQ(answer["ResultCode"], GetParam().code);
    EXPECT_EQ(Gems("google_amount"), "0");
    EXPECT_EQ(Gems("free_amount"), "300");
    EXPECT_FALSE(state["Shop"].contains("orders"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShopRulesRefusal,
    testing::Values(
        RefusalCase{"ASignatureThatIsNotTheDigest",
                    [](ShopRulesTest& test) {
                        json body = ShopRulesTest::Signed("gem_0120", test.PrePurchase("gem_0120"), "GPA.2");
                        body["Signature"] = "0000000000000000";
                        return body;
                    },
                    ShopRules::InvalidReceipt},
        RefusalCase{"APayloadOfAnotherProduct",
                    [](ShopRulesTest& test) { return ShopRulesTest::Signed("gem_0600", test.PrePurchase("gem_0120"), "GPA.3"); },
                    ShopRules::InvalidReceipt},
        RefusalCase{"APayloadNeverIssued",
                    [](ShopRulesTest&) { return ShopRulesTest::Signed("gem_0120", "100000001.7", "GPA.4"); },
                    ShopRules::InvalidReceipt},
        RefusalCase{"SignedDataThatIsNoJson",
                    [](ShopRulesTest&) {
                        return json{{"SignedData", "{"}, {"Signature", platform::StandInStore::Signature("{")}};
                    },
                    ShopRules::InvalidReceipt},
        RefusalCase{"NoProofOutsideTheDevelopmentStore",
                    [](ShopRulesTest& test) {
                        test.PrePurchase("gem_0120");
                        return json{{"PlatformProductId", "gem_0120"}, {"IsSkipVerification", true}};
                    },
                    ShopRules::InvalidReceipt}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(ShopRulesTest, AnotherUsersPayloadNamesThatUserAndCreditsNobody) {
    json other = {{"UserMaster", {{"name", "B"}}},
                  {"Shop", {{"payloads", json::array({{{"payload", "100000002.1"}, {"product", "gem_0120"}, {"open", true}}})}}}};
    others["100000002"] = other;
    const json answer = Google(Signed("gem_0120", "100000002.1", "GPA.5"));
    EXPECT_EQ(answer["ResultCode"], ShopRules::InvalidReceipt);
    EXPECT_EQ(answer["UserDifferentId"], 100000002);
    EXPECT_EQ(answer["UserDifferentName"], "B");
    EXPECT_EQ(Gems("google_amount"), "0");

    other["Shop"]["orders"] = json::array({"GPA.5"});
    others["100000002"] = other;
    EXPECT_EQ(Google(Signed("gem_0120", "100000002.1", "GPA.5"))["ResultCode"], ShopRules::AlreadyProcessed)
        << "the order its owner was credited for";
}

TEST_F(ShopRulesTest, TheDevelopmentStoreIsCreditedAgainstTheOldestOpenPayloadOfTheProduct) {
    call.developmentStore = true;
    const std::string older = PrePurchase("gem_0120");
    PrePurchase("gem_0120");
    const json body = {{"PlatformProductId", "gem_0120"}, {"IsSkipVerification", true}};
    EXPECT_EQ(Google(body)["ResultCode"], ShopRules::Processed);
    EXPECT_EQ(Gems("google_amount"), "120");
    EXPECT_FALSE(state["Shop"]["payloads"][0]["open"].get<bool>());
    EXPECT_TRUE(state["Shop"]["payloads"][1]["open"].get<bool>());
    EXPECT_EQ(state["Shop"]["payloads"][0]["payload"], older);
    EXPECT_EQ(Google(body)["ResultCode"], ShopRules::Processed);
    EXPECT_EQ(Google(body)["ResultCode"], ShopRules::InvalidReceipt) << "no open payload left";
    EXPECT_EQ(Gems("google_amount"), "240");
}

TEST_F(ShopRulesTest, AForcedResultAnswersItsCodeForItsCountAndCreditsNothing) {
    ShopRules::ForceResult(state, 14, 2);
    const json body = Signed("gem_0120", PrePurchase("gem_0120"), "GPA.6");
    EXPECT_EQ(Google(body)["ResultCode"], 14);
    EXPECT_EQ(Google(body)["ResultCode"], 14);
    EXPECT_EQ(Gems("google_amount"), "0");
    EXPECT_EQ(Google(body)["ResultCode"], ShopRules::Processed);
    EXPECT_EQ(Gems("google_amount"), "120");
}

TEST_F(ShopRulesTest, ASaleCountsItsPurchasesADailyOneByTheServersDay) {
    const auto buy = [this](const char* order) { Google(Signed("gem_daily_0120", PrePurchase("gem_daily_0120"), order)); };
    call.now = ShopRulesDay(-2);
    buy("GPA.7");
    json info = Answer("shop/getBillingInfo", json::object())["BillingInfo"];
    EXPECT_EQ(info["PurchaseCounterInfo"], json::parse(R"([{"ShopSaleID":2,"Amount":1}])"));
    call.now = ShopRulesDay(-1);
    info = Answer("shop/getBillingInfo", json::object())["BillingInfo"];
    EXPECT_EQ(info["PurchaseCounterInfo"], json::parse(R"([{"ShopSaleID":2,"Amount":0}])")) << "a new day";
    EXPECT_EQ(info["PurchasedGemMonthly"], 60) << "still May";
    buy("GPA.8");
    info = Answer("shop/getBillingInfo", json::object())["BillingInfo"];
    EXPECT_EQ(info["PurchaseCounterInfo"][0]["Amount"], 1);
    call.now = ShopRulesDay(1);
    EXPECT_EQ(Answer("shop/getBillingInfo", json::object())["BillingInfo"]["PurchasedGemMonthly"], 0) << "June";
}

TEST_F(ShopRulesTest, APacksContentsWithAPresentTextGoToThePresentBoxAndItsCounterCounts) {
    Google(Signed("pack_daily", PrePurchase("pack_daily"), "GPA.9"));
    EXPECT_EQ(Gems("google_amount"), "0");
    EXPECT_EQ(Gems("free_amount"), "300");
    const json presents = state["UserData"]["UserPresentList"];
    ASSERT_EQ(presents.size(), 2u);
    EXPECT_EQ(presents[0]["present_id"], "1");
    EXPECT_EQ(presents[0]["present_num"], "120");
    EXPECT_EQ(presents[1]["text"], "デイリーパックのおまけを受け取りました");
    const json info = Answer("shop/getBillingInfo", json::object())["BillingInfo"];
    EXPECT_EQ(info["PurchaseCounterInfoPack"], json::parse(R"([{"ShopPackID":3,"Amount":1}])"));
    EXPECT_EQ(info["PurchaseHistoryInfo"][0]["ShopType"], 2);
}

TEST_F(ShopRulesTest, AnApplePurchaseTakesTheReceiptAsSignedDataAndTheTransactionAsOrder) {
    const std::string payload = PrePurchase("app.gem.0600");
    const json receipt = {{"productId", "app.gem.0600"}, {"developerPayload", payload}};
    const json body = {{"Receipt", receipt.dump()}, {"TransactionId", "1000001"}, {"PlatformProductId", "app.gem.0600"}};
    const json answer = Answer("shop/applePurchase", body)["BillingApplePurchase"];
    EXPECT_EQ(answer["ResultCode"], ShopRules::Processed);
    EXPECT_EQ(answer["SkippedTransactionIds"], json::array());
    EXPECT_EQ(Gems("apple_amount"), "600");
    EXPECT_EQ(Answer("shop/applePurchase", body)["BillingApplePurchase"]["ResultCode"], ShopRules::AlreadyProcessed);
}

TEST_F(ShopRulesTest, ABodyThatIsNoObjectIsRefusedWithTheStateUntouched) {
    const json before = state;
    for (const char* path : {"shop/saveBirth", "shop/prePurchase", "shop/googlePurchase", "shop/applePurchase"})
        EXPECT_FALSE(ShopRules::Answer(path, "[1]", call, tables, state)) << path;
    EXPECT_EQ(state, before);
}

}  // namespace
