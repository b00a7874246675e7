/*
 * Feeds texts to the line splitter and checks the pieces it gives back in order. Split reports
 * through two callbacks, one for words and one for spaces; both append to a single vector, so the
 * comparison covers order as well as content. Each table row becomes a test named after its first
 * field.
 */
#include "browser-service/JapaneseLineBreaks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using browserservice::JapaneseLineBreaks;

struct BreakCase {
    const char* name;
    const char* text;
    std::vector<std::string> pieces;  ///< words as they are, spaces as "_"
    friend void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.name; }
};

class JapaneseLineBreaksPieces : public testing::TestWithParam<BreakCase> {};

TEST_P(JapaneseLineBreaksPieces, BreakWhereALineMayEnd) {
    std::vector<std::string> pieces;
    JapaneseLineBreaks::Split(
        GetParam().text, [&](const char* word) { pieces.emplace_back(word); },
        [&](const char*) { pieces.emplace_back("_"); });
    EXPECT_EQ(pieces, GetParam().pieces);
}

// In サーバーっ the long vowel mark and the small っ may not begin a line, so five characters give two
// pieces: サー and バーっ. Incomplete UTF-8 passes through unchanged as part of its word.
INSTANTIATE_TEST_SUITE_P(
    Texts, JapaneseLineBreaksPieces,
    testing::Values(BreakCase{"LatinAtSpaces", "two words", {"two", "_", "words"}},
                    BreakCase{"EachJapaneseCharacter", "開発用", {"開", "発", "用"}},
                    BreakCase{"ClosingPunctuationStaysWithThePrevious", "です。次", {"で", "す。", "次"}},
                    BreakCase{"SmallKanaAndLongVowelStay", "サーバーっ", {"サー", "バーっ"}},
                    BreakCase{"OpeningBracketStaysWithTheNext", "「はい」", {"「は", "い」"}},
                    BreakCase{"LatinBesideJapanese", "IPAゴシック2", {"IPA", "ゴ", "シッ", "ク", "2"}},
                    BreakCase{"BrokenBytesAreKept", "a\xff\xe3\x81", {"a\xff\xe3\x81"}},
                    BreakCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<BreakCase>& info) { return info.param.name; });

}  // namespace
