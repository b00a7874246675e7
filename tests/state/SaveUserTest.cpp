#include "state/SaveUser.h"

#include "net/AccountRecords.h"
#include "FakeRankTable.h"

#include <gtest/gtest.h>

namespace {

net::wire::UserMaster Row() {
    net::wire::UserMaster row;
    row.id = "1001";
    row.name = "Quill";
    row.search_id = "123456789";
    row.rank = "10";
    row.max_follow_cnt = "30";
    row.max_follower_cnt = "40";
    row.experience = "1250";
    row.current_stage_id = "7";
    row.action_point = "12";
    row.action_point_recovery_time = "2026-12-27 10:00:00";
    row.cnt_of_login = "5";
    row.cnt_of_continue_login = "2";
    row.current_party_number = "6";
    row.login_at = "2026-12-27T09:30:15";
    row.comment = "hello";
    row.tutorial = "3";
    row.inventory = "200";
    return row;
}

TEST(SaveUser, BuiltEmptyHasSearchIdZeroAndZeroDates) {
    const SaveUser user;
    EXPECT_EQ(user.SearchId, "0");
    EXPECT_EQ(user.Name, std::nullopt);
    EXPECT_EQ(user.Rank, 0);
    EXPECT_EQ(user.LoginAt, ZeroDateTime());
}

TEST(SaveUser, CopiesEveryFieldOfTheRow) {
    using namespace std::chrono_literals;
    const SaveUser user(Row());
    EXPECT_EQ(user.Id, 1001);
    EXPECT_EQ(user.SearchId, "123456789");
    EXPECT_EQ(user.Name, "Quill");
    EXPECT_EQ(user.MaxFollwCnt, 30);
    EXPECT_EQ(user.MaxFollwerCnt, 40);
    EXPECT_EQ(user.Experience, 1250);
    EXPECT_EQ(user.ActionPoint, 12);
    EXPECT_EQ(user.ActionPointRecoveryTime, DateTime{date::local_days{date::year{2026} / 12 / 27}} + 10h);
    EXPECT_EQ(user.LoginAt, DateTime{date::local_days{date::year{2026} / 12 / 27}} + 9h + 30min + 15s);
    EXPECT_EQ(user.CurrentPartyNumber, 6);
    EXPECT_EQ(user.CurrentPartyAttribute(), PartyAttribute::Wind);
    EXPECT_EQ(user.Inventory, 200);
    EXPECT_EQ(user.tutorial_completed_at, ZeroDateTime());
}

struct LenientCase {
    const char* name;
    net::wire::Text partyNumber;
    net::wire::Text experience;
    net::wire::Text loginAt;
    int32_t party;
    int32_t exp;
};

class SaveUserLenient : public testing::TestWithParam<LenientCase> {};

TEST_P(SaveUserLenient, ReadsBadCellsAsZeroOrTheZeroDateAndCopiesTheRest) {
    auto row = Row();
    row.current_party_number = GetParam().partyNumber;
    row.experience = GetParam().experience;
    row.login_at = GetParam().loginAt;
    const SaveUser user(row);
    EXPECT_EQ(user.CurrentPartyNumber, GetParam().party);
    EXPECT_EQ(user.Experience, GetParam().exp);
    EXPECT_EQ(user.LoginAt, ZeroDateTime());
    EXPECT_EQ(user.Name, "Quill");
    EXPECT_EQ(user.Inventory, 200);
}

INSTANTIATE_TEST_SUITE_P(Cells, SaveUserLenient,
                         testing::Values(LenientCase{"PartyZero", "0", "12x", "yesterday", 1, 0},
                                         LenientCase{"PartyText", "x", std::nullopt, std::nullopt, 1, 0},
                                         LenientCase{"TooLarge", "3", "99999999999", "2026-13-40 10:00:00", 3, 0},
                                         LenientCase{"TrailingText", "2", "5", "2026-12-27 10:00:00 junk", 2, 5}),
                         [](const auto& info) { return info.param.name; });

TEST(SaveUser, ApplyingARowOverwritesEveryField) {
    SaveUser user(Row());
    net::wire::UserMaster other;
    user.ApplyServerResponseParam(other);
    EXPECT_EQ(user.Id, 0);
    EXPECT_EQ(user.Name, std::nullopt);
    EXPECT_EQ(user.SearchId, std::nullopt);
    EXPECT_EQ(user.CurrentPartyNumber, 1);
}

TEST(SaveUser, WritingThePartyAttributeSetsThePartyNumber) {
    SaveUser user;
    user.SetCurrentPartyAttribute(PartyAttribute::Fire);
    EXPECT_EQ(user.CurrentPartyNumber, 3);
}

struct ExpCase {
    int32_t rank;
    int32_t experience;
    float rate;
};

class SaveUserExpRate : public testing::TestWithParam<ExpCase> {};

TEST_P(SaveUserExpRate, MeasuresTheWayToTheNextRank) {
    std::vector<int32_t> exp(11, 0);
    for (int32_t r = 1; r <= 11; ++r) exp[r - 1] = r == 11 ? 1500 : r * 100;
    const FakeRankTable ranks(std::vector<int32_t>(11, 50), exp);
    SaveUser user;
    user.Rank = GetParam().rank;
    user.Experience = GetParam().experience;
    EXPECT_FLOAT_EQ(user.GetExpRateToNextRank(), GetParam().rate);
}

INSTANTIATE_TEST_SUITE_P(Ranks, SaveUserExpRate,
                         testing::Values(ExpCase{10, 1250, 0.5f}, ExpCase{10, 1000, 0.0f},
                                         ExpCase{11, 0, 1.0f}, ExpCase{12, 99999, 1.0f}));

}  // namespace
