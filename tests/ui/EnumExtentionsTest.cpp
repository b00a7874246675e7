/*
 * Checks the flag test and the parsing of enum members from text, mostly through tables of cases
 * whose `what` field names the test. HasFlag is tried on plain integers and on enums, TryParse on
 * Attribute and on a local enum that brings its own name table.
 */
#include "ui/extensions/EnumExtentions.h"

#include "ui/extensions/Attribute.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

struct FlagCase {
    const char* what;
    uint64_t value;
    uint64_t flag;
    bool expected;
};

class EnumExtentionsHasFlag : public testing::TestWithParam<FlagCase> {};

TEST_P(EnumExtentionsHasFlag, IsTrueWhenAnyBitIsShared) {
    EXPECT_EQ(EnumExtentions::HasFlag(GetParam().value, GetParam().flag), GetParam().expected);
}

// In the first row 0b10010 and 0b10100 share 0b10000, and that one bit is enough. A zero flag
// shares no bit with any value, so it gives false even against 0xffff.
INSTANTIATE_TEST_SUITE_P(
    Bits, EnumExtentionsHasFlag,
    testing::Values(FlagCase{"one_of_two_flag_bits_set", 0b10010, 0b10100, true},
                    FlagCase{"no_flag_bit_set", 0b10010, 0b00100, false},
                    FlagCase{"zero_flag_never_matches", 0xffff, 0, false},
                    FlagCase{"high_bit", 0x8000000000000000ull, 0x8000000000000001ull, true}),
    testing_support::NameFromWhat());

TEST(EnumExtentions, HasFlagReadsEnumsAndNegativeNumbersAsUnsignedBits) {
    enum class Mask : int32_t { A = 1, B = 2, AB = 3 };
    EXPECT_TRUE(EnumExtentions::HasFlag(Mask::AB, Mask::B));
    EXPECT_FALSE(EnumExtentions::HasFlag(Mask::A, Mask::B));
    // Minus one has its 64 bits set in two's complement, so it shares bit 63 with the flag.
    EXPECT_TRUE(EnumExtentions::HasFlag(int64_t{-1}, uint64_t{1} << 63));
}

struct ParseCase {
    const char* what;
    const char* text;
    bool parsed;
    Attribute result;
};

class EnumExtentionsTryParse : public testing::TestWithParam<ParseCase> {};

TEST_P(EnumExtentionsTryParse, GivesTheMemberOrFalseAndZero) {
    // Starts at a member that no row expects, so a failed parse that left the result untouched
    // would show.
    Attribute result = Attribute::Wind;
    EXPECT_EQ(EnumExtentions::TryParse(GetParam().text, result), GetParam().parsed);
    EXPECT_EQ(result, GetParam().result);
}

// Parsing "None" and failing to parse both give None; the return value alone tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Words, EnumExtentionsTryParse,
    testing::Values(ParseCase{"exact name", "Fire", true, Attribute::Fire},
                    ParseCase{"zero member by name", "None", true, Attribute::None},
                    ParseCase{"lower case", "fire", false, Attribute::None},
                    ParseCase{"empty", "", false, Attribute::None},
                    ParseCase{"padded", " Fire", false, Attribute::None},
                    ParseCase{"number", "1", false, Attribute::None}),
    testing_support::NameFromWhat());

// A folder may bring its own name rows; only `name` and `value` are read.
namespace other {
enum class Status : int32_t { Off = 0, On = 7 };
struct Row {
    const char* name;
    int32_t value;
};
constexpr std::array<Row, 2> StatusRows{{{"Off", 0}, {"On", 7}}};
// Found by argument-dependent lookup, so it has to stand in the enum's own namespace; the unnamed
// argument serves just to pick the overload. The returned reference stays valid because StatusRows
// has static storage.
const std::array<Row, 2>& EnumNames(Status) { return StatusRows; }
}  // namespace other

TEST(EnumExtentions, TryParseTakesAnyNameTableFoundBesideTheEnum) {
    other::Status status = other::Status::Off;
    EXPECT_TRUE(EnumExtentions::TryParse("On", status));
    EXPECT_EQ(status, other::Status::On);
}

}  // namespace
