/*
 * Checks the lookup of a currency by its code: a code in the table that has a symbol gives that
 * currency, and other input gives the caller's fallback, which may itself be empty. A table of
 * cases covers the lookup, and a separate test guards an invisible character in some symbols.
 */
#include "sdk/billing/Currency.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using Tessera::Billing::Currency;

struct ResolveCase {
    const char* what;
    friend void PrintTo(const ResolveCase& c, std::ostream* os) { *os << c.what; }
    std::optional<std::string_view> code;
    std::optional<Currency> fallback;
    std::optional<Currency> expected;
};

class CurrencyResolve : public testing::TestWithParam<ResolveCase> {};

TEST_P(CurrencyResolve, FindsTheTableSymbolOrGivesTheDefault) {
    const ResolveCase& c = GetParam();
    EXPECT_EQ(Currency::Resolve(c.code, c.fallback), c.expected);
}

const Currency Dollar("USD", "$");

// A row that is found wins over the fallback: EUR with Dollar still gives the euro. Matching is
// case-sensitive, so "jpy" with Dollar gives Dollar. GEL and RON count as not found because they
// have no symbol. AED, ZAR and ZZZ probe the two ends of the table, where a search that stops one
// row early or runs past the end would show.
INSTANTIATE_TEST_SUITE_P(
    Currency, CurrencyResolve,
    testing::Values(ResolveCase{"yen is the full width sign", "JPY", std::nullopt, Currency("JPY", "\uFFE5")},
                    ResolveCase{"yuan is the ordinary yen sign", "CNY", std::nullopt, Currency("CNY", "\u00A5")},
                    ResolveCase{"euro", "EUR", Dollar, Currency("EUR", "\u20AC")},
                    ResolveCase{"a shared sign", "NOK", std::nullopt, Currency("NOK", "kr")},
                    ResolveCase{"a sign of letters", "UZS", std::nullopt, Currency("UZS", "so\u02BBm")},
                    ResolveCase{"an arabic sign keeps its right to left mark", "SAR", std::nullopt,
                                Currency("SAR", "\u0631.\u0633.\u200F")},
                    ResolveCase{"lower case", "jpy", std::nullopt, std::nullopt},
                    ResolveCase{"lower case with a default", "jpy", Dollar, Dollar},
                    ResolveCase{"not in the table", "XXX", Dollar, Dollar},
                    ResolveCase{"empty", "", std::nullopt, std::nullopt},
                    ResolveCase{"empty with a default", "", Dollar, Dollar},
                    ResolveCase{"none", std::nullopt, std::nullopt, std::nullopt},
                    ResolveCase{"none with a default", std::nullopt, Dollar, Dollar},
                    ResolveCase{"lari has no symbol", "GEL", std::nullopt, std::nullopt},
                    ResolveCase{"leu has no symbol", "RON", Dollar, Dollar},
                    ResolveCase{"the first row", "AED", std::nullopt, Currency("AED", "\u062F.\u0625.\u200F")},
                    ResolveCase{"the last row", "ZAR", std::nullopt, Currency("ZAR", "R")},
                    ResolveCase{"past the last row", "ZZZ", std::nullopt, std::nullopt}),
    testing_support::NameFromWhat());

// The mark has no visible glyph, so its loss from a symbol would be easy to overlook in the
// table's source.
TEST(CurrencyTable, EveryArabicScriptAbbreviationEndsInARightToLeftMark) {
    for (const char* code : {"AED", "BHD", "DZD", "EGP", "IQD", "JOD", "KWD", "LBP", "LYD", "MAD", "OMR", "QAR", "SAR",
                             "SYP", "TND", "YER"}) {
        const auto currency = Currency::Resolve(code);
        // Stops the test at a missing code, because the next line dereferences the optional; the
        // codes after it then go unchecked.
        ASSERT_TRUE(currency) << code;
        EXPECT_TRUE(currency->Symbol().ends_with(".\u200F")) << code;
    }
}

}  // namespace
