// A stage drop's reward row, group, reward type and drop type from the quest session's stage rewards.

#include "state/session/TemporaryDropItem.h"

#include "BookkeepingFixture.h"
#include "content/MasterQuestReward.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using net::wire::PresentType;
using DropType = TemporaryDropItem::DropType;
using RewordType = TemporaryDropItem::RewordType;

// Each test starts on a freshly reset session whose stage holds three reward rows, two of them
// with id 21. TearDown undoes this in reverse order, so the base fixture is set up first and torn
// down last. The tests compare the text gathered in logged.
struct TemporaryDropItemTest : BookkeepingFixture {
    void SetUp() override {
        BookkeepingFixture::SetUp();
        TemporaryData::Reset();
        // Row 21 is in the stage twice, the second time of another group and type.
        TemporaryData::QuestData().StageReward = {
            std::make_shared<MasterQuestReward>(21, 1, 4, PresentType::Material, 1, 2, 0, 1),
            std::make_shared<MasterQuestReward>(22, 1, 0, PresentType::Character, 10001, 1, 0, 2),
            std::make_shared<MasterQuestReward>(21, 1, 7, PresentType::Item, 3, 1, 0, 2)};
    }
    void TearDown() override {
        TemporaryData::Reset();
        BookkeepingFixture::TearDown();
    }
};

struct DropItemCase {
    int32_t id;
    int32_t groupNo;
    RewordType rewardType;
    DropType dropType;
    // An index into the StageReward list of SetUp, so the order of the rows there is part of the
    // table's expectations.
    int32_t rowIndex;  // -1: no row
};

class TemporaryDropItemRow : public TemporaryDropItemTest, public testing::WithParamInterface<DropItemCase> {};

TEST_P(TemporaryDropItemRow, ReadsTheFirstRowOfItsIdOrActsAsGlint) {
    const DropItemCase& expected = GetParam();
    const TemporaryDropItem drop(expected.id);
    EXPECT_EQ(drop.Id(), expected.id);
    EXPECT_EQ(drop.RewardGroupNo(), expected.groupNo);
    EXPECT_EQ(drop.reward_type(), expected.rewardType);
    EXPECT_EQ(drop.drop_type(), expected.dropType);
    const auto& rows = TemporaryData::QuestData().StageReward;
    const auto row = expected.rowIndex < 0 ? nullptr : rows[static_cast<std::size_t>(expected.rowIndex)];
    // Compares pointers, not contents: for id 21 the drop must hand out the very object at index
    // 0, not the later row with the same id.
    EXPECT_EQ(drop.ContentsReward(), row);
    EXPECT_EQ(drop.PlacementIdAtNoSet(), 0);
    EXPECT_FALSE(drop.IsGet());
}

// Id 21 tells the two rows apart: the first gives group 4 and Material, the second would give
// group 7 and Item. Ids 0, -3 and 99 find no row and fall back to group 0 and Glint.
INSTANTIATE_TEST_SUITE_P(Ids, TemporaryDropItemRow,
                         testing::Values(DropItemCase{0, 0, RewordType::Glint, DropType::Glint, -1},
                                         DropItemCase{-3, 0, RewordType::Glint, DropType::Glint, -1},
                                         DropItemCase{22, 0, RewordType::Character, DropType::Box, 1},
                                         DropItemCase{21, 4, RewordType::Material, DropType::Bag, 0},
                                         DropItemCase{99, 0, RewordType::Glint, DropType::Glint, -1}));

TEST_F(TemporaryDropItemTest, SeveralRowsOrNoRowOfAPositiveIdAreLoggedOnce) {
    const TemporaryDropItem repeated(21);
    (void)repeated.drop_type();
    (void)repeated.ContentsReward();
    EXPECT_EQ(logged, "drop: the stage has several reward rows of id 21; the first counts\n");
    // The comparisons take the whole log text, so the line about id 21 has to go before the next
    // check.
    logged.clear();
    const TemporaryDropItem single(22);
    const TemporaryDropItem glint(0);
    EXPECT_EQ(logged, "");
    // A positive id without a row is reported, while the Glint drop of id 0 above stays silent.
    const TemporaryDropItem missing(99);
    (void)missing.drop_type();
    EXPECT_EQ(logged, "drop: the stage has no reward row of id 99; it drops as Glint\n");
}

TEST_F(TemporaryDropItemTest, TheRowIsLookedUpAtEveryCallAndTheGroupKeptFromTheStart) {
    TemporaryDropItem drop(22);
    // The rows go after the drop was built. Its type then turns from Box to Glint, which shows
    // that the row is not cached in the drop.
    TemporaryData::QuestData().StageReward.clear();
    EXPECT_EQ(drop.drop_type(), DropType::Glint);
    EXPECT_EQ(drop.ContentsReward(), nullptr);
    drop.SetRewardGroupNo(3);
    drop.SetPlacementIdAtNoSet(8);
    drop.SetIsGet(true);
    EXPECT_EQ(drop.RewardGroupNo(), 3);
    EXPECT_EQ(drop.PlacementIdAtNoSet(), 8);
    EXPECT_TRUE(drop.IsGet());
}

}  // namespace
