/*
 * Checks the rules for side banners as plain functions, with no scene or login. CheckOpen decides
 * whether one group is open, OpenGroupIds filters and sorts the groups, and ChosenGroup picks from
 * that result. Item counts come from a callback.
 */
#include "gacha/GachaSideButtonGroup.h"

#include "GachaRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using gacha_rows::Gacha;

// Type 0 is open regardless, 1 needs a ticket, 2 needs draws left, 3 needs both, and other types
// stay closed. Group 4 has used 2 + 3 = 5 draws, so limit 5 closes it, 6 leaves one, and 0 means
// no limit.
TEST(GachaSideButtonGroupTest, TheBannerTypeDecidesWhetherTheGroupIsOpen) {
    struct Case {
        int32_t bannerType, tickets, drawLimit;
        bool open;
    };
    // The group's only gacha is paid with item 900; its histories hold 2 and 3 draws.
    const std::vector<Case> cases = {
        {0, 0, 5, true},  {1, 0, 0, false}, {1, 1, 0, true},  {2, 0, 5, false}, {2, 0, 6, true},
        {2, 0, 0, true},  {3, 1, 5, false}, {3, 0, 6, false}, {3, 1, 6, true},  {3, 1, 0, true},
        {4, 1, 0, false}, {-1, 1, 0, false},
    };
    for (const auto& c : cases) {
        gacha_rows::Lists lists;
        lists.gachas = {Gacha({.id = 1, .group = 4, .paidType = 2, .itemId = 900})};
        lists.groups = {gacha_rows::Group(4, 0, c.drawLimit, c.bannerType)};
        lists.groupHistories = {{1, 4, 2}, {2, 5, 9}, {3, 4, 3}};
        const auto held = [&](int32_t item) -> int64_t { return item == 900 ? c.tickets : 0; };
        EXPECT_EQ(GachaSideButtonGroup::CheckOpen(lists.groups[0], lists.Catalogue(), held), c.open)
            << "type " << c.bannerType << ", " << c.tickets << " tickets, limit " << c.drawLimit;
    }
}

TEST(GachaSideButtonGroupTest, AGemGachaIsAlwaysPayable) {
    gacha_rows::Lists lists;
    // Nobody holds item 900, but the second gacha costs gems, and one payable gacha opens the
    // group.
    lists.gachas = {Gacha({.id = 1, .group = 4, .paidType = 2, .itemId = 900}), Gacha({.id = 2, .group = 4})};
    lists.groups = {gacha_rows::Group(4, 0, 0, 1)};
    EXPECT_TRUE(GachaSideButtonGroup::CheckOpen(lists.groups[0], lists.Catalogue(), [](int32_t) { return 0; }));
}

TEST(GachaSideButtonGroupTest, OpenGroupsComeBySortNumberAndALinkChoosesItsGroup) {
    gacha_rows::Lists lists;
    lists.groups = {gacha_rows::Group(1, 3), gacha_rows::Group(2, 1), gacha_rows::Group(3, 9, 0, 4),
                    gacha_rows::Group(4, 1), gacha_rows::Group(5, 2)};
    const auto ids = GachaSideButtonGroup::OpenGroupIds(lists.Catalogue(), [](int32_t) { return 0; });
    // Groups 2 and 4 share sort number 1 and keep their list order; group 3 has the closed type 4.
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 4, 5, 1}));
    EXPECT_EQ(GachaSideButtonGroup::ChosenGroup(ids, 0), 2);
    EXPECT_EQ(GachaSideButtonGroup::ChosenGroup(ids, 5), 5);
    EXPECT_EQ(GachaSideButtonGroup::ChosenGroup(ids, 3), 3) << "a hidden group's link chooses no banner";
    // With no link and no open group the answer is 0.
    EXPECT_EQ(GachaSideButtonGroup::ChosenGroup({}, 0), 0);
}
