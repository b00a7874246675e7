/*
 * Feeds short CSV texts through TableCsvReader into TreasureRoadTable::Read and checks the road
 * built for one campaign. A road is a zeroed start row followed by that campaign's rows, together
 * with the first character reward among them, if there is one. ReadRoad does the loading for most
 * tests; the last one also calls the reader directly, to tell a failed load from a failed read.
 */
#include "gacha/TreasuresItemList.h"

#include "content/TableCsvReader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using net::wire::PresentType;

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
TreasureRoad ReadRoad(const std::string& csv, int32_t campaign) {
    auto reader = TableCsvReader::Load("treasurehunt_reward.csv", csv);
    EXPECT_TRUE(reader) << reader.Error();
    return TreasureRoadTable::Read(*reader, campaign);
}

// Campaign 1 owns rows 1, 3, 4 and 5, campaign 2 only row 2. The reward type appears as a number,
// as a name and as the unknown word "gem".
constexpr const char* Table =
    "id,treasurehunt_id,reward_type,reward_id,reward_num,total_point\n"
    "1,1,1,2,50,10\n"
    "2,2,4,10001,1,20\n"
    "3,1,Character,10009,1,30\n"
    "4,1,4,10002,1,40\n"
    "5,1,gem,7,2,50\n";

}  // namespace

// Four rows of campaign 1 and the start row make five. Row 2 belongs to campaign 2, so id 3
// follows id 1 directly.
TEST(TreasureRoadTable, TheRoadIsTheStartRowThenTheCampaignsRowsInTableOrder) {
    const TreasureRoad road = ReadRoad(Table, 1);
    ASSERT_EQ(road.rows.size(), 5u);
    EXPECT_EQ(road.rows[0].Id, "0");
    EXPECT_EQ(road.rows[0].TreasureHuntId, 0);
    EXPECT_EQ(static_cast<int32_t>(road.rows[0].RewardType), 0);
    EXPECT_EQ(road.rows[0].RewardId, 0);
    EXPECT_EQ(road.rows[1].Id, "1");
    EXPECT_EQ(road.rows[1].RewardType, PresentType::Item);
    EXPECT_EQ(road.rows[1].RewardId, 2);
    EXPECT_EQ(road.rows[1].RewardNum, 50);
    EXPECT_EQ(road.rows[1].TotalPoint, 10);
    EXPECT_EQ(road.rows[2].Id, "3");
    EXPECT_EQ(road.rows[3].Id, "4");
    EXPECT_EQ(road.rows[4].Id, "5");
}

// Known names give their number, and unknown or empty text gives 0. A number is taken as it is,
// even 9, which none of the names here maps to.
TEST(TreasureRoadTable, ReadsTheRewardTypeByNameOrNumberAndAnythingElseAsZero) {
    struct Case {
        std::string text;
        int32_t type;
    } const cases[] = {{"1", 1}, {"Material", 2}, {"3", 3}, {"Character", 4}, {"ElementStone", 5},
                       {"gem", 0}, {"", 0},         {"9", 9}};
    for (const auto& c : cases) {
        const TreasureRoad road =
            ReadRoad("id,treasurehunt_id,reward_type,reward_id,reward_num,total_point\n1,1," + c.text + ",2,3,4\n", 1);
        ASSERT_EQ(road.rows.size(), 2u) << c.text;
        EXPECT_EQ(static_cast<int32_t>(road.rows[1].RewardType), c.type) << c.text;
    }
}

// Campaign 1 has two characters, 10009 in row 3 and 10002 in row 4, and the earlier row wins. One
// is typed by name and the other by number, and both forms count.
TEST(TreasureRoadTable, TheFeaturedCharacterIsTheCampaignsFirstCharacterReward) {
    const TreasureRoad first = ReadRoad(Table, 1);
    ASSERT_TRUE(first.character);
    EXPECT_EQ(first.character->RewardId, 10009);
    const TreasureRoad second = ReadRoad(Table, 2);
    ASSERT_TRUE(second.character);
    EXPECT_EQ(second.character->RewardId, 10001);
}

// The table has no campaign 3, so just the start row remains.
TEST(TreasureRoadTable, ACampaignWithoutCharacterOrRowsHasNoFeaturedCharacter) {
    const TreasureRoad none = ReadRoad(Table, 3);
    EXPECT_EQ(none.rows.size(), 1u);
    EXPECT_FALSE(none.character);
}

TEST(TreasureRoadTable, MissingTextColumnsReadEmptyAndAMissingNumberColumnFails) {
    const TreasureRoad road = ReadRoad("treasurehunt_id,reward_id,reward_num,total_point\n1,2,3,4\n", 1);
    ASSERT_EQ(road.rows.size(), 2u);
    EXPECT_EQ(road.rows[1].Id, "");
    EXPECT_EQ(static_cast<int32_t>(road.rows[1].RewardType), 0);
    // Load accepts a table that lacks the number columns; it is Read that throws once it needs
    // them.
    auto reader = TableCsvReader::Load("treasurehunt_reward.csv", "id,treasurehunt_id\n1,1\n");
    ASSERT_TRUE(reader);
    EXPECT_THROW(TreasureRoadTable::Read(*reader, 1), std::runtime_error);
}
