/*
 * Checks helpers that take UTF-8 bytes but measure text in 16-bit units, so counts, cut points and
 * find positions match those of a UTF-16 string. A table drives the prefix cut, and plain tests
 * cover counting, searching and the byte order mark.
 */
#include "engine/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// U+1F600 takes two 16-bit units and four bytes.
const std::string Utf8TestFace = "\xF0\x9F\x98\x80";

// The count is in 16-bit units, while text and prefix hold UTF-8 bytes.
struct Utf8PrefixCase {
    const char* name;
    std::string text;
    std::size_t count;
    std::string prefix;
};

void PrintTo(const Utf8PrefixCase& c, std::ostream* out) { *out << c.name; }

class Utf8FirstUtf16Units : public testing::TestWithParam<Utf8PrefixCase> {};

TEST_P(Utf8FirstUtf16Units, CutsOnlyBetweenCodePoints) {
    EXPECT_EQ(engine::FirstUtf16Units(GetParam().text, GetParam().count), GetParam().prefix);
}

// In "a", face, "b" the face fills units 1 and 2: a count of 2 would split it and gives "a", a
// count of 3 takes it whole. "\xFF" and "a" are separate literals because a hex escape would
// swallow the "a" as another digit.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8FirstUtf16Units,
    testing::Values(Utf8PrefixCase{"Ascii", "abc", 2, "ab"}, Utf8PrefixCase{"Zero", "abc", 0, ""},
                    Utf8PrefixCase{"Japanese", "こんにちは", 3, "こんに"},
                    Utf8PrefixCase{"PastTheEnd", "ab", 9, "ab"},
                    Utf8PrefixCase{"BeforeAPair", "a" + Utf8TestFace + "b", 1, "a"},
                    Utf8PrefixCase{"InsideAPairStopsBeforeIt", "a" + Utf8TestFace + "b", 2, "a"},
                    Utf8PrefixCase{"AfterAPair", "a" + Utf8TestFace + "b", 3, "a" + Utf8TestFace},
                    Utf8PrefixCase{"MalformedByteIsOneUnit", "\xFF" "a", 1, "\xFF"}),
    [](const auto& info) { return info.param.name; });

TEST(Utf8Test, CountsSixteenBitUnits) {
    EXPECT_EQ(engine::CountUtf16Units(""), 0u);
    EXPECT_EQ(engine::CountUtf16Units("abc"), 3u);
    EXPECT_EQ(engine::CountUtf16Units("魔導士"), 3u);
    EXPECT_EQ(engine::CountUtf16Units("a" + Utf8TestFace), 3u);
    EXPECT_EQ(engine::CountUtf16Units("\xE3\x81"), 2u);  // a cut-off sequence: each byte is U+FFFD
}

// The face fills units 0 and 1, so "a" stands at 2 and 4, and 5 is the end of the text.
TEST(Utf8Test, FindsInSixteenBitUnits) {
    const std::string text = Utf8TestFace + "aba";
    EXPECT_EQ(engine::FindUtf16(text, "a"), 2u);
    EXPECT_EQ(engine::FindUtf16(text, "a", 3), 4u);
    EXPECT_EQ(engine::FindUtf16(text, "a", 5), std::string::npos);
    EXPECT_EQ(engine::FindUtf16(text, "a", 99), std::string::npos);
    EXPECT_EQ(engine::FindUtf16("彼は魔導士だ", "魔導士"), 2u);
    // A start inside a pair searches after the pair.
    EXPECT_EQ(engine::FindUtf16(text, Utf8TestFace, 1), std::string::npos);
    EXPECT_EQ(engine::FindUtf16(text, Utf8TestFace, 0), 0u);
}

TEST(Utf8Test, DropsOneLeadingByteOrderMark) {
    const std::string mark = "\xEF\xBB\xBF";
    EXPECT_EQ(engine::WithoutByteOrderMark(mark + "abc"), "abc");
    EXPECT_EQ(engine::WithoutByteOrderMark(mark + mark + "a"), mark + "a");
    EXPECT_EQ(engine::WithoutByteOrderMark("a" + mark), "a" + mark);
    EXPECT_EQ(engine::WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
    EXPECT_EQ(engine::WithoutByteOrderMark(""), "");
}

}  // namespace
