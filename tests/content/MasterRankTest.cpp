// Player ranks: the highest rank and the experience each rank requires.

#include "content/MasterRank.h"

#include "MasterSetFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

/// Ranks 1 to count, rank r reaching the next at r * 100 experience.
std::string RankTableText(int32_t count) {
    std::string text = "id,total_exp,action_point,follow_cnt,follower_cnt\n";
    // Rank 5, for example, gets a total of 500 and 20 + 5 = 25 action points; both differ from
    // rank to rank, so a mix-up of rows shows.
    for (int32_t rank = 1; rank <= count; ++rank)
        text += std::to_string(rank) + "," + std::to_string(rank * 100) + "," + std::to_string(20 + rank) + ",10,20\n";
    return text;
}

struct MasterRankTest : MasterSetFixture {
    // Runs the whole master load instead of filling the table by hand. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    void Load(const std::string& rankText) {
        InstallSampleSet({{"rank.csv", rankText}});
        const auto loaded = MasterData::ReadMasterData();
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    }
};

struct RequiredExpCase {
    int32_t rank;
    int32_t exp;
};

// WithParamInterface adds just the parameter, since the fixture already brings the testing::Test
// base that TestWithParam would add a second time.
class MasterRankRequiredExp : public MasterRankTest, public testing::WithParamInterface<RequiredExpCase> {};

TEST_P(MasterRankRequiredExp, IsTheTotalOfTheRankBefore) {
    Load(RankTableText(5));
    EXPECT_EQ(MasterRank::GetRequiredExp(GetParam().rank), GetParam().exp);
}

// Ranks up to 1 have no rank before them and require 0. Rank 6 is one above the five rows and
// still answers, with row 5's total of 500.
INSTANTIATE_TEST_SUITE_P(Ranks, MasterRankRequiredExp,
                         testing::Values(RequiredExpCase{-1, 0}, RequiredExpCase{0, 0}, RequiredExpCase{1, 0},
                                         RequiredExpCase{2, 100}, RequiredExpCase{5, 400},
                                         RequiredExpCase{6, 500}));

TEST_F(MasterRankTest, RequiredExpFailsAboveTheTable) {
    // Rank 7 would need row 6. This static call throws there, while the registered RankTable
    // answers 0 in the same position.
    Load(RankTableText(5));
    EXPECT_THROW((void)MasterRank::GetRequiredExp(7), std::out_of_range);
}

TEST_F(MasterRankTest, MaxIsTheNumberOfRows) {
    Load(RankTableText(150));
    EXPECT_EQ(MasterRank::Max(), 150);
    EXPECT_EQ(MasterData::rank().at(150)->action_point(), 170);
}

TEST_F(MasterRankTest, ReadsEveryColumnByName) {
    // The columns are shuffled, an extra one is mixed in and the values differ, so reading by
    // position would give wrong numbers.
    Load("follower_cnt,action_point,id,note,follow_cnt,total_exp\n41,22,1,x,20,50\n");
    const MasterRank& rank = *MasterData::rank().at(1);
    EXPECT_EQ(rank.total_exp(), 50);
    EXPECT_EQ(rank.action_point(), 22);
    EXPECT_EQ(rank.follow_cnt(), 20);
    EXPECT_EQ(rank.follower_cnt(), 41);
}

TEST_F(MasterRankTest, EachLoadReplacesTheTable) {
    Load(RankTableText(5));
    // Holding the old row through the second load keeps its address taken, so the inequality below
    // really means a new row.
    const auto earlier = MasterData::rank().at(1);
    Load(RankTableText(3));
    EXPECT_EQ(MasterRank::Max(), 3);
    EXPECT_NE(MasterData::rank().at(1), earlier);
    EXPECT_EQ(earlier->total_exp(), 100) << "a row taken before keeps its values";
}

TEST_F(MasterRankTest, ARepeatedRankEndsTheLoadBeforeAnyOtherTable) {
    // Rows are counted from the first line under the header, so the second use of key 1 is
    // reported as row 2.
    InstallSampleSet({{"rank.csv", "id,total_exp,action_point,follow_cnt,follower_cnt\n1,50,22,20,41\n1,60,22,20,41\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.Error(), "An item with the same key has already been added. Key: 1 : file = rank.csv, row = 2");
    // The load stops at its first failure, so the quest table stays as empty as SetUp left it.
    EXPECT_TRUE(MasterData::quest().empty());
}

}  // namespace
