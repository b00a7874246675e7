// The panels an enemy attack strikes by its target pattern, with the draws each pattern takes.

#include "state/session/TemporaryBattleStatusBase.h"

#include "BattleRows.h"
#include "engine/Random.h"
#include "support/CaseNames.h"
#include "support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

using Panels = std::vector<int32_t>;

// One scripted draw: the bounds the code must ask for and the number it then gets. The upper bound
// is exclusive, so {1, 10} covers panels 1 to 9.
struct PanelsDraw {
    int32_t min;
    int32_t max;
    int32_t value;
};

// The draws are listed in the order the pattern takes them, and the panels in the order it returns
// them. Both orders matter, as the panels are compared as vectors.
struct PanelsCase {
    const char* what;
    int32_t pattern;
    std::vector<PanelsDraw> draws;
    Panels panels;
};

class TemporaryBattleStatusPanels : public testing::TestWithParam<PanelsCase> {};

TEST_P(TemporaryBattleStatusPanels, StrikesThePanelsOfTheListedDraws) {
    testing_support::ScriptedRandomSource random;
    for (const PanelsDraw& draw : GetParam().draws) random.Int(draw.min, draw.max, draw.value);
    battle_rows::TestCombatant enemy;
    // The 0 is the target character, one that avoids no earlier pick, so the single panel pattern
    // needs just its one draw.
    EXPECT_EQ(enemy.SelectAttackPanel(GetParam().pattern, 0, random), GetParam().panels);
    // Every scripted draw must have been used, which catches a pattern that stops drawing too
    // early.
    EXPECT_EQ(random.Left(), 0u);
}

// Panels are numbered 1 to 9 row by row. Column draw 2 gives 3, 6, 9 and row draw 1 gives 4, 5, 6.
// Mixed patterns first draw from 0 to 999: 500 and up picks rows, horizontal pairs or the X, below
// it columns, vertical pairs or the cross. The shuffled patterns then take every second place, so
// the order 2 3 4 5 6 7 8 9 1 gives 2, 4, 6, 8. The neighbour pattern redraws both offsets while
// they leave the grid or stay put. Unknown patterns strike nothing and draw nothing.
INSTANTIATE_TEST_SUITE_P(
    Patterns, TemporaryBattleStatusPanels,
    testing::Values(
        PanelsCase{"OneColumnFirst", 1, {{0, 3, 0}}, {1, 4, 7}}, PanelsCase{"OneColumnLast", 1, {{0, 3, 2}}, {3, 6, 9}},
        PanelsCase{"OneRowMiddle", 2, {{0, 3, 1}}, {4, 5, 6}}, PanelsCase{"OneRowLast", 2, {{0, 3, 2}}, {7, 8, 9}},
        PanelsCase{"TwoColumnsOnOne", 3, {{0, 2, 1}}, {2, 5, 8, 3, 6, 9}},
        PanelsCase{"TwoColumnsOnZero", 3, {{0, 2, 0}}, {1, 4, 7, 2, 5, 8}},
        PanelsCase{"TwoRowsOnOne", 4, {{0, 2, 1}}, {4, 5, 6, 7, 8, 9}},
        PanelsCase{"TwoRowsOnZero", 4, {{0, 2, 0}}, {1, 2, 3, 4, 5, 6}},
        PanelsCase{"DiagonalOnOne", 5, {{0, 2, 1}}, {3, 5, 7}}, PanelsCase{"DiagonalOnZero", 5, {{0, 2, 0}}, {1, 5, 9}},
        PanelsCase{"AllNineInOrder", 6, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        PanelsCase{"OnePanel", 7, {{1, 10, 6}}, {6}},
        PanelsCase{"RowAt500", 8, {{0, 1000, 500}, {0, 3, 0}}, {1, 2, 3}},
        PanelsCase{"ColumnAt499", 8, {{0, 1000, 499}, {0, 3, 0}}, {1, 4, 7}},
        PanelsCase{"SquareAt249", 9, {{0, 1000, 249}}, {1, 2, 4, 5}},
        PanelsCase{"SquareAt250", 9, {{0, 1000, 250}}, {2, 3, 5, 6}},
        PanelsCase{"SquareAt749", 9, {{0, 1000, 749}}, {4, 5, 7, 8}},
        PanelsCase{"SquareAt750", 9, {{0, 1000, 750}}, {5, 6, 8, 9}},
        PanelsCase{"TheXAt500", 10, {{0, 1000, 500}}, {1, 3, 5, 7, 9}},
        PanelsCase{"TheCrossAt499", 10, {{0, 1000, 499}}, {2, 4, 5, 6, 8}},
        // Each draw swaps the place with the first: the order ends 2 3 4 5 6 7 8 9 1.
        PanelsCase{"FourDifferent",
                   11,
                   {{0, 9, 0}, {0, 8, 0}, {0, 7, 0}, {0, 6, 0}, {0, 5, 0}, {0, 4, 0}, {0, 3, 0}, {0, 2, 0}},
                   {2, 4, 6, 8}},
        PanelsCase{"TwoVerticalLast", 12, {{0, 6, 5}}, {6, 9}}, PanelsCase{"TwoVerticalFirst", 12, {{0, 6, 0}}, {1, 4}},
        PanelsCase{"TwoHorizontal", 13, {{0, 6, 3}}, {5, 6}},
        PanelsCase{"TwoDiagonalLast", 14, {{0, 8, 7}}, {6, 8}},
        PanelsCase{"TwoDiagonalBackward", 14, {{0, 8, 4}}, {2, 4}},
        // Each draw keeps its place: the order stays 1..9.
        PanelsCase{"TwoDifferent",
                   15,
                   {{0, 9, 8}, {0, 8, 7}, {0, 7, 6}, {0, 6, 5}, {0, 5, 4}, {0, 4, 3}, {0, 3, 2}, {0, 2, 1}},
                   {1, 3}},
        PanelsCase{"ANeighbourAfterInvalidOffsets", 16, {{0, 9, 0}, {-1, 2, -1}, {-1, 2, 0}, {-1, 2, 0}, {-1, 2, 0},
                                                          {-1, 2, 1}, {-1, 2, 1}},
                   {1, 5}},
        PanelsCase{"ColumnsTwoAndThree", 17, {}, {2, 3, 5, 6, 8, 9}},
        PanelsCase{"TwoRowsAt500", 18, {{0, 1000, 500}, {0, 2, 0}}, {1, 2, 3, 4, 5, 6}},
        PanelsCase{"TwoColumnsAt499", 18, {{0, 1000, 499}, {0, 2, 1}}, {2, 5, 8, 3, 6, 9}},
        PanelsCase{"TwoHorizontalAt500", 19, {{0, 1000, 500}, {0, 6, 1}}, {2, 3}},
        PanelsCase{"TwoVerticalAt499", 19, {{0, 1000, 499}, {0, 6, 1}}, {4, 7}},
        PanelsCase{"PatternZero", 0, {}, {}}, PanelsCase{"PatternMinusOne", -1, {}, {}},
        PanelsCase{"Pattern20", 20, {}, {}}),
    testing_support::NameFromWhat{});

// Rejected draws are thrown away and not remembered: after 3, 1, 5, 2 and 4 are refused, only the
// accepted 8 joins the history, which then holds six picks.
TEST(TemporaryBattleStatusPanelsHistory, TargetCharacterEightAvoidsTheLastFivePicks) {
    testing_support::ScriptedRandomSource random;
    battle_rows::TestCombatant enemy;
    for (int32_t panel = 1; panel <= 5; ++panel) random.Int(1, 10, panel);
    // These calls only build the history. Target character 0 accepts each draw, so the five panels
    // are stored in order.
    for (int32_t panel = 1; panel <= 5; ++panel) enemy.SelectAttackPanel(7, 0, random);
    // 1 to 5 are drawn again and again until 8 comes.
    for (const int32_t panel : {3, 1, 5, 2, 4, 8}) random.Int(1, 10, panel);
    EXPECT_EQ(enemy.SelectAttackPanel(7, 8, random), Panels{8});
    EXPECT_EQ(enemy.m_SingleSelectPanels, (Panels{1, 2, 3, 4, 5, 8}));
}

TEST(TemporaryBattleStatusPanelsHistory, TargetCharacterFourAvoidsOnlyThePreviousPick) {
    testing_support::ScriptedRandomSource random;
    battle_rows::TestCombatant enemy;
    for (int32_t panel = 1; panel <= 5; ++panel) random.Int(1, 10, panel);
    for (int32_t panel = 1; panel <= 5; ++panel) enemy.SelectAttackPanel(7, 0, random);
    // 5 was the last pick and is refused. 4 is accepted although it is also among the last five,
    // which sets this target character apart from number eight.
    random.Int(1, 10, 5).Int(1, 10, 4);
    EXPECT_EQ(enemy.SelectAttackPanel(7, 4, random), Panels{4});
    // The history now ends with 4, so 4 is refused twice and 1 is taken, even though it was picked
    // earlier.
    random.Int(1, 10, 4).Int(1, 10, 4).Int(1, 10, 1);
    EXPECT_EQ(enemy.SelectAttackPanel(7, 4, random), Panels{1}) << "4 was the previous pick";
}

// The first three picks are equal and each takes a single draw, so nothing is refused. The seventh
// pick pushes out the oldest entry, leaving two of the three 2s.
TEST(TemporaryBattleStatusPanelsHistory, TargetCharacterZeroRepeatsAndSevenPicksKeepTheLastSix) {
    testing_support::ScriptedRandomSource random;
    battle_rows::TestCombatant enemy;
    for (const int32_t panel : {2, 2, 2, 9, 1, 3, 7}) {
        random.Int(1, 10, panel);
        EXPECT_EQ(enemy.SelectAttackPanel(7, 0, random), Panels{panel});
    }
    EXPECT_EQ(enemy.m_SingleSelectPanels, (Panels{2, 2, 9, 1, 3, 7}));
    // Other target characters (3, 9) avoid nothing.
    random.Int(1, 10, 7).Int(1, 10, 7);
    // The previous pick was 7 and the script offers 7 again, once for each call; both are
    // accepted. The two stores push out the remaining 2s.
    enemy.SelectAttackPanel(7, 3, random);
    enemy.SelectAttackPanel(7, 9, random);
    EXPECT_EQ(enemy.m_SingleSelectPanels, (Panels{9, 1, 3, 7, 7, 7}));
}

// The dummy is static and keeps no history. It maps its draw as the one column pattern does: 1
// gives 2, 5, 8.
TEST(TemporaryBattleStatusPanelsHistory, TheDummyIsOneColumn) {
    testing_support::ScriptedRandomSource random;
    random.Int(0, 3, 1);
    EXPECT_EQ(TemporaryBattleStatusBase::SelectAttackPanelDummy(random), (Panels{2, 5, 8}));
}

// A fixed seed makes the run repeatable, and 20000 pairs are plenty for every neighbour to turn
// up.
TEST(TemporaryBattleStatusPanelsSeeded, ANeighbourPairIsAlwaysTwoAdjacentPanelsAndReachesEveryNeighbour) {
    engine::Random random(56);
    battle_rows::TestCombatant enemy;
    std::set<int32_t> afterCorner, afterCentre;
    std::set<int32_t> firsts;
    for (int i = 0; i < 20000; ++i) {
        const Panels pair = enemy.SelectAttackPanel(16, 0, random);
        ASSERT_EQ(pair.size(), 2u);
        // Counting from 0 turns a panel into a column by % 3 and a row by / 3. Panels 3 and 4
        // follow each other in number but lie in columns 2 and 0, so the column check would refuse
        // them.
        const int32_t a = pair[0] - 1, b = pair[1] - 1;
        ASSERT_GE(a, 0);
        ASSERT_LE(b, 8);
        ASSERT_NE(a, b);
        EXPECT_LE(std::abs(a % 3 - b % 3), 1);
        EXPECT_LE(std::abs(a / 3 - b / 3), 1);
        firsts.insert(pair[0]);
        if (pair[0] == 1) afterCorner.insert(pair[1]);
        if (pair[0] == 5) afterCentre.insert(pair[1]);
    }
    EXPECT_EQ(firsts.size(), 9u);
    // A corner has three neighbours, diagonal included, and the centre has all eight others.
    EXPECT_EQ(afterCorner, (std::set<int32_t>{2, 4, 5}));
    EXPECT_EQ(afterCentre, (std::set<int32_t>{1, 2, 3, 4, 6, 7, 8, 9}));
}

// Checks what the scripted cases cannot: under real draws the picked panels never repeat within a
// strike, and no panel is left out by the shuffle.
TEST(TemporaryBattleStatusPanelsSeeded, TheShuffledPatternsStrikeDifferentPanelsAndEveryPanelCanCome) {
    engine::Random random(7);
    battle_rows::TestCombatant enemy;
    for (const auto& [pattern, count] : {std::pair{11, 4u}, std::pair{15, 2u}}) {
        // Ten slots let a panel number be the index directly; slot 0 stays unused. The counts
        // start afresh for each pattern.
        std::vector<int> seen(10, 0);
        for (int i = 0; i < 3000; ++i) {
            const Panels panels = enemy.SelectAttackPanel(pattern, 0, random);
            ASSERT_EQ(panels.size(), count);
            EXPECT_EQ(std::set<int32_t>(panels.begin(), panels.end()).size(), count) << pattern;
            for (const int32_t panel : panels) ++seen[static_cast<std::size_t>(panel)];
        }
        for (int panel = 1; panel <= 9; ++panel) EXPECT_GT(seen[static_cast<std::size_t>(panel)], 0) << pattern;
    }
}

}  // namespace
