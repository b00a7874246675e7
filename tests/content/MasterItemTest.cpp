// Items: their kinds, picture names and the table keyed by item id.

#include "content/MasterItem.h"

#include "MasterSetFixture.h"
#include "content/MasterMaterial.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ItemResourceIdCase {
    int32_t id;
    const char* resourceId;
};

class MasterItemResourceId : public testing::TestWithParam<ItemResourceIdCase> {};

TEST_P(MasterItemResourceId, IsZeroPaddedToFiveDigitsWithoutTruncation) {
    EXPECT_EQ(MasterItem(GetParam().id, "", ItemType::Gem, "").GetResourceId(), GetParam().resourceId);
}

INSTANTIATE_TEST_SUITE_P(Ids, MasterItemResourceId,
                         testing::Values(ItemResourceIdCase{3, "i00003"}, ItemResourceIdCase{12345, "i12345"},
                                         ItemResourceIdCase{123456, "i123456"}));

using MasterItemTable = MasterSetFixture;

TEST_F(MasterItemTable, ReadsTheSampleItemsUnderTheirIds) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const auto& items = MasterData::itemList();
    for (int32_t id = MasterItem::ID_GEM; id <= MasterItem::ID_ALCHEMY_EQUIPMENT_LE; ++id)
        EXPECT_TRUE(items.contains(id)) << id;
    EXPECT_EQ(items.at(MasterItem::ID_GLINT)->type(), ItemType::Glint);
    EXPECT_EQ(items.at(MasterItem::ID_HALF_POTION)->type(), ItemType::Potion);
    EXPECT_EQ(items.at(MasterItem::ID_CHARA_AWAKE_LE)->type(), ItemType::Awakening);
    EXPECT_EQ(items.begin()->second->item_id(), MasterItem::ID_GEM) << "row order";
}

TEST_F(MasterItemTable, KeepsTextsUnconvertedAndAnUnknownKind) {
    InstallSampleSet({{"item.csv", "description,type,id,name\n一行目<br>二行目,6,40,鍵<br>\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const MasterItem& item = *MasterData::itemList().at(40);
    EXPECT_EQ(item.name(), "鍵<br>");
    EXPECT_EQ(item.description(), "一行目<br>二行目");
    EXPECT_EQ(static_cast<int32_t>(item.type()), 6);
}

TEST_F(MasterItemTable, AnItemAndAMaterialWithOneIdBothLoad) {
    InstallSampleSet({{"item.csv", "id,name,type,description\n12,a,5,x\n"},
                      {"material.csv", "id,name,rarity,description\n12,b,2,y\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_EQ(MasterData::itemList().at(12)->name(), "a");
    EXPECT_EQ(MasterData::materialList().at(12)->name(), "b");
}

TEST_F(MasterItemTable, ARepeatedItemIdEndsTheLoad) {
    InstallSampleSet({{"item.csv", "id,name,type,description\n3,a,2,x\n3,b,2,y\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.Error(), "An item with the same key has already been added. Key: 3 : file = item.csv, row = 2");
    EXPECT_TRUE(MasterData::materialList().empty()) << "materials are read after items";
}

}  // namespace
