// Growth materials: rarity, picture names and the table keyed by material id.

#include "content/MasterMaterial.h"

#include "MasterSetFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(MasterMaterial, ResourceIdIsMaAndAtLeastFiveDigits) {
    EXPECT_EQ(MasterMaterial(12, "", Rarity::R, "").GetResourceId(), "ma00012");
    EXPECT_EQ(MasterMaterial(654321, "", Rarity::R, "").GetResourceId(), "ma654321");
}

using MasterMaterialTable = MasterSetFixture;

TEST_F(MasterMaterialTable, ReadsColumnsByNameWithTheirRarity) {
    InstallSampleSet({{"material.csv", "rarity,note,description,id,name\n4,x,説明<br>,7,魔石\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const MasterMaterial& material = *MasterData::materialList().at(7);
    EXPECT_EQ(material.material_id(), 7);
    EXPECT_EQ(material.name(), "魔石");
    EXPECT_EQ(material.rarity(), Rarity::LE);
    EXPECT_EQ(material.description(), "説明<br>");
}

TEST_F(MasterMaterialTable, AMissingRarityColumnEndsTheLoad) {
    InstallSampleSet({{"material.csv", "id,name,description\n1,a,b\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.Error(), "Column not found : file = material.csv, column = rarity, row = 1");
}

}  // namespace
