// The login-bonus records copied from the login-bonus answer.

#include "state/SaveLoginBonus.h"

#include "net/RewardRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveLoginBonus, CopiesTheBoardAndReadsTextsThatDoNotParseAsZero) {
    const SaveLoginBonus bonus(net::wire::UserLoginBonus{"1", "7", "abc", "3"});
    EXPECT_EQ(bonus.login_bonus_sheet_id, 7);
    EXPECT_EQ(bonus.loop_cnt, 0);
    EXPECT_EQ(bonus.days, 3);
}

TEST(SaveLoginBonus, AnEventBoardCopiesItsDaysAndLeavesTheSortNumberToTheScreens) {
    const SaveLoginBonusEvent event(net::wire::UserLoginBonusEvent{"1", "12", std::nullopt});
    EXPECT_EQ(event.login_bonus_event_id, 12);
    EXPECT_EQ(event.days, 0);
    EXPECT_EQ(event.sort_no, 0);
}

}  // namespace
