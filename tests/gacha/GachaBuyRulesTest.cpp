/*
 * Checks the gacha purchase rules as plain calls without a scene: rows go in, and the mode, button
 * slots, banner pages, texts and limit state come out. GachasPaidBy supplies the rows where only
 * the way of paying matters. The button state tests fill a gacha_rows::Lists instead, because
 * RefreshButton looks its gacha and group up again in the catalogue. No state is shared between
 * tests, so a case can be added to one table without touching the others.
 */
#include "gacha/GachaBuyRules.h"

#include "GachaRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using gacha_rows::Gacha;
using gacha_rows::Odds;

namespace {

constexpr int32_t kGem = 0, kPaidGem = 1, kItem = 2;

// Ids count up from 1 and an item gacha asks for item 900 + id, so {kItem, kItem} needs items 901
// and 902, which are the ids the requirement cases expect. A gem gacha gets item 0.
GachaCatalogue::Gachas GachasPaidBy(const std::vector<int32_t>& paidTypes) {
    GachaCatalogue::Gachas rows;
    int32_t id = 1;
    for (const int32_t paid : paidTypes) {
        rows.push_back(Gacha({.id = id, .paidType = paid, .itemId = paid == kItem ? 900 + id : 0}));
        ++id;
    }
    return rows;
}

}  // namespace

// The asked mode decides only when the group has both kinds. Otherwise the kind that is present
// wins: {kItem} asked for gem mode still ends in item mode, and {kGem, kPaidGem} asked for item
// mode ends in gem mode.
TEST(GachaBuyRulesTest, TheModeFollowsTheKindsTheGroupHas) {
    struct Case {
        std::vector<int32_t> paid;
        bool asked, shown, showsSwitch;
    };
    const std::vector<Case> cases = {
        {{kItem, kItem}, false, true, false},    // only item gachas open item mode
        {{kItem}, true, true, false},
        {{kGem, kPaidGem}, true, false, false},  // only gem gachas show no switch
        {{kGem}, false, false, false},
        {{kGem, kItem}, false, false, true},
        {{kGem, kItem}, true, true, true},
        {{}, true, false, false},                // neither ends in gem mode
    };
    for (const auto& c : cases) {
        const auto split = GachaBuyRules::Split(GachasPaidBy(c.paid));
        const bool shown = GachaBuyRules::CorrectedItemMode(split, c.asked);
        EXPECT_EQ(shown, c.shown) << c.paid.size() << " gachas, asked " << c.asked;
        EXPECT_EQ(GachaBuyRules::ShowsSwitch(split, shown), c.showsSwitch) << c.paid.size() << " gachas";
    }
}

// Up to three rows, the first of n rows takes slot 4 - n. Two rows therefore use slots 2 and 3 at
// x -135 and 135, while three use slots 1 to 3, 240 apart.
TEST(GachaBuyRulesTest, TheRowsFillTheSlotsFromTheRightWithTheFirstRowLeftmost) {
    struct Case {
        size_t rows;
        std::vector<std::pair<int, float>> slots;
    };
    const std::vector<Case> cases = {
        {0, {}},
        {1, {{3, 0.f}}},
        {2, {{2, -135.f}, {3, 135.f}}},
        {3, {{1, -240.f}, {2, 0.f}, {3, 240.f}}},
        {5, {{1, -240.f}, {2, 0.f}, {3, 240.f}}},  // rows past the third get no slot
    };
    for (const auto& c : cases) {
        GachaCatalogue::Gachas rows;
        for (size_t i = 0; i < c.rows; ++i) rows.push_back(Gacha({.id = static_cast<int32_t>(i + 1)}));
        const auto placed = GachaBuyRules::PlaceButtons(rows);
        // Stops the test on a wrong count, since the loop below indexes the expected slots by the
        // placed ones.
        ASSERT_EQ(placed.size(), c.slots.size()) << c.rows << " rows";
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].slot, c.slots[i].first) << c.rows << " rows";
            EXPECT_EQ(placed[i].x, c.slots[i].second) << c.rows << " rows";
            EXPECT_EQ(placed[i].gacha, rows[i]) << c.rows << " rows";
        }
    }
}

TEST(GachaBuyRulesTest, RecommendedRewardsLoopAroundTheBanner) {
    const auto none = GachaBuyRules::PlanPages({});
    ASSERT_EQ(none.pages.size(), 1u);
    EXPECT_EQ(none.pages[0].kind, GachaBuyRules::PagePlan::Kind::Banner);
    EXPECT_EQ(none.dots, 1);
    EXPECT_FALSE(none.loops);

    // The arguments are id, odds group, recommended kind and sort number, so the rewards are
    // already in sort order.
    const GachaCatalogue::OddsRows rewards = {Odds(1, 1, 1, 0), Odds(2, 1, 1, 1), Odds(3, 1, 1, 2)};
    const auto three = GachaBuyRules::PlanPages(rewards);
    using Kind = GachaBuyRules::PagePlan::Kind;
    // Three rewards and the banner make four distinct pages. A copy of the last reward in front
    // and of the banner at the end make six, so a turn past either end lands on a page that looks
    // right. The dots count the four distinct pages, not the copies.
    const std::vector<std::pair<Kind, int32_t>> expected = {{Kind::Reward, 3}, {Kind::Banner, 0}, {Kind::Reward, 1},
                                                            {Kind::Reward, 2}, {Kind::Reward, 3}, {Kind::Banner, 0}};
    ASSERT_EQ(three.pages.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(three.pages[i].kind, expected[i].first) << i;
        // A banner page carries no reward and is compared as id 0.
        EXPECT_EQ(three.pages[i].reward ? three.pages[i].reward->id() : 0, expected[i].second) << i;
    }
    EXPECT_EQ(three.dots, 4);
    EXPECT_TRUE(three.loops);
}

// Text around the placeholders is kept, a repeated placeholder is filled each time, and the date
// may be split from the time by a space or a T. A date that can't be read gives no text at all,
// rather than a half-filled label.
TEST(GachaBuyRulesTest, TheEndLabelFillsEveryPlaceholder) {
    struct Case {
        const char* labelTemplate;
        const char* endAt;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases = {
        {"yyyy/mm/dd(w) hh:mi まで", "2027-01-03 09:05:00", "2027/01/03(日) 09:05 まで"},  // a Sunday
        {"mm/dd(w)", "2027-01-09T23:59:00", "01/09(土)"},
        {"yyyy/mm/dd hh:mi", "2027-01-04 00:00:00", "2027/01/04 00:00"},  // no weekday asked
        {"dd dd", "2027-01-04 00:00:00", "04 04"},
        {"yyyy/mm/dd", "next week", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(GachaBuyRules::EndAtText(c.labelTemplate, c.endAt), c.text) << c.endAt;
}

// Free and paid gem gachas together give one line per balance, the free one marked with a suffix.
// With kGem as the only gem kind there is one unmarked line with all gems, 30 here. A second item
// id of 0 drops the second item line, although 4 of that item are held.
TEST(GachaBuyRulesTest, TheRequirementPanelShowsWhatTheModePaysWith) {
    using Line = GachaBuyRules::RequirementLine;
    // The five amounts all differ, so a line that reads the wrong balance shows up in the
    // comparison.
    const GachaBuyRules::Holdings held{.item1 = 3, .item2 = 4, .freeGems = 10, .paidGems = 20, .allGems = 30};
    struct Case {
        const char* name;
        std::vector<int32_t> paid;
        bool isItem;
        int32_t item2;
        std::vector<Line> lines;
    };
    const std::vector<Case> cases = {
        {"items", {kItem, kItem}, true, 902, {{901, 0, "", 3}, {902, 0, "", 4}}},
        {"one item", {kItem}, true, 0, {{901, 0, "", 3}}},
        {"free and paid gems", {kGem, kPaidGem}, false, 0, {{2, 2, "(無償)", 10}, {1, 1, "", 20}}},
        {"paid gems only", {kPaidGem}, false, 0, {{1, 1, "", 20}}},
        {"gems", {kGem, kItem}, false, 0, {{2, 2, "", 30}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GachaBuyRules::RequirementLines(GachasPaidBy(c.paid), c.isItem, 901, c.item2, held), c.lines)
            << c.name;
}

// The balloon shows the daily limit minus the draws, so 3 - 4 reads "left -1" and is not clamped
// to 0. Without a daily limit the <n> stays in the text. The group limit can disable the button
// too, but it never changes the balloon.
TEST(GachaBuyRulesTest, ADrawCountAtOrPastTheLimitDisablesTheButton) {
    struct Case {
        int32_t dailyLimit, drawn, groupLimit, groupDrawn;
        bool reached;
        const char* balloon;
    };
    const std::vector<Case> cases = {
        {3, 3, 0, 0, true, "left 0"},
        {3, 4, 0, 0, true, "left -1"},  // past the limit stays reached
        {3, 2, 0, 0, false, "left 1"},
        {0, 9, 0, 0, false, "left <n>"},  // no daily limit
        {0, 0, 5, 5, true, "left <n>"},
        {0, 0, 5, 6, true, "left <n>"},
        {0, 0, 0, 9, false, "left <n>"},  // a group limit of 0 never is reached
        {0, 0, -1, 9, false, "left <n>"},
    };
    for (const auto& c : cases) {
        gacha_rows::Lists lists;
        lists.gachas = {Gacha({.id = 8, .group = 2, .subTitle = "left <n>", .dailyLimit = c.dailyLimit})};
        lists.groups = {gacha_rows::Group(2, 0, c.groupLimit)};
        // The history rows must carry gacha id 8 and group id 2, or the draws would not count for
        // this button.
        lists.histories = {{1, 8, 0, c.drawn}};
        lists.groupHistories = {{1, 2, c.groupDrawn}};
        const auto state = GachaBuyRules::RefreshButton(lists.Catalogue(), *lists.gachas[0]);
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ(state->limitReached, c.reached) << c.dailyLimit << "/" << c.drawn << " " << c.groupLimit << "/"
                                                  << c.groupDrawn;
        EXPECT_EQ(state->balloon, c.balloon);
    }
}

// Each half leaves out one of the two rows: first the group is listed without the gacha, then the
// gacha without the group. Either gap gives an empty result instead of a state.
TEST(GachaBuyRulesTest, AButtonWhoseGachaOrGroupIsGoneIsLeftAsItIs) {
    gacha_rows::Lists lists;
    const auto gacha = Gacha({.id = 8, .group = 2});
    lists.groups = {gacha_rows::Group(2)};
    EXPECT_FALSE(GachaBuyRules::RefreshButton(lists.Catalogue(), *gacha).has_value());
    lists.gachas = {gacha};
    lists.groups.clear();
    EXPECT_FALSE(GachaBuyRules::RefreshButton(lists.Catalogue(), *gacha).has_value());
}
