// Element stones' own awakening items: the rows in file order and the rows they name.

#include "content/MasterElementStoneAwakeningItem.h"

#include "MasterSetFixture.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterItem.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using MasterElementStoneAwakeningItemLoad = MasterSetFixture;

// Checks the rows that give an element stone an awakening item of its own. They are kept in a
// plain list in file order, and a stone takes the first row that names it, so the order decides
// the result. The ids of the stone and the item are resolved when asked for, not during the load.
TEST_F(MasterElementStoneAwakeningItemLoad, KeepsFileOrderAndNamesTheStoneAndTheItem) {
    // The ids fall from 7 to 3, so sorting by id would swap the rows and fail the checks below.
    InstallSampleSet({{"element_stone_awakening_item.csv", "item_id,element_stone_id,id\n14,20002,7\n13,20002,3\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const auto& rows = MasterData::elementStoneAwakeningItem();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->element_stone_awakening_item_id(), 7);
    EXPECT_EQ(rows[1]->element_stone_awakening_item_id(), 3) << "a list: the same stone twice";
    EXPECT_EQ(rows[0]->MasterElementStone().id(), 20002);
    EXPECT_EQ(rows[0]->MasterItem().item_id(), 14);
    // Both rows name stone 20002; the first gives item 14, so item 13 of the second is not used.
    EXPECT_EQ(MasterData::elementStoneList().at(20002)->GetReplacementItem()->item_id(), 14) << "the first row";
}

TEST_F(MasterElementStoneAwakeningItemLoad, ARowNamingNoStoneOrItemFailsItsLookups) {
    InstallSampleSet({{"element_stone_awakening_item.csv", "id,element_stone_id,item_id\n1,29999,999\n"}});
    const auto loaded = MasterData::ReadMasterData();
    // A row with unknown ids loads without error; each lookup then throws by itself.
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const MasterElementStoneAwakeningItem& row = *MasterData::elementStoneAwakeningItem().front();
    EXPECT_THROW((void)row.MasterElementStone(), std::out_of_range);
    EXPECT_THROW((void)row.MasterItem(), std::out_of_range);
}

}  // namespace
