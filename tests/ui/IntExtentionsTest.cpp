/*
 * Checks three conversions: decimal text to a 32-bit integer, an id to its quest type, and a
 * number to a formation panel flag. Parse reports bad text by exception, whereas the other two
 * answer an argument outside their ranges with Unknown or None. The tables concentrate on the
 * edges of the ranges.
 */
#include "ui/extensions/IntExtentions.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>

namespace {

struct IntParseCase {
    const char* what;
    const char* text;
    int32_t value;
};

class IntExtentionsParse : public testing::TestWithParam<IntParseCase> {};

TEST_P(IntExtentionsParse, ReadsDecimalText) { EXPECT_EQ(IntExtentions::Parse(GetParam().text), GetParam().value); }

// Blanks around the number, a tab included, and a leading plus are accepted. The last two rows are
// the limits of int32_t.
INSTANTIATE_TEST_SUITE_P(Numbers, IntExtentionsParse,
                         testing::Values(IntParseCase{"plain", "42", 42}, IntParseCase{"blanks and minus", " -7\t", -7},
                                         IntParseCase{"plus", "+3", 3}, IntParseCase{"largest", "2147483647", 2147483647},
                                         IntParseCase{"smallest", "-2147483648", INT32_MIN}),
                         testing_support::NameFromWhat());

class IntExtentionsParseFailure : public testing::TestWithParam<const char*> {};

TEST_P(IntExtentionsParseFailure, ThrowsToTheCaller) {
    EXPECT_THROW(IntExtentions::Parse(GetParam()), std::invalid_argument);
}

// 2147483648 is one above the largest int32_t, so it must throw and not wrap round to a negative
// number. Blanks are allowed around a number but not inside it, as "1 2" shows.
INSTANTIATE_TEST_SUITE_P(NoIntegers, IntExtentionsParseFailure,
                         testing::Values("", " ", "1.5", "abc", "2147483648", "1 2", "0x10", "--1"));

TEST(IntExtentions, ParseIgnoresTheProcessLocale) {
    struct Grouping : std::numpunct<char> {
        char do_thousands_sep() const override { return '.'; }
        // An octal escape: the character with value 3, meaning groups of three digits, not the
        // digit '3'. A stream under this locale would read "1.000" as 1000, which Parse must not
        // do.
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    EXPECT_THROW(IntExtentions::Parse("1.000"), std::invalid_argument);
    EXPECT_EQ(IntExtentions::Parse("1000"), 1000);
    // Puts the process-wide locale back, so that later tests do not run under the grouping one.
    std::locale::global(previous);
}

struct QuestTypeCase {
    int32_t id;
    QuestType type;
};

class IntExtentionsToQuestType : public testing::TestWithParam<QuestTypeCase> {};

TEST_P(IntExtentionsToQuestType, FollowsTheIdRanges) {
    EXPECT_EQ(IntExtentions::ToQuestType(GetParam().id), GetParam().type);
}

// The upper bounds belong to the lower range: 100000 is still Main and 100001 the first Chara,
// 200000 is still Chara and 200001 the first Event. Event has no upper bound below INT32_MAX, and
// zero and negative ids are Unknown.
INSTANTIATE_TEST_SUITE_P(Edges, IntExtentionsToQuestType,
                         testing::Values(QuestTypeCase{1, QuestType::Main}, QuestTypeCase{100000, QuestType::Main},
                                         QuestTypeCase{100001, QuestType::Chara},
                                         QuestTypeCase{200000, QuestType::Chara},
                                         QuestTypeCase{200001, QuestType::Event},
                                         QuestTypeCase{INT32_MAX, QuestType::Event},
                                         QuestTypeCase{0, QuestType::Unknown}, QuestTypeCase{-5, QuestType::Unknown}));

struct PanelCase {
    int32_t n;
    FormationPanelKey key;
};

class IntExtentionsToFormationPanelKey : public testing::TestWithParam<PanelCase> {};

TEST_P(IntExtentionsToFormationPanelKey, GivesThePanelFlag) {
    EXPECT_EQ(IntExtentions::ToFormationPanelKey(GetParam().n), GetParam().key);
}

// Numbers 1 to 9 have a panel. Zero, 10 and negative numbers fall outside and give None, so a
// caller gets a value that stands for no panel and not an exception.
INSTANTIATE_TEST_SUITE_P(Edges, IntExtentionsToFormationPanelKey,
                         testing::Values(PanelCase{1, FormationPanelKey::Panel1}, PanelCase{5, FormationPanelKey::Panel5},
                                         PanelCase{9, FormationPanelKey::Panel9}, PanelCase{0, FormationPanelKey::None},
                                         PanelCase{10, FormationPanelKey::None}, PanelCase{-1, FormationPanelKey::None}));

}  // namespace
