/*
 * Checks how text is broken into lines, measured and aligned, mostly on TextLayout directly and
 * without a runtime. Styled text goes through Build, which yields lines of glyphs with sizes;
 * Align then gives those lines their positions in a rectangle. The last test goes through the Text
 * component instead, whose preferred sizes depend on its rectangle and overflow mode.
 */
#include "engine/TextLayout.h"

#include "engine/Text.h"
#include "engine/Utf8.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

namespace {

using engine::RichText;
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextStyle;

const TextStyle Style{engine::Color::White(), 20, false};

// Turns the glyphs of a line back into UTF-8, so that the expected lines can be written as
// ordinary string literals.
std::string LineText(const engine::TextLine& line) {
    std::u32string text;
    for (const auto& glyph : line.glyphs) text.push_back(glyph.codepoint);
    std::string utf8;
    for (char32_t c : text) engine::AppendUtf8(utf8, c);
    return utf8;
}

// A width of 0 means no wrapping; only line breaks in the text then start a new line.
struct WrapCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class TextLayoutWraps : public testing::TestWithParam<WrapCase> {};

// Blanks and line breaks at which a line ends are not part of it: "ab cd ef" at width 50 gives "ab
// cd", exactly 50 wide, and "ef". A closing mark may not start a line: at 60 three wide characters
// fit, but the mark would come fourth, so the character before it moves down with it.
TEST_P(TextLayoutWraps, IntoLines) {
    const auto layout = TextLayout::Build(RichText::Plain(GetParam().text, Style), GetParam().width, 1);
    std::vector<std::string> lines;
    for (const auto& line : layout.Lines()) lines.push_back(LineText(line));
    EXPECT_EQ(lines, GetParam().lines);
}

// At size 20 a Japanese character is 20 wide and a Latin one 10.
INSTANTIATE_TEST_SUITE_P(
    Table, TextLayoutWraps,
    testing::Values(WrapCase{"NoWrapWithoutWidth", "あいうえおかきくけこ", 0, {"あいうえおかきくけこ"}},
                    WrapCase{"JapaneseBreaksAnywhere", "あいうえおかき", 60, {"あいう", "えおか", "き"}},
                    WrapCase{"ClosingPunctuationStaysWithItsWord", "あいう。えお", 60, {"あい", "う。え", "お"}},
                    WrapCase{"LatinBreaksAtSpaces", "ab cd ef", 50, {"ab cd", "ef"}},
                    WrapCase{"LongWordBreaksInside", "abcdefgh", 50, {"abcde", "fgh"}},
                    WrapCase{"NewlinesBreak", "a\nb\n", 0, {"a", "b", ""}},
                    WrapCase{"MixedScripts", "HPが回復", 60, {"HPが回", "復"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(TextLayout, AdvancesFollowTheFontCells) {
    // A Latin letter takes half the font size; kana, kanji and full-width forms take all of it,
    // and a line break takes nothing.
    EXPECT_EQ(TextLayout::Advance(U'A', 20), 10);
    EXPECT_EQ(TextLayout::Advance(U'あ', 20), 20);
    EXPECT_EQ(TextLayout::Advance(U'漢', 20), 20);
    EXPECT_EQ(TextLayout::Advance(U'Ａ', 20), 20);
    EXPECT_EQ(TextLayout::Advance(U'〜', 20), 20);
    EXPECT_EQ(TextLayout::Advance(U'\n', 20), 0);
}

TEST(TextLayout, LineHeightFollowsTheLargestRun) {
    // The first line holds a at 10 and b, at size 40, at 20, which makes the width 30. Its height
    // is that of the larger run, so the total is 40 + 20 = 60.
    const auto layout = TextLayout::Build(RichText::Parse("a<size=40>b</size>\nc", Style), 0, 1);
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_EQ(layout.Lines()[0].height, 40);
    EXPECT_EQ(layout.Lines()[1].height, 20);
    EXPECT_EQ(layout.Height(), 60);
    EXPECT_EQ(layout.Width(), 30);
}

struct AlignCase {
    TextAnchor anchor;
    float x, top;
};

class TextLayoutAligns : public testing::TestWithParam<AlignCase> {};

TEST_P(TextLayoutAligns, InTheRectangle) {
    auto layout = TextLayout::Build(RichText::Plain("ab", Style), 0, 1);
    // The line is 20 by 20 in a rectangle of 100 by 50: right is 100 - 20 = 80, centre is 40,
    // middle is (50 - 20) / 2 = 15 and lower is 30.
    layout.Align(100, 50, GetParam().anchor);
    EXPECT_EQ(layout.Lines()[0].x, GetParam().x);
    EXPECT_EQ(layout.Lines()[0].top, GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextLayoutAligns,
                         testing::Values(AlignCase{TextAnchor::UpperLeft, 0, 0}, AlignCase{TextAnchor::UpperRight, 80, 0},
                                         AlignCase{TextAnchor::MiddleCenter, 40, 15},
                                         AlignCase{TextAnchor::LowerCenter, 40, 30},
                                         AlignCase{TextAnchor::LowerRight, 80, 30}));

TEST(Text, PreferredSizesWrapAtTheRectangleWidth) {
    testing_support::TestRuntime test;
    auto& canvas = testing_support::MakeCanvas(test.runtime, {400, 300});
    auto& rect = testing_support::MakeRect(canvas, "Label", {60, 20});
    auto& text = rect.GetObject().AddComponent<engine::Text>();
    text.SetFontSize(20);
    text.SetText("<color=#ff0000>あいうえお</color>");
    // The preferred width ignores the rectangle: five characters of 20. The height does not: at 60
    // wide they take two lines, and one line once overflow is allowed. With rich text off the tags
    // count as text and widen the label.
    EXPECT_EQ(text.PreferredWidth(), 100);
    EXPECT_EQ(text.PreferredHeight(), 40);
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    EXPECT_EQ(text.PreferredHeight(), 20);
    text.SetSupportRichText(false);
    EXPECT_GT(text.PreferredWidth(), 100);
}

}  // namespace
