/*
 * Checks percent-escaping of text, byte by byte, and the error for an absent text.
 */
#include "sdk/core/UriHelper.h"

#include "sdk/storage/ArgumentNullException.h"

#include <gtest/gtest.h>

namespace {

using Tessera::UriHelper;

struct EscapeCase {
    const char* text;
    const char* escaped;
};

class UriHelperEscapes : public testing::TestWithParam<EscapeCase> {};

TEST_P(UriHelperEscapes, AllButUnreservedBytes) { EXPECT_EQ(UriHelper::Escape(GetParam().text), GetParam().escaped); }

// Hex digits are lower case and the period is escaped too, while "~", "-" and "_" stay. A two-byte
// UTF-8 character becomes two escapes. Empty text is valid and stays empty, unlike an absent one.
INSTANTIATE_TEST_SUITE_P(Texts, UriHelperEscapes,
                         testing::Values(EscapeCase{"a b.c~", "a%20b%2ec~"}, EscapeCase{"", ""},
                                         EscapeCase{"AZaz09-_", "AZaz09-_"}, EscapeCase{"+*/?&=", "%2b%2a%2f%3f%26%3d"},
                                         EscapeCase{"\xC3\xA9", "%c3%a9"}));

TEST(UriHelperTest, AnAbsentTextIsAnArgumentError) {
    try {
        (void)UriHelper::Escape(std::nullopt);
        // Reached only if Escape() returned without throwing.
        FAIL();
    } catch (const Tessera::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "toEscape");
    }
}

}  // namespace
