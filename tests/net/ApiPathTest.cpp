#include "net/ApiPath.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using net::ExtraHeader;

// Every call of the catalogue, in its order.
const std::vector<std::string> AllPaths = {
    "other/term", "user/regist", "user/login", "master/list", "user/data", "user/loginBonus", "application/resume",
    "user/update", "user/setting", "data_link/getStatus", "data_link/link", "data_link/getRecoveryData",
    "data_link/overwrite", "data_link/saveMigrateLog", "data_link/unlink", "quest/start", "quest/resume",
    "quest/restart", "quest/continue", "quest/end", "quest/gameover", "quest/giveup", "user/apRecovery",
    "character/list", "party/save", "equipment/lock", "equipment/unlock", "equipment/sell", "user/expandInventory",
    "enhancement/character", "enhancement/elementStone", "enhancement/equipment", "awakening/character",
    "awakening/elementStone", "alchemy/combine", "alchemy/transform", "gacha/list", "gacha/start",
    "treasure/getActiveTreasure", "treasure/isPromotion", "treasure/getTreasureInfo", "shop/getBillingInfo",
    "shop/saveBirth", "shop/prePurchase", "shop/googlePurchase", "shop/applePurchase", "shop/saveClientOperationLog",
    "event/eventTop", "event/setJoin", "present/badge", "present/list", "present/receive", "challenge/list",
    "challenge/receive", "challenge/equip", "challenge/achievement", "exchange/list", "exchange/start",
    "friend/list", "friend/search", "friend/follow", "friend/unFollow", "friend/unFollower",
    "tutorial/setTutorialProgress", "tutorial/setDescriptionOfFunctionProgress", "tutorial/tutorialDone",
    "push_notification/getConfig", "push_notification/setConfig", "push_notification/setToken",
};

TEST(ApiPath, ListsEveryCallOnceInCatalogueOrder) {
    std::vector<std::string> listed;
    for (const auto& entry : net::ApiPaths()) listed.emplace_back(entry.path);
    EXPECT_EQ(listed, AllPaths);
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size());
}

TEST(ApiPath, VersionSumsFollowThePrefixRule) {
    for (const auto& entry : net::ApiPaths())
        EXPECT_EQ(entry.versionSums, net::CarriesVersionSums(entry.path)) << entry.path;
    EXPECT_FALSE(net::CarriesVersionSums("/quest/continue"));
    EXPECT_TRUE(net::CarriesVersionSums("/quest/end"));
}

TEST(ApiPath, OnlyRegistrationGoesWithoutRequestId) {
    for (const auto& entry : net::ApiPaths()) EXPECT_EQ(entry.requestId, entry.path != "user/regist") << entry.path;
}

TEST(ApiPath, QuestContinueIsTheOnlyQuestCallWithoutSums) {
    for (const auto& entry : net::ApiPaths()) {
        if (entry.path.starts_with("quest/")) {
            EXPECT_EQ(entry.versionSums, entry.path != "quest/continue") << entry.path;
        }
    }
}

struct HeaderCase {
    const char* path;
    ExtraHeader headers;
};

class ExtraHeaders : public testing::TestWithParam<HeaderCase> {};

TEST_P(ExtraHeaders, AreCarriedOnlyWhereTheCallNeedsThem) {
    const auto* entry = net::FindApiPath(GetParam().path);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->extraHeaders, GetParam().headers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtraHeaders,
    testing::Values(HeaderCase{"user/regist", ExtraHeader::MaskData},
                    HeaderCase{"user/login", ExtraHeader::SearchId | ExtraHeader::AuthCount |
                                                 ExtraHeader::Authorization | ExtraHeader::MaskData},
                    HeaderCase{"quest/start", ExtraHeader::MasterHash},
                    HeaderCase{"quest/resume", ExtraHeader::MasterHash},
                    HeaderCase{"quest/restart", ExtraHeader::None}, HeaderCase{"user/data", ExtraHeader::None}));

TEST(ApiPath, NoOtherCallCarriesExtraHeaders) {
    int withHeaders = 0;
    for (const auto& entry : net::ApiPaths()) withHeaders += entry.extraHeaders != ExtraHeader::None;
    EXPECT_EQ(withHeaders, 4);
}

TEST(ApiPath, SignatureExemptionsAreRegistrationLoginAndRecovery) {
    std::set<std::string_view> exempt;
    for (const auto& entry : net::ApiPaths())
        if (entry.signatureExempt) exempt.insert(entry.path);
    EXPECT_EQ(exempt, (std::set<std::string_view>{"user/regist", "user/login", "data_link/getRecoveryData"}));
}

struct ExemptCase {
    const char* path;
    bool exempt;
};

class SignatureExemption : public testing::TestWithParam<ExemptCase> {};

// The envelope asks with the absolute path; the suffixes and the prefix compare as plain text.
TEST_P(SignatureExemption, FollowsTheSuffixAndPrefixRuleWithOrWithoutTheLeadingSlash) {
    EXPECT_EQ(net::IsSignatureExempt(GetParam().path), GetParam().exempt) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SignatureExemption,
    testing::Values(ExemptCase{"/user/regist", true}, ExemptCase{"user/login", true}, ExemptCase{"/login", true},
                    ExemptCase{"/data_link/getRecoveryData", true}, ExemptCase{"/debug/reset", true},
                    ExemptCase{"/debugger/x", true}, ExemptCase{"/user/loginBonus", false},
                    ExemptCase{"/event/data_link/getRecoveryData", false}, ExemptCase{"/user/data", false},
                    ExemptCase{"/other/term", false}, ExemptCase{"quest/debug", false}));

TEST(ApiPath, LookupFindsTheEntryOfAPath) {
    const auto* achievement = net::FindApiPath("challenge/achievement");
    ASSERT_NE(achievement, nullptr);
    EXPECT_EQ(achievement->body, "ChallengeListRequest");
    EXPECT_EQ(net::FindApiPath("/challenge/achievement"), achievement);
    EXPECT_EQ(net::FindApiPath("quest/list"), nullptr);
    EXPECT_EQ(net::FindApiPath("other/privacy"), nullptr);
    EXPECT_EQ(net::FindApiPath("tutorial/tutorialDone")->body, "");
}

TEST(ApiPath, UnusedConstantsAndWebPagesAreNotCalls) {
    EXPECT_EQ(net::UnusedApiPaths().size(), 11u);
    for (auto path : net::UnusedApiPaths()) EXPECT_EQ(net::FindApiPath(path), nullptr) << path;
    EXPECT_EQ(net::WebPagePaths().size(), 7u);
}

}  // namespace
