// The badge lists merged from the notice records of the server's answers.

#include "state/SaveBadge.h"

#include "net/RewardRecords.h"
#include "state/SaveData.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using net::wire::ListCategory;

DateTime At(int day) { return DateTime{date::local_days{date::year{2026} / 12 / day}}; }

net::wire::ChallengeBadge Challenge(const char* id, const char* category, const char* endAt = "2026-12-20 00:00:00") {
    return {id, category, endAt};
}

net::wire::UserBadge Incoming() {
    net::wire::UserBadge badge;
    badge.NewExchanges = {{"5", "2026-12-10 00:00:00"}, {"6", "2026-12-11"}};
    badge.NewChallenges = {Challenge("31", "Quest"), Challenge("32", "4")};
    badge.RewardChallenges = {Challenge("41", "Event")};
    return badge;
}

std::vector<int32_t> Ids(const auto& list) {
    std::vector<int32_t> ids;
    for (const auto& entry : list) ids.push_back(entry.id);
    return ids;
}

struct SaveBadgeTest : testing::Test {
    void SetUp() override { SaveData::Reset(); }
    void TearDown() override { SaveData::Reset(); }
};

TEST_F(SaveBadgeTest, TheWireConstructorAppliesTheRecordToEmptyLists) {
    const SaveBadge badge(Incoming());
    EXPECT_EQ(Ids(badge.NewExchangeList), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(badge.NewExchangeList[1].end_at, At(11));
    EXPECT_EQ(Ids(badge.NewChallengeList), (std::vector<int32_t>{31, 32}));
    EXPECT_EQ(badge.NewChallengeList[1].category, ListCategory::Daily);
    EXPECT_EQ(Ids(badge.RewardChallengeList), (std::vector<int32_t>{41}));
    EXPECT_EQ(badge.RewardChallengeList[0].end_at, At(20));
}

TEST_F(SaveBadgeTest, ApplyingTheSameRecordTwiceKeepsOneEntryPerId) {
    SaveBadge badge;
    badge.ApplyServerResponseParam(Incoming());
    badge.ApplyServerResponseParam(Incoming());
    EXPECT_EQ(Ids(badge.NewExchangeList), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(Ids(badge.NewChallengeList), (std::vector<int32_t>{31, 32}));
    EXPECT_EQ(Ids(badge.RewardChallengeList), (std::vector<int32_t>{41}));
}

TEST_F(SaveBadgeTest, AnIncomingEntryReplacesTheHeldOneAndMovesToTheEnd) {
    SaveBadge badge(Incoming());
    net::wire::UserBadge later;
    later.NewExchanges = {{"5", "2026-12-30 00:00:00"}};
    badge.ApplyServerResponseParam(later);
    EXPECT_EQ(Ids(badge.NewExchangeList), (std::vector<int32_t>{6, 5}));
    EXPECT_EQ(badge.NewExchangeList[1].end_at, At(30));
    EXPECT_EQ(Ids(badge.NewChallengeList), (std::vector<int32_t>{31, 32}));
}

struct BeginnerCase {
    bool beginner;
    const char* category;
    bool kept;
};

struct SaveBadgeBeginner : SaveBadgeTest, testing::WithParamInterface<BeginnerCase> {};

TEST_P(SaveBadgeBeginner, ABeginnerGetsNoDailyEntryButLosesTheOlderOneAllTheSame) {
    const auto& c = GetParam();
    SaveBadge badge;
    badge.NewChallengeList.push_back(SaveNewChallenge{32, ListCategory::Quest, At(1)});
    SaveData::IsBeginner() = c.beginner;
    net::wire::UserBadge incoming;
    incoming.NewChallenges = {Challenge("32", c.category)};
    incoming.RewardChallenges = {Challenge("32", c.category)};
    badge.ApplyServerResponseParam(incoming);
    EXPECT_EQ(Ids(badge.NewChallengeList), c.kept ? std::vector<int32_t>{32} : std::vector<int32_t>{});
    if (c.kept) {
        EXPECT_EQ(badge.NewChallengeList[0].end_at, At(20));
    }
    // Only the new-challenge list leaves the Daily entries of beginners out.
    EXPECT_EQ(Ids(badge.RewardChallengeList), (std::vector<int32_t>{32}));
}

INSTANTIATE_TEST_SUITE_P(Categories, SaveBadgeBeginner,
                         testing::Values(BeginnerCase{true, "Daily", false}, BeginnerCase{true, "4", false},
                                         BeginnerCase{true, "Beginner", true}, BeginnerCase{false, "Daily", true}));

TEST_F(SaveBadgeTest, TextsThatDoNotParseReadAsZeroAndTheZeroDate) {
    net::wire::UserBadge incoming;
    incoming.NewExchanges = {{"abc", "soon"}};
    incoming.NewChallenges = {{std::nullopt, "Weekly", std::nullopt}};
    const SaveBadge badge(incoming);
    ASSERT_EQ(badge.NewExchangeList.size(), 1u);
    EXPECT_EQ(badge.NewExchangeList[0].id, 0);
    EXPECT_EQ(badge.NewExchangeList[0].end_at, ZeroDateTime());
    ASSERT_EQ(badge.NewChallengeList.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(badge.NewChallengeList[0].category), 0);
    EXPECT_EQ(badge.NewChallengeList[0].end_at, ZeroDateTime());
}

}  // namespace
