#include "sdk/core/CountryCode.h"

#include "sdk/storage/ApplicationCache.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <set>
#include <string>

namespace {

using Tessera::CountryCode;
using Text = std::optional<std::string>;

struct CountryCodeTest : testing::Test {
    void SetUp() override { Tessera::ApplicationCache::Reset(); }
    void TearDown() override { Tessera::ApplicationCache::Reset(); }
};

TEST_F(CountryCodeTest, TheTableHoldsItsMembersInLcidOrder) {
    const auto all = CountryCode::All<CountryCode>();
    ASSERT_EQ(all->size(), 243u);
    std::set<std::string> alpha2;
    for (std::size_t i = 0; i < all->size(); ++i) {
        alpha2.insert((*all)[i]->Iso3166P1Alpha2());
        if (i > 0) {
            EXPECT_LT((*all)[i - 1]->Lcid(), (*all)[i]->Lcid());
        }
    }
    EXPECT_EQ(alpha2.size(), 139u);
    EXPECT_EQ(CountryCode::JP1041.ToString(), "JP1041");
    EXPECT_EQ(CountryCode::Caribbean9225.Iso3166P1Alpha3(), "029");
}

struct LcidCase {
    int32_t lcid;
    Text defaultValue;
    Text expected;
    friend void PrintTo(const LcidCase& c, std::ostream* os) { *os << c.lcid; }
};

struct Lcids : CountryCodeTest, testing::WithParamInterface<LcidCase> {};

TEST_P(Lcids, GiveTheAlpha2CodeOrTheDefault) {
    EXPECT_EQ(CountryCode::LcidToIso3166P1Alpha2(GetParam().lcid, GetParam().defaultValue), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(CountryCode, Lcids,
                         testing::Values(LcidCase{1041, "??", "JP"}, LcidCase{1034, "??", "??"},
                                         LcidCase{0, std::nullopt, std::nullopt}, LcidCase{9225, "??", "029"},
                                         LcidCase{22538, "??", "419"}, LcidCase{4096, "??", "ID"}));

struct Alpha3Case {
    std::optional<std::string> alpha3;
    Text expected;
    friend void PrintTo(const Alpha3Case& c, std::ostream* os) { *os << c.alpha3.value_or("(none)"); }
};

struct Alpha3Codes : CountryCodeTest, testing::WithParamInterface<Alpha3Case> {};

TEST_P(Alpha3Codes, GiveTheAlpha2CodeOrTheDefault) {
    EXPECT_EQ(CountryCode::Iso3166P1Alpha3ToIso3166P1Alpha2(GetParam().alpha3, "--"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(CountryCode, Alpha3Codes,
                         testing::Values(Alpha3Case{"JPN", "JP"}, Alpha3Case{"jpn", "--"}, Alpha3Case{"JP", "--"},
                                         Alpha3Case{std::nullopt, "--"}, Alpha3Case{"419", "419"},
                                         Alpha3Case{"TAJ", "TJ"}, Alpha3Case{"TJK", "--"}, Alpha3Case{"SCG", "CS"},
                                         Alpha3Case{"ZAF", "ZA"}));

}  // namespace
