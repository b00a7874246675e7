/*
 * Checks that ParseF reads decimal text with optional sign, blanks and exponent, and reports other
 * text by std::invalid_argument, where TryParseF gives an empty optional.
 */
#include "ui/extensions/FloatExtentions.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>

namespace {

struct FloatParseCase {
    const char* what;
    const char* text;
    float value;
};

class FloatExtentionsParseF : public testing::TestWithParam<FloatParseCase> {};

TEST_P(FloatExtentionsParseF, ReadsDecimalText) {
    EXPECT_FLOAT_EQ(FloatExtentions::ParseF(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, FloatExtentionsParseF,
    testing::Values(FloatParseCase{"fraction", "1.5", 1.5f}, FloatParseCase{"negative integer", "-2", -2.0f},
                    FloatParseCase{"plus and blanks", " +0.25 ", 0.25f}, FloatParseCase{"no leading digit", ".5", 0.5f},
                    FloatParseCase{"no trailing digit", "3.", 3.0f}, FloatParseCase{"exponent", "1e-3", 0.001f}),
    testing_support::NameFromWhat());

class FloatExtentionsParseFFailure : public testing::TestWithParam<const char*> {};

TEST_P(FloatExtentionsParseFFailure, ThrowsToTheCaller) {
    EXPECT_THROW(FloatExtentions::ParseF(GetParam()), std::invalid_argument);
    EXPECT_FALSE(FloatExtentions::TryParseF(GetParam()).has_value());
}

// 1e40 is well formed but beyond the range of float, and is refused with the same exception as
// malformed text. Infinities and NaN are refused in any case and with a sign or blanks. These rows
// have no name field, so the tests go by index.
INSTANTIATE_TEST_SUITE_P(NoNumbers, FloatExtentionsParseFFailure,
                         testing::Values("", "-", "abc", "1,5", "1.5x", "+-1", "--1", "1e", "1e40", "0x10", "inf",
                                         "-infinity", "nan", " NaN "));

TEST(FloatExtentions, ParseFReadsAPointWhateverTheProcessLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the new facet and deletes it with its last copy. The global
    // locale is shared by the process, so the previous one is kept and put back at the end.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    EXPECT_FLOAT_EQ(FloatExtentions::ParseF("1.5"), 1.5f);
    EXPECT_THROW(FloatExtentions::ParseF("1,5"), std::invalid_argument);
    std::locale::global(previous);
}

}  // namespace
