/*
 * Feeds markup strings to a rich text parser and compares the styled runs it returns. Tags for
 * colour, size and bold change the style of the text that follows, starting from a base style, and
 * a tag that cannot be understood stays in the output as ordinary text. The table gives one row
 * per rule, and two further tests cover the plain mode and arbitrary bytes.
 */
#include "engine/RichText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color;
using engine::RichText;
using engine::TextRun;
using engine::TextStyle;

// The half-transparent alpha is deliberate input: it shows whether a colour tag multiplies the
// base alpha or replaces it.
const TextStyle Base{Color{1, 1, 1, 0.5f}, 20, false};
// What #ff0000 becomes on the base style: a tag without alpha counts as opaque, so 1 * 0.5 leaves
// 0.5.
const Color Red{1, 0, 0, 0.5f};

TextStyle With(Color color, float size = 20, bool bold = false) { return {color, size, bold}; }

struct ParseCase {
    const char* name;
    const char* markup;
    std::vector<TextRun> runs;
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class RichTextParses : public testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParses, IntoStyledRuns) {
    const auto runs = RichText::Parse(GetParam().markup, Base);
    // Stops on a different number of runs, since the loop indexes both lists together.
    ASSERT_EQ(runs.size(), GetParam().runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, GetParam().runs[i].text) << "run " << i;
        EXPECT_EQ(runs[i].style.size, GetParam().runs[i].style.size) << "run " << i;
        EXPECT_EQ(runs[i].style.bold, GetParam().runs[i].style.bold) << "run " << i;
        // Colours go through 8-bit channels, so they are compared with a tolerance. Size and
        // weight must match exactly.
        EXPECT_NEAR(runs[i].style.color.r, GetParam().runs[i].style.color.r, 1e-3) << "run " << i;
        EXPECT_NEAR(runs[i].style.color.g, GetParam().runs[i].style.color.g, 1e-3) << "run " << i;
        EXPECT_NEAR(runs[i].style.color.b, GetParam().runs[i].style.color.b, 1e-3) << "run " << i;
        EXPECT_NEAR(runs[i].style.color.a, GetParam().runs[i].style.color.a, 1e-3) << "run " << i;
    }
}

// The alpha 80 is hexadecimal for 128, so the expected alpha is 0.5 * 128 / 255, about 0.25. When
// an opening tag is rejected, its closing tag has nothing to close and stays as text too. Empty
// runs are dropped, so a pair with nothing inside leaves just the text around it. Tags need not
// nest properly: in the crossed case the bold end tag removes bold alone, and y keeps its red
// until the colour is closed.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParses,
    testing::Values(
        ParseCase{"Plain", "abc", {{"abc", Base}}},
        ParseCase{"Empty", "", {}},
        ParseCase{"ColourPair", "a<color=#ff0000>bc</color>d", {{"a", Base}, {"bc", With(Red)}, {"d", Base}}},
        ParseCase{"ColourWithAlphaMultipliesBaseAlpha",
                  "<color=#00ff0080>x</color>",
                  {{"x", With({0, 1, 0, 0.5f * 128 / 255.0f})}}},
        ParseCase{"NamedColour", "<color=orange>期間</color>", {{"期間", With({1, 165 / 255.0f, 0, 0.5f})}}},
        ParseCase{"EmptyPairWhileTyping", "a<color=#ff0000></color>", {{"a", Base}}},
        ParseCase{"SizeAndBoldNest",
                  "<size=30><b>大</b>中</size>小",
                  {{"大", With(Base.color, 30, true)}, {"中", With(Base.color, 30)}, {"小", Base}}},
        ParseCase{"FractionalSize", "<size=12.5>x</size>", {{"x", With(Base.color, 12.5f)}}},
        ParseCase{"HugeSizeIsClamped", "<size=100000>x</size>", {{"x", With(Base.color, RichText::MaxSize)}}},
        ParseCase{"UnclosedTagRunsToTheEnd", "<b>ab", {{"ab", With(Base.color, 20, true)}}},
        ParseCase{"CloseWithoutOpenIsText", "a</b>c", {{"a</b>c", Base}}},
        ParseCase{"UnknownTagIsText", "<i>x</i>", {{"<i>x</i>", Base}}},
        ParseCase{"BadColourIsText", "<color=#ff00>x</color>", {{"<color=#ff00>x</color>", Base}}},
        ParseCase{"BadHexDigitIsText", "<color=#gg0000>x", {{"<color=#gg0000>x", Base}}},
        ParseCase{"BadSizeIsText", "<size=abc>x", {{"<size=abc>x", Base}}},
        ParseCase{"NegativeSizeIsText", "<size=-4>x", {{"<size=-4>x", Base}}},
        ParseCase{"LoneOpeningBracket", "1 < 2", {{"1 < 2", Base}}},
        ParseCase{"BracketBeforeTag", "a<<b>c", {{"a<", Base}, {"c", With(Base.color, 20, true)}}},
        ParseCase{"UnterminatedTag", "x<color=#ff0000", {{"x<color=#ff0000", Base}}},
        ParseCase{"CrossedTagsCloseByKind",
                  "<b><color=#ff0000>x</b>y</color>z",
                  {{"x", With(Red, 20, true)}, {"y", With(Red)}, {"z", Base}}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(RichText, PlainKeepsMarkupAsText) {
    const auto runs = RichText::Plain("<b>x</b>", Base);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
}

TEST(RichText, ArbitraryBytesNeverBreakTheParser) {
    std::string noise;
    // 251 is prime and does not divide 7919, so the remainders run through all values from 0 to
    // 250, about eight times over. That includes zero bytes, brackets and invalid UTF-8.
    for (int i = 0; i < 2000; ++i) noise.push_back(static_cast<char>((i * 7919) % 251));
    noise += "<color=<size=<b></b></color=>";
    std::size_t total = 0;
    for (const TextRun& run : RichText::Parse(noise, Base)) total += run.text.size();
    // The exact runs do not matter here. The point is that parsing ends normally and still returns
    // text.
    EXPECT_GT(total, 0u);
}

}  // namespace
