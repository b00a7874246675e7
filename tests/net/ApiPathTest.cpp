#include "net/ApiPath.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <string_view>

namespace {

using net::ExtraHeader;

TEST(ApiPath, EveryCallIsListedOnceAndFoundByItsPathWithOrWithoutTheLeadingSlash) {
    std::set<std::string_view> listed;
    for (const auto& entry : net::ApiPaths()) {
        EXPECT_TRUE(listed.insert(entry.path).second) << entry.path;
        EXPECT_EQ(net::FindApiPath(entry.path), &entry);
        EXPECT_EQ(net::FindApiPath("/" + std::string(entry.path)), &entry);
    }
    EXPECT_EQ(listed.size(), 69u);
}

struct SumCase {
    const char* absolutePath;
    bool sums;
};

void PrintTo(const SumCase& c, std::ostream* out) { *out << c.absolutePath; }

class VersionSums : public testing::TestWithParam<SumCase> {};

// The indicator asks the rule with the request's absolute path; the prefixes compare as plain text.
TEST_P(VersionSums, FollowThePrefixRuleOnTheAbsolutePath) {
    EXPECT_EQ(net::CarriesVersionSums(GetParam().absolutePath), GetParam().sums);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, VersionSums,
    testing::Values(SumCase{"/user/login", false}, SumCase{"/master/list", false}, SumCase{"/shop/prePurchase", false},
                    SumCase{"/other/term", false}, SumCase{"/application/resume", false},
                    SumCase{"/data_link/link", false}, SumCase{"/push_notification/setToken", false},
                    SumCase{"/tutorial/tutorialDone", false}, SumCase{"/quest/continue", false},
                    SumCase{"/quest/start", true}, SumCase{"/quest/end", true}, SumCase{"/friend/list", true},
                    SumCase{"/gacha/start", true}, SumCase{"/present/badge", true}, SumCase{"/usertop/x", false},
                    SumCase{"/shopping/list", false}, SumCase{"/event/quest/continue", false},
                    SumCase{"/gacha/draw", true}, SumCase{"quest/start", true}, SumCase{"user/data", false}));

TEST(ApiPath, EachCallsSumsAreWhatTheRuleGivesItsPath) {
    for (const auto& entry : net::ApiPaths())
        EXPECT_EQ(entry.versionSums, net::CarriesVersionSums("/" + std::string(entry.path))) << entry.path;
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
