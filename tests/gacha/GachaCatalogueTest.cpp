/*
 * Checks how GachaCatalogue filters, sorts and counts the rows of the gacha lists. The tests fill
 * a gacha_rows::Lists first and then take a catalogue from it, or call the static MainGachaOf on
 * rows of their own. Lookups hand back the listed rows themselves, so the lists have to stay alive
 * and unchanged while a catalogue or its results are in use.
 */
#include "gacha/GachaCatalogue.h"

#include "GachaRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using gacha_rows::Gacha;
using gacha_rows::Odds;

namespace {

std::vector<int32_t> OddsIds(const GachaCatalogue::OddsRows& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->id());
    return ids;
}

}  // namespace

// The kind works like two bits: 1 marks a recommended row, 2 an episode row, and 3 sets both
// flags.
TEST(GachaCatalogueTest, TheRecommendedKindSetsTheTwoFlags) {
    struct Case {
        int32_t recommended;
        bool isRecommended, isEpisode;
    };
    for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        const auto odds = Odds(1, 1, c.recommended, 0);
        EXPECT_EQ(odds->IsRecommended(), c.isRecommended) << c.recommended;
        EXPECT_EQ(odds->IsEpisode(), c.isEpisode) << c.recommended;
    }
}

TEST(GachaCatalogueTest, AGachaWithoutHistoryHasItsWholeDailyLimitLeft) {
    gacha_rows::Lists lists;
    lists.gachas = {Gacha({.id = 5, .dailyLimit = 3}), Gacha({.id = 6, .dailyLimit = 3})};
    // Both rows belong to gacha 6. The first leaves 3 - 2 = 1 draw, while adding both up would
    // leave 0.
    lists.histories = {{1, 6, 0, 2}, {2, 6, 0, 1}};
    const auto catalogue = lists.Catalogue();
    EXPECT_EQ(catalogue.DailyDrawsLeft(*lists.gachas[0]), 3);
    EXPECT_EQ(catalogue.DailyDrawsLeft(*lists.gachas[1]), 1) << "only the first history row counts";
}

// For group 7 the draws left come from the first row alone, 10 - 2 = 8, but the sum takes 2 + 3 =
// 5. The row of group 8 counts for neither.
TEST(GachaCatalogueTest, GroupDrawsLeftTakeTheFirstHistoryAndTheSumTakesAll) {
    gacha_rows::Lists lists;
    lists.groups = {gacha_rows::Group(7, 0, 10)};
    lists.groupHistories = {{1, 7, 2}, {2, 8, 5}, {3, 7, 3}};
    const auto catalogue = lists.Catalogue();
    EXPECT_EQ(catalogue.GroupDrawsLeft(lists.groups[0]), 8);
    EXPECT_EQ(catalogue.GroupDrawsSummed(7), 5);
}

// Rows 3 and 6 share sort number 2 and keep their list order ahead of row 1 with 5. Row 3 is of
// kind 3 and so appears among the episodes as well, where it stays before row 5 despite that row's
// lower sort number. Row 4 belongs to the last odds group and is left out of both.
TEST(GachaCatalogueTest, RecommendedRowsComeBySortNumberAndEpisodesInListOrder) {
    gacha_rows::Lists lists;
    lists.gachas = {Gacha({.id = 1, .odds = 10, .lastOdds = 11})};
    lists.odds = {Odds(1, 10, 1, 5), Odds(2, 10, 0, 1), Odds(3, 10, 3, 2), Odds(4, 11, 1, 0),
                  Odds(5, 10, 2, 0), Odds(6, 10, 1, 2)};
    const auto catalogue = lists.Catalogue();
    EXPECT_EQ(OddsIds(catalogue.Recommended(*lists.gachas[0])), (std::vector<int32_t>{3, 6, 1}));
    EXPECT_EQ(OddsIds(catalogue.Episodes(*lists.gachas[0])), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(OddsIds(catalogue.LastOdds(*lists.gachas[0])), (std::vector<int32_t>{4}));
}

// A type 3 row with last odds wins over an earlier type 1 row that has them too. With no last odds
// in the list a type 1 row is still taken, but type 2 rows alone give no main gacha.
TEST(GachaCatalogueTest, TheMainGachaIsTheFirstDrawKindWithItsOwnLastOdds) {
    struct Case {
        std::vector<gacha_rows::GachaRow> rows;
        int32_t main;  // 0 for none
    };
    const std::vector<Case> cases = {
        {{{.id = 4, .type = 2, .lastOdds = 9}}, 4},
        {{{.id = 4, .type = 2}, {.id = 5, .type = 1, .lastOdds = 9}, {.id = 6, .type = 3, .lastOdds = 6}}, 6},
        {{{.id = 4, .type = 1}, {.id = 5, .type = 3}}, 4},
        {{{.id = 4, .type = 2}, {.id = 5, .type = 2}}, 0},
        {{}, 0},
    };
    for (const auto& c : cases) {
        GachaCatalogue::Gachas rows;
        for (const auto& row : c.rows) rows.push_back(Gacha(row));
        const auto main = GachaCatalogue::MainGachaOf(rows);
        EXPECT_EQ(main ? main->id() : 0, c.main) << rows.size() << " rows";
    }
}

// A duplicated id is answered like an unknown one, with null, so callers have to handle null even
// for an id that is in the list.
TEST(GachaCatalogueTest, ALookupByIdWantsExactlyOneRow) {
    gacha_rows::Lists lists;
    lists.gachas = {Gacha({.id = 1}), Gacha({.id = 2}), Gacha({.id = 2})};
    lists.groups = {gacha_rows::Group(3), gacha_rows::Group(4), gacha_rows::Group(4)};
    const auto catalogue = lists.Catalogue();
    EXPECT_EQ(catalogue.GachaById(1), lists.gachas[0]);
    EXPECT_EQ(catalogue.GachaById(2), nullptr);
    EXPECT_EQ(catalogue.GachaById(9), nullptr);
    // Compares addresses: the catalogue points into the list and does not hand out a copy.
    EXPECT_EQ(catalogue.GroupById(3), &lists.groups[0]);
    EXPECT_EQ(catalogue.GroupById(4), nullptr);
}

TEST(GachaCatalogueTest, ListsNotYetHeldReadAsEmpty) {
    const GachaCatalogue catalogue(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(catalogue.GachasOfGroup(1).empty());
    EXPECT_TRUE(catalogue.Groups().empty());
    EXPECT_EQ(catalogue.GroupDrawsSummed(1), 0);
}
