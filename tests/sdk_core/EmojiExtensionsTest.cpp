#include "sdk/core/EmojiExtensions.h"

#include "sdk/storage/ArgumentException.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

using Tessera::EmojiExtensions;

struct EmojiCase {
    const char* name;
    std::string text;
    bool hasEmoji;
    std::string rejected;
    friend void PrintTo(const EmojiCase& c, std::ostream* os) { *os << c.name; }
};

class EmojiTexts : public testing::TestWithParam<EmojiCase> {};

TEST_P(EmojiTexts, AreFoundAndRemovedElementByElement) {
    EXPECT_EQ(EmojiExtensions::HasEmoji(GetParam().text), GetParam().hasEmoji);
    EXPECT_EQ(EmojiExtensions::RejectEmoji(GetParam().text), GetParam().rejected);
}

INSTANTIATE_TEST_SUITE_P(
    EmojiExtensions, EmojiTexts,
    testing::Values(
        EmojiCase{"Empty", "", false, ""},
        EmojiCase{"Ascii", "Player 1", false, "Player 1"},
        EmojiCase{"KanaAndKanji", "ゆうしゃ勇者", false, "ゆうしゃ勇者"},
        EmojiCase{"OneShortMarkStays", "Ame\u0301lie", false, "Ame\u0301lie"},
        EmojiCase{"TwoMarksMakeItLong", "e\u0301\u0302x", true, "x"},
        EmojiCase{"VoicedMarkOnKana", "か\u3099き", true, "き"},
        EmojiCase{"SupplementaryIdeograph", "a\U00020B9Fb", true, "ab"},
        EmojiCase{"Face", "hi\U0001F600", true, "hi"},
        EmojiCase{"MarkAfterSupplementaryStandsAlone", "\U0001F600\u0301", true, "\u0301"},
        EmojiCase{"HeartBySet", "I\u2764U", true, "IU"},
        EmojiCase{"HeartWithSelector", "I\u2764\uFE0FU", true, "IU"},
        EmojiCase{"KeycapRemovedWhole", "a1\uFE0F\u20E3b", true, "ab"},
        EmojiCase{"Symbols", "\u00A9\u00AE\u2122\uFFFDz", true, "z"},
        EmojiCase{"JoinerRemovedPieceByPiece", "\U0001F468\u200D\U0001F469!", true, "!"},
        EmojiCase{"LoneMarkFirst", "\u0301a", false, "\u0301a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EmojiExtensionsTest, TextThatIsNotUtf8IsAnArgumentError) {
    const std::string encodedSurrogate = "a\xED\xA0\x80";
    EXPECT_THROW(EmojiExtensions::RejectEmoji(encodedSurrogate), Tessera::ArgumentException);
    EXPECT_THROW(EmojiExtensions::HasEmoji("\xFF"), Tessera::ArgumentException);
    // An emoji before the bad element answers first.
    EXPECT_TRUE(EmojiExtensions::HasEmoji("\u00A9\xFF"));
}

}  // namespace
