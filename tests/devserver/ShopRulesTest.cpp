// The development server's shop calls over a user's state, with the sample master's shop tables.
#include "devserver/core/ShopRules.h"

#include "devserver/core/ShopTables.h"
#include "platform/StandInStore.h"
#include "support/CaseNames.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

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
    static json Signed(const std::string& product, const std::string& payload, const std::string& order,
                       const std::optional<std::string>& token = std::nullopt) {
        const std::string data = json{{"orderId", order}, {"productId", product}, {"developerPayload", payload},
                                      {"purchaseToken", token.value_or("token." + order)}}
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

    other["Shop"]["purchases"] = json::array({"token.GPA.5"});
    others["100000002"] = other;
    EXPECT_EQ(Google(Signed("gem_0120", "100000002.1", "GPA.5"))["ResultCode"], ShopRules::AlreadyProcessed)
        << "the purchase its owner was credited for";
}

TEST_F(ShopRulesTest, APurchaseIsKnownAgainByItsTokenNotByItsOrderId) {
    // Two devices of one account, each with a store that started afresh: the same order id twice.
    const json first = Signed("gem_0120", PrePurchase("gem_0120"), "GPA.STANDIN-0001");
    const json second = Signed("gem_0120", PrePurchase("gem_0120"), "GPA.STANDIN-0001", "token.second-device");
    EXPECT_EQ(Google(first)["ResultCode"], ShopRules::Processed);
    EXPECT_EQ(Google(second)["ResultCode"], ShopRules::Processed) << "another purchase with the same order id";
    EXPECT_EQ(Gems("google_amount"), "240");

    const json repeat = Signed("gem_0120", PrePurchase("gem_0120"), "GPA.other-order", "token.second-device");
    EXPECT_EQ(Google(repeat)["ResultCode"], ShopRules::AlreadyProcessed) << "a token credited before";
    EXPECT_EQ(Gems("google_amount"), "240");
    EXPECT_EQ(state["Shop"]["purchases"], json::array({"token.GPA.STANDIN-0001", "token.second-device"}));
}

TEST_F(ShopRulesTest, SignedDataWithoutAPurchaseTokenIsRefused) {
    const std::string data = json{{"orderId", "GPA.10"}, {"productId", "gem_0120"},
                                  {"developerPayload", PrePurchase("gem_0120")}}
                                 .dump();
    const json body = {{"SignedData", data}, {"Signature", platform::StandInStore::Signature(data)}};
    EXPECT_EQ(Google(body)["ResultCode"], ShopRules::InvalidReceipt);
    EXPECT_EQ(Gems("google_amount"), "0");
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

/// The sample shop with the daily pack limited to 2 in total and 1 a day.
struct ShopRulesLimitTest : ShopRulesTest {
    void SetUp() override {
        ShopRulesTest::SetUp();
        if (HasFatalFailure()) return;
        const std::filesystem::path sample = std::filesystem::path(std::getenv("CLIENT_SOURCE_DIR")) / "data/sample/master";
        std::filesystem::copy(sample, master.Path(), std::filesystem::copy_options::recursive);
        std::ofstream(master.Path() / "virtual_money_shop_pack.csv")
            << "id,shop_type,shop_id,total_limit,daily_limit,object_name,member_name,control_period\n"
               "1,2,11,1,0,,,0\n"
               "3,2,13,2,1,,,0\n";
        auto loaded = devserver::ShopTables::Load(master.Path());
        ASSERT_TRUE(loaded) << loaded.Error();
        tables = std::move(*loaded);
    }
    /// Buys the product on the day, from its payload to the credit.
    void Buy(const std::string& product, int day) {
        call.now = ShopRulesDay(day);
        const std::string order = "GPA.limit-" + std::to_string(++orders);
        EXPECT_EQ(Google(Signed(product, PrePurchase(product), order))["ResultCode"], ShopRules::Processed) << order;
    }
    bool PrePurchaseRefused(const std::string& product) {
        std::int32_t refusal = 0;
        const json body = {{"PlatformProductId", product}, {"ShopType", 2}};
        const bool refused = !ShopRules::Answer("shop/prePurchase", body.dump(), call, tables, state, &refusal);
        if (refused) {
            EXPECT_EQ(refusal, ShopRules::IllegalRequest);
        }
        return refused;
    }

    TempFolder master;
    int orders = 0;
};

struct LimitCase {
    const char* what;
    const char* product;
    const char* counters;  ///< PurchaseCounterInfo or PurchaseCounterInfoPack
    std::vector<int> buyDays;
    int checkDay;
    int amount;
    bool refused;
};

void PrintTo(const LimitCase& row, std::ostream* out) { *out << row.what; }

class ShopRulesLimits : public ShopRulesLimitTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(ShopRulesLimits, CountAsTheClientMeasuresAndRefuseAPayloadOnceALimitIsReached) {
    for (int day : GetParam().buyDays) Buy(GetParam().product, day);
    call.now = ShopRulesDay(GetParam().checkDay);
    const json info = Answer("shop/getBillingInfo", json::object())["BillingInfo"];
    ASSERT_EQ(info[GetParam().counters].size(), 1u) << info[GetParam().counters];
    EXPECT_EQ(info[GetParam().counters][0]["Amount"], GetParam().amount);
    const std::size_t payloads = state["Shop"]["payloads"].size();
    EXPECT_EQ(PrePurchaseRefused(GetParam().product), GetParam().refused);
    EXPECT_EQ(state["Shop"]["payloads"].size(), payloads + (GetParam().refused ? 0 : 1)) << "no payload opened when refused";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShopRulesLimits,
    testing::Values(LimitCase{"a daily-only sale bought today", "gem_daily_0120", "PurchaseCounterInfo", {0}, 0, 1, true},
                    LimitCase{"a daily-only sale bought yesterday", "gem_daily_0120", "PurchaseCounterInfo", {0}, 1, 0, false},
                    LimitCase{"a once-only pack bought days ago", "pack_beginner", "PurchaseCounterInfoPack", {0}, 3, 1, true},
                    LimitCase{"a pack of both limits bought today", "pack_daily", "PurchaseCounterInfoPack", {0}, 0, 1, true},
                    LimitCase{"a pack of both limits bought yesterday", "pack_daily", "PurchaseCounterInfoPack", {0}, 1, 1, false},
                    LimitCase{"a pack of both limits sold out in total", "pack_daily", "PurchaseCounterInfoPack", {0, 1}, 2, 2,
                              true}),
    testing_support::NameFromWhat{});

TEST_F(ShopRulesLimitTest, APayloadIssuedBelowTheLimitIsCreditedPastIt) {
    const std::string first = PrePurchase("pack_beginner"), second = PrePurchase("pack_beginner");
    EXPECT_EQ(Google(Signed("pack_beginner", first, "GPA.11"))["ResultCode"], ShopRules::Processed);
    EXPECT_TRUE(PrePurchaseRefused("pack_beginner"));
    const json late = Google(Signed("pack_beginner", second, "GPA.12"));
    EXPECT_EQ(late["ResultCode"], ShopRules::Processed) << "the store charged for it already";
    EXPECT_EQ(late["BillingInfo"]["PurchaseCounterInfoPack"], json::parse(R"([{"ShopPackID":1,"Amount":2}])"));
    EXPECT_EQ(state["Shop"]["orders"], json::array({"GPA.11", "GPA.12"}));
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
    json another = body;
    another["Receipt"] = json{{"productId", "app.gem.0600"}, {"developerPayload", PrePurchase("app.gem.0600")}}.dump();
    another["TransactionId"] = "1000002";
    EXPECT_EQ(Answer("shop/applePurchase", another)["BillingApplePurchase"]["ResultCode"], ShopRules::Processed)
        << "each transaction is one purchase";
    EXPECT_EQ(Gems("apple_amount"), "1200");
}

TEST_F(ShopRulesTest, ABodyThatIsNoObjectIsRefusedWithTheStateUntouched) {
    const json before = state;
    for (const char* path : {"shop/saveBirth", "shop/prePurchase", "shop/googlePurchase", "shop/applePurchase"})
        EXPECT_FALSE(ShopRules::Answer(path, "[1]", call, tables, state)) << path;
    EXPECT_EQ(state, before);
}

}  // namespace
