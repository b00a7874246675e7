// The rank table as the client state sees it once a master load has registered it.

#include "content/MasterRankTable.h"

#include "MasterSetFixture.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs a master load on three ranks and checks the rank table that the load registers for the
// client state. SetUp clears the registration before loading, so a table found afterwards comes
// from this load, and TearDown clears it again before the base fixture cleans up.
struct MasterRankTableTest : MasterSetFixture {
    void SetUp() override {
        MasterSetFixture::SetUp();
        SetRankTable(nullptr);
        InstallSampleSet({{"rank.csv", "id,total_exp,action_point,follow_cnt,follower_cnt\n"
                                       "1,50,22,0,0\n2,170,24,0,0\n3,380,26,0,0\n"}});
        const auto loaded = MasterData::ReadMasterData();
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    }
    void TearDown() override {
        SetRankTable(nullptr);
        MasterSetFixture::TearDown();
    }
};

TEST_F(MasterRankTableTest, IsRegisteredByTheLoad) {
    EXPECT_EQ(&GetRankTable(), &MasterRankTable::Instance());
    EXPECT_EQ(GetRankTable().Max(), 3);
}

TEST_F(MasterRankTableTest, AnswersZeroWhereTheTableHasNoRow) {
    const RankTable& ranks = GetRankTable();
    EXPECT_EQ(ranks.ActionPointOf(2), 24);
    EXPECT_EQ(ranks.ActionPointOf(4), 0);
    // Rank 3 requires the total of row 2, 170. Rank 4 is one past the table but still finds row
    // 3's 380; rank 5 would need a row 4 and gets 0.
    EXPECT_EQ(ranks.GetRequiredExp(3), 170);
    EXPECT_EQ(ranks.GetRequiredExp(4), 380);
    EXPECT_EQ(ranks.GetRequiredExp(5), 0);
}

TEST_F(MasterRankTableTest, FeedsTheUsersRankGaugeAndActionPointMaximum) {
    auto user = std::make_shared<SaveUser>();
    user->Rank = 2;
    // GetMaxAp takes no user, so the user must be stored here first. At rank 2 the gauge runs from
    // row 1's total, 50, to row 2's, 170.
    SaveData::User() = user;
    EXPECT_EQ(SaveData::GetMaxAp(), 24);
    EXPECT_EQ(user->PrevRequireExp(), 50);
    EXPECT_EQ(user->NextRequireExp(), 170);
}

}  // namespace
