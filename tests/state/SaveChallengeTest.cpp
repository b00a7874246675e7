#include "state/SaveChallenge.h"

#include "net/RewardRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using net::wire::ChallengeDisplayStatus;
using net::wire::ChallengeRankIconType;
using net::wire::ListCategory;
using net::wire::PresentType;

net::wire::Challenge ChallengeRow() {
    net::wire::Challenge row;
    row.id = "31";
    row.group_no = "3";
    row.name = "First steps";
    row.category = "Beginner";
    row.rarity = "2";
    row.record_cnt = "5";
    row.description = "Clear five quests";
    row.reward_type = "Item";
    row.reward_id = "1";
    row.reward_num = "50";
    row.category_segment = "4";
    row.star_max = "3";
    row.star_cnt = "1";
    row.start_at = "2026-12-01 00:00:00";
    row.end_at = "2026-12-31 23:59:59";
    row.link = "quest";
    row.param_1 = "a";
    row.param_2 = std::nullopt;
    row.record_numerator = "4";
    row.display_state = "New";
    return row;
}

DateTime ChallengeDay(int day, std::chrono::seconds time = 0s) {
    return DateTime{date::local_days{date::year{2026} / 12 / day}} + time;
}

TEST(SaveChallenge, CopiesEveryMemberOfTheRow) {
    const SaveChallenge challenge(ChallengeRow());
    EXPECT_EQ(challenge.id, 31);
    EXPECT_EQ(challenge.group_no, 3);
    EXPECT_EQ(challenge.name, "First steps");
    EXPECT_EQ(challenge.category, ListCategory::Beginner);
    EXPECT_EQ(challenge.rarity, ChallengeRankIconType::Silver);
    EXPECT_EQ(challenge.record_cnt, 5);
    EXPECT_EQ(challenge.description, "Clear five quests");
    EXPECT_EQ(challenge.reward_type, PresentType::Item);
    EXPECT_EQ(challenge.reward_id, 1);
    EXPECT_EQ(challenge.reward_num, 50);
    EXPECT_EQ(challenge.category_segment, 4);
    EXPECT_EQ(challenge.star_max, 3);
    EXPECT_EQ(challenge.star_cnt, 1);
    EXPECT_EQ(challenge.start_at, ChallengeDay(1));
    EXPECT_EQ(challenge.end_at, ChallengeDay(31, 23h + 59min + 59s));
    EXPECT_EQ(challenge.link, "quest");
    EXPECT_EQ(challenge.param_1, "a");
    EXPECT_EQ(challenge.param_2, std::nullopt);
    EXPECT_EQ(challenge.record_numerator, 4);
    EXPECT_EQ(challenge.display_state, ChallengeDisplayStatus::New);
}

TEST(SaveChallenge, CellsThatDoNotParseReadAsZeroAndTheZeroDate) {
    net::wire::Challenge row = ChallengeRow();
    row.id = "abc";
    row.record_cnt = std::nullopt;
    row.category = "Weekly";
    row.reward_type = "";
    row.end_at = "soon";
    const SaveChallenge challenge(row);
    EXPECT_EQ(challenge.id, 0);
    EXPECT_EQ(challenge.record_cnt, 0);
    EXPECT_EQ(static_cast<int32_t>(challenge.category), 0);
    EXPECT_EQ(static_cast<int32_t>(challenge.reward_type), 0);
    EXPECT_EQ(challenge.end_at, ZeroDateTime());
    EXPECT_EQ(challenge.start_at, ChallengeDay(1));
    EXPECT_EQ(challenge.record_numerator, 4);
}

struct ClearCase {
    const char* numerator;
    const char* count;
    bool cleared;
};

class SaveChallengeCleared : public testing::TestWithParam<ClearCase> {};

TEST_P(SaveChallengeCleared, IsClearedOnceTheCountReachedIsAWholeMultipleOfTheCountToReach) {
    net::wire::Challenge row = ChallengeRow();
    row.record_numerator = GetParam().numerator;
    row.record_cnt = GetParam().count;
    EXPECT_EQ(SaveChallenge(row).IsCleared(), GetParam().cleared);
}

INSTANTIATE_TEST_SUITE_P(Counts, SaveChallengeCleared,
                         testing::Values(ClearCase{"5", "5", true}, ClearCase{"4", "5", false},
                                         ClearCase{"11", "5", true}, ClearCase{"0", "0", false},
                                         ClearCase{"3", "0", false}, ClearCase{"-2147483648", "-1", true}));

struct PeriodCase {
    DateTime now;
    bool during;
};

class SaveChallengePeriod : public testing::TestWithParam<PeriodCase> {};

TEST_P(SaveChallengePeriod, IsDuringPeriodFromItsStartUntilJustBeforeItsEnd) {
    EXPECT_EQ(SaveChallenge(ChallengeRow()).IsDuringPeriod(GetParam().now), GetParam().during);
}

INSTANTIATE_TEST_SUITE_P(Edges, SaveChallengePeriod,
                         testing::Values(PeriodCase{ChallengeDay(1) - 1us, false}, PeriodCase{ChallengeDay(1), true},
                                         PeriodCase{ChallengeDay(31, 23h + 59min + 58s), true},
                                         PeriodCase{ChallengeDay(31, 23h + 59min + 59s), false}));

}  // namespace
