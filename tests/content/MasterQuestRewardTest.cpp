// Number cells of master rows: flags, empty cells and the kinds of rewards.

#include "content/MasterQuestReward.h"

#include "content/MasterLayoutElementStone.h"
#include "content/TableCsvReader.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds one-row CSV texts through the table reader into FromRow and checks what the number cells
// become. One test puts each case's text into the first-clear column, the other leaves most float
// columns of a layout row empty. Step has to reach the data row before FromRow can read it, and
// the ASSERT lines end the test if that fails.
struct FirstClearCase {
    const char* what;
    const char* cell;
    bool firstClear;
};

class MasterQuestRewardFirstClear : public testing::TestWithParam<FirstClearCase> {};

TEST_P(MasterQuestRewardFirstClear, IsTrueForAnyNumberButZero) {
    // The cell lands between "500," and ",3", so the empty case gives "500,,3": the column exists
    // but holds no text, which counts as zero.
    auto reader = TableCsvReader::Load(
        "quest_reward.csv", std::string("id,quest_id,reward_group_no,reward_type,reward_id,number,is_first_clear,"
                                        "drop_type\n1,1,0,1,3,500,") + GetParam().cell + ",3\n");
    ASSERT_TRUE(reader.Ok()) << reader.Error();
    ASSERT_TRUE(reader->Step());
    const auto reward = MasterQuestReward::FromRow(*reader);
    EXPECT_EQ(reward->is_first_clear(), GetParam().firstClear);
    EXPECT_EQ(reward->reward_type(), net::wire::PresentType::Item);
    EXPECT_EQ(reward->reward_id(), 3);
    EXPECT_EQ(reward->number(), 500);
}

// Two and Negative rule out a comparison with 1 or a test for above zero.
INSTANTIATE_TEST_SUITE_P(Cases, MasterQuestRewardFirstClear,
                         testing::Values(FirstClearCase{"Empty", "", false}, FirstClearCase{"Zero", "0", false},
                                         FirstClearCase{"One", "1", true}, FirstClearCase{"Two", "2", true},
                                         FirstClearCase{"Negative", "-1", true}),
                         testing_support::NameFromWhat());

TEST(MasterQuestReward, EmptyFloatCellsOfALayoutReadAsZero) {
    // Only id, standing_y and summon_flip hold text. The filled last cell shows that empty cells
    // keep their places, as 0.5 would otherwise land in an earlier column.
    auto reader = TableCsvReader::Load(
        "layout_element_stone.csv", "id,standing_x,standing_y,standing_scale_x,standing_scale_y,zoom_x,zoom_y,"
                                    "zoom_scale_x,zoom_scale_y,long_x,long_y,long_scale_x,long_scale_y,summon_flip\n"
                                    "3,,1.5,,,,,,,,,,,0.5\n");
    ASSERT_TRUE(reader.Ok()) << reader.Error();
    ASSERT_TRUE(reader->Step());
    const auto layout = MasterLayoutElementStone::FromRow(*reader);
    EXPECT_EQ(layout->standing_x(), 0.0f);
    EXPECT_EQ(layout->standing_y(), 1.5f);
    EXPECT_EQ(layout->long_scale_y(), 0.0f);
    EXPECT_EQ(layout->summon_flip(), 0.5f);
}

}  // namespace
