// Passive effect rows: the active row's columns without a duration.

#include "content/MasterOriginalSkillPassive.h"

#include "MasterSetFixture.h"
#include "content/MasterData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using MasterOriginalSkillPassiveLoad = MasterSetFixture;

TEST_F(MasterOriginalSkillPassiveLoad, ReadsTheFortyTwoSampleRows) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const auto& effects = MasterData::originalSkillPassive();
    ASSERT_EQ(effects.size(), 42u);
    EXPECT_EQ(effects.at(39)->special_condition_00(), SpecialCondition::ElementStone);
    EXPECT_EQ(effects.at(39)->special_condition_00_value(), 20001.0f);
    EXPECT_EQ(effects.at(40)->effect_value(), 0.0f) << "an empty cell";
}

TEST_F(MasterOriginalSkillPassiveLoad, ReadsEveryColumnByNameWithoutADuration) {
    InstallSampleSet({{"original_skill_passive.csv",
                       "special_condition_03_value,special_condition_03,special_condition_02_value,"
                       "special_condition_02,special_condition_01_value,special_condition_01,"
                       "special_condition_00_value,special_condition_00,effect_value,range_type,effect_type,id\n"
                       "0.5,0,,0,20003,2,4,1,0.15,3,74,12\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const MasterOriginalSkillPassive& row = *MasterData::originalSkillPassive().at(12);
    EXPECT_EQ(row.effect_type(), EffectType::ATTR_ATK_UP);
    EXPECT_EQ(row.range_type(), RangeType::AllFriends);
    EXPECT_EQ(row.effect_value(), 0.15f);
    EXPECT_EQ(row.special_condition_00(), SpecialCondition::TargetAttribute);
    EXPECT_EQ(row.special_condition_00_value(), 4.0f);
    EXPECT_EQ(row.special_condition_01(), SpecialCondition::ElementStone);
    EXPECT_EQ(row.special_condition_01_value(), 20003.0f);
    EXPECT_EQ(row.special_condition_02_value(), 0.0f);
    EXPECT_EQ(row.special_condition_03_value(), 0.5f);
}

TEST_F(MasterOriginalSkillPassiveLoad, ADecimalCodeEndsTheLoad) {
    InstallSampleSet({{"original_skill_passive.csv",
                       "id,effect_type,range_type,effect_value,special_condition_00,special_condition_00_value,"
                       "special_condition_01,special_condition_01_value,special_condition_02,"
                       "special_condition_02_value,special_condition_03,special_condition_03_value\n"
                       "1,4.5,1,0.1,0,0,0,0,0,0,0,0\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Error().find("original_skill_passive.csv"), std::string::npos) << loaded.Error();
    EXPECT_TRUE(MasterData::bossSkillActive().empty()) << "read after the passive rows";
}

}  // namespace
