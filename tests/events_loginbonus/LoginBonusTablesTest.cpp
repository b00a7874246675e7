/*
 * Checks how the CSV master tables become typed rows, first from text given directly and then
 * through the downloaded archive. Ids and dates stay text when a table is read; separate parsers
 * turn them into values later and give nothing when the text does not fit. A table that cannot be
 * read yields an error naming the file and, where one is at fault, the column.
 */
#include "events/loginbonus/LoginBonusTables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LoginBonusTables, ReadsTheRowsInFileOrderWithTextIdsAndEmptyNumbersAsZero) {
    const auto rewards = LoginBonusTables::Read<TemporaryLoginBonusReward>(
        "login_bonus_reward.csv", "id,login_bonus_sheet_id,days,reward_type,reward_id,reward_num\n"
                                  "07,1,7,1,2,\n2,1,,4,10001,1\n");
    ASSERT_TRUE(rewards) << rewards.Error();
    ASSERT_EQ(rewards->size(), 2u);
    // The leading zero survives because the id is kept as text, while the 7 in the days column
    // becomes a number.
    EXPECT_EQ(rewards->at(0).Id, "07");
    EXPECT_EQ(rewards->at(0).Days, 7);
    EXPECT_EQ(rewards->at(0).RewardNum, 0);
    EXPECT_EQ(rewards->at(1).Days, 0);
    EXPECT_EQ(rewards->at(1).RewardId, 10001);

    const auto events = LoginBonusTables::Read<TemporaryLoginBonusEvent>(
        "login_bonus_event.csv", "id,start_at,end_at,sort_no\n9, 2026-01-01 00:00:00,x,2\n");
    ASSERT_TRUE(events) << events.Error();
    // Neither the leading space nor the "x" fails the read, since dates are not examined at this
    // stage.
    EXPECT_EQ(events->at(0).StartAt, " 2026-01-01 00:00:00") << "text cells as they stand";
    EXPECT_EQ(events->at(0).EndAt, "x");
    EXPECT_EQ(events->at(0).SortNo, 2);
}

// A faulty table and the part of the error that must name the fault.
struct LoginBonusTableFaultCase {
    const char* name;
    const char* text;
    const char* message;
};

void PrintTo(const LoginBonusTableFaultCase& param, std::ostream* out) { *out << param.name; }

class LoginBonusTablesFault : public testing::TestWithParam<LoginBonusTableFaultCase> {};

// A missing column, a number that is no number and a row with too few cells each fail the whole
// table instead of giving partial rows.
TEST_P(LoginBonusTablesFault, FailWithTheReadersMessage) {
    const auto events = LoginBonusTables::Read<TemporaryLoginBonusEvent>("login_bonus_event.csv", GetParam().text);
    ASSERT_FALSE(events);
    EXPECT_NE(events.Error().find(GetParam().message), std::string::npos) << events.Error();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginBonusTablesFault,
    testing::Values(
        LoginBonusTableFaultCase{"MissingColumn", "id,start_at,end_at\n1,,\n",
                                 "Column not found : file = login_bonus_event.csv, column = sort_no"},
        LoginBonusTableFaultCase{"BadNumber", "id,start_at,end_at,sort_no\n1,,,first\n",
                                 "Invalid column value : file = login_bonus_event.csv, column = sort_no"},
        LoginBonusTableFaultCase{"ShortRow", "id,start_at,end_at,sort_no\n1\n", "Row too short : file = login_bonus_event.csv"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoginBonusTables, CannotReadATableThatWasNeverDownloaded) {
    // Without a text the reader goes to the downloaded archive, and this test installs none.
    const auto periods = LoginBonusTables::Read<TemporaryLoginBonus>();
    ASSERT_FALSE(periods);
    EXPECT_NE(periods.Error().find("login_bonus.csv"), std::string::npos) << periods.Error();
}

TEST(LoginBonusTables, ParsesPeriodDatesAndIdsOrTellsThemApart) {
    // Dashes or slashes, and seconds left out, give the same moment; the next check also accepts a
    // "T" between date and time.
    EXPECT_EQ(LoginBonusTables::ParseDate("2026-12-01 00:00:00"),
              LoginBonusTables::ParseDate("2026/12/01 00:00"));
    EXPECT_LT(*LoginBonusTables::ParseDate("2026-12-01 00:00:00"), *LoginBonusTables::ParseDate("2026-12-01T00:00:01"));
    EXPECT_FALSE(LoginBonusTables::ParseDate(""));
    EXPECT_FALSE(LoginBonusTables::ParseDate("tomorrow"));
    // The zero in front does not make the number octal, which would reject the 9.
    EXPECT_EQ(LoginBonusTables::ParseId("09"), 9);
    EXPECT_FALSE(LoginBonusTables::ParseId(""));
    EXPECT_FALSE(LoginBonusTables::ParseId("9a"));
    // Eleven digits exceed the 32-bit limit of 2147483647, so the id is refused rather than
    // wrapped.
    EXPECT_FALSE(LoginBonusTables::ParseId("99999999999"));
}

}  // namespace
