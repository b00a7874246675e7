// Active effect rows: every column by name, empty numbers, codes kept as read, and the keyed table.

#include "content/MasterOriginalSkillActive.h"

#include "MasterSetFixture.h"
#include "content/MasterData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* OriginalSkillHeader = "special_condition_03_value,special_condition_03,special_condition_02_value,"
                               "special_condition_02,special_condition_01_value,special_condition_01,"
                               "special_condition_00_value,special_condition_00,effect_value,range_type,"
                               "continuous_time,effect_type,id,note\n";

using MasterOriginalSkillActiveLoad = MasterSetFixture;

TEST_F(MasterOriginalSkillActiveLoad, ReadsTheFortyOneSampleRowsInFileOrder) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const auto& effects = MasterData::originalSkillActive();
    ASSERT_EQ(effects.size(), 41u);
    int32_t expected = 1;
    for (const auto& [id, row] : effects) EXPECT_EQ(row->id(), expected++);
    const MasterOriginalSkillActive& conditioned = *effects.at(38);
    EXPECT_EQ(conditioned.effect_type(), EffectType::ATTR_ATK_UP);
    EXPECT_EQ(conditioned.special_condition_00(), SpecialCondition::TargetAttribute);
    EXPECT_EQ(conditioned.special_condition_01(), SpecialCondition::ElementStone);
    EXPECT_EQ(conditioned.special_condition_01_value(), 20002.0f);
}

TEST_F(MasterOriginalSkillActiveLoad, ReadsEveryColumnByNameAndKeepsUnlistedCodes) {
    InstallSampleSet({{"original_skill_active.csv",
                       std::string(OriginalSkillHeader) + "4.5,2,3.5,1,2.5,2,1.5,1,0.25,31,12.5,6,7,x\n" +
                           ",,,,,,,,,,,8,9,\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();

    const MasterOriginalSkillActive& row = *MasterData::originalSkillActive().at(7);
    EXPECT_EQ(row.effect_type(), EffectType::ATK_UP);
    EXPECT_EQ(row.continuous_time(), 12.5f);
    EXPECT_EQ(row.range_type(), RangeType::AllEnemies);
    EXPECT_EQ(row.effect_value(), 0.25f);
    EXPECT_EQ(row.special_condition_00(), SpecialCondition::TargetAttribute);
    EXPECT_EQ(row.special_condition_00_value(), 1.5f);
    EXPECT_EQ(row.special_condition_01(), SpecialCondition::ElementStone);
    EXPECT_EQ(row.special_condition_01_value(), 2.5f);
    EXPECT_EQ(row.special_condition_02(), SpecialCondition::TargetAttribute);
    EXPECT_EQ(row.special_condition_02_value(), 3.5f);
    EXPECT_EQ(row.special_condition_03(), SpecialCondition::ElementStone);
    EXPECT_EQ(row.special_condition_03_value(), 4.5f);

    const MasterOriginalSkillActive& empty = *MasterData::originalSkillActive().at(9);
    EXPECT_EQ(static_cast<int32_t>(empty.effect_type()), 8) << "a code without a member";
    EXPECT_EQ(empty.continuous_time(), 0.0f);
    EXPECT_EQ(empty.range_type(), RangeType::None);
    EXPECT_EQ(empty.effect_value(), 0.0f);
    EXPECT_EQ(empty.special_condition_00(), SpecialCondition::None);
    EXPECT_EQ(empty.special_condition_03_value(), 0.0f);
}

TEST_F(MasterOriginalSkillActiveLoad, ARepeatedIdEndsTheLoadBeforeThePassiveRows) {
    InstallSampleSet({{"original_skill_active.csv", std::string(OriginalSkillHeader) + "0,0,0,0,0,0,0,0,1,21,0,1,3,\n"
                                                                          "0,0,0,0,0,0,0,0,1,21,0,1,3,\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.Error(),
              "An item with the same key has already been added. Key: 3 : file = original_skill_active.csv, row = 2");
    EXPECT_TRUE(MasterData::originalSkillPassive().empty());
}

TEST_F(MasterOriginalSkillActiveLoad, AMissingConditionColumnEndsTheLoad) {
    InstallSampleSet({{"original_skill_active.csv",
                       "id,effect_type,continuous_time,range_type,effect_value,special_condition_00,"
                       "special_condition_00_value\n1,1,0,21,1,0,0\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Error().find("Column not found"), std::string::npos) << loaded.Error();
    EXPECT_NE(loaded.Error().find("special_condition_01"), std::string::npos) << loaded.Error();
}

}  // namespace
