// The sheet that follows a completed one: periods running tomorrow, their sheets by loop count.

#include "events/loginbonus/LoginBonusNextSheet.h"

#include "state/SaveLoginBonus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One choice of the following sheet: the user's loop count, the two tables and the sheet id that
// must come out.
struct NextSheetCase {
    const char* name;
    int32_t loop;
    std::vector<TemporaryLoginBonus> periods;
    std::vector<TemporaryLoginBonusSheet> sheets;
    int32_t expected;
};

// A fixed time stands in for tomorrow, so the results do not depend on the day the tests run.
DateTime NextSheetTomorrow() { return *TryParseDateTime("2027-01-10 12:00:00"); }

// The cells are a period's id, start and end.
const std::vector<TemporaryLoginBonus> NextSheetRunning = {{"1", "2026-01-01 00:00:00", "2036-01-01 00:00:00"}};
// The cells are the sheet's id, its period's id and its loop count: period 1 has sheets 1, 2 and 3
// for loops 1, 2 and 3.
const std::vector<TemporaryLoginBonusSheet> NextSheetLoops = {{"1", "1", "1"}, {"2", "1", "2"}, {"3", "1", "3"}};

class LoginBonusNextSheetChoose : public testing::TestWithParam<NextSheetCase> {};

TEST_P(LoginBonusNextSheetChoose, GivesTheSheetOfTheRunningPeriod) {
    SaveLoginBonus bonus;
    // No table in the cases has a sheet 9, so a result of 9 can only mean that the current sheet
    // was kept.
    bonus.login_bonus_sheet_id = 9;
    bonus.loop_cnt = GetParam().loop;
    const auto next = LoginBonusNextSheet::Choose(GetParam().periods, GetParam().sheets, bonus, NextSheetTomorrow());
    ASSERT_TRUE(next.Ok()) << next.Error();
    EXPECT_EQ(*next, GetParam().expected);
}

// The sheet for the loop count plus one is sought: loop 1 gives sheet 2, while loop 3 finds no
// loop 4 and falls back to the period's first sheet. Both ends of a period are exclusive, so one
// that starts or ends exactly at tomorrow's time is not running. With two periods running and loop
// 9, no loop 10 exists, and the last period's first sheet, 5, is taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginBonusNextSheetChoose,
    testing::Values(
        NextSheetCase{"LoopOneGetsTheLoopTwoSheet", 1, NextSheetRunning, NextSheetLoops, 2},
        NextSheetCase{"LoopTwoGetsTheLoopThreeSheet", 2, NextSheetRunning, NextSheetLoops, 3},
        NextSheetCase{"LoopThreeGetsThePeriodsFirstSheet", 3, NextSheetRunning, NextSheetLoops, 1},
        NextSheetCase{"ASingleSheetIsTakenWhateverTheLoop", 5, NextSheetRunning, {{"4", "1", "1"}}, 4},
        NextSheetCase{"NoPeriodTomorrowKeepsTheCurrentSheet", 1,
                      {{"1", "2026-01-01 00:00:00", "2027-01-10 12:00:00"}}, NextSheetLoops, 9},
        NextSheetCase{"APeriodStartingTomorrowIsNotRunning", 1,
                      {{"1", "2027-01-10 12:00:00", "2036-01-01 00:00:00"}}, NextSheetLoops, 9},
        NextSheetCase{"TheLastRunningPeriodNamesTheSheetTheFirstsLoopsChoose", 9,
                      {{"1", "2026-01-01 00:00:00", "2036-01-01 00:00:00"},
                       {"2", "2026-01-01 00:00:00", "2036-01-01 00:00:00"}},
                      {{"1", "1", "1"}, {"2", "1", "2"}, {"5", "2", "1"}}, 5},
        NextSheetCase{"ThePeriodWithoutSheetsLeavesTheCurrent", 1, NextSheetRunning, {{"7", "3", "1"}}, 9}),
    [](const testing::TestParamInfo<NextSheetCase>& info) { return std::string(info.param.name); });

// A date that cannot be read is an error that names the text, not a period quietly passed over.
TEST(LoginBonusNextSheetTest, APeriodDateThatIsNoDateTimeFails) {
    SaveLoginBonus bonus;
    const auto next = LoginBonusNextSheet::Choose({{"1", "2026-01-01 00:00:00", "soon"}}, NextSheetLoops, bonus,
                                                  NextSheetTomorrow());
    ASSERT_FALSE(next.Ok());
    EXPECT_NE(next.Error().find("soon"), std::string::npos) << next.Error();
}

TEST(LoginBonusNextSheetTest, RewardsKeepFileOrderOfTheirSheet) {
    std::vector<TemporaryLoginBonusReward> rows(4);
    for (int i = 0; i < 4; ++i) {
        // The ids 1 to 4 fall on sheets 1, 2, 1, 2, so sheet 2 owns rows 2 and 4, in that order.
        rows[i].Id = std::to_string(i + 1);
        rows[i].LoginBonusSheetId = i % 2 + 1;
    }
    const auto rewards = LoginBonusNextSheet::RewardsOf(rows, 2);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].Id, "2");
    EXPECT_EQ(rewards[1].Id, "4");
}

}  // namespace
