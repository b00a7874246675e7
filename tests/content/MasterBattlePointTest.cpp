// Battle point rows and the other list tables of events and bosses in the sample set.

#include "content/MasterBattlePoint.h"

#include "MasterSetFixture.h"
#include "content/MasterArchiveScenario.h"
#include "content/MasterBannerLink.h"
#include "content/MasterData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using MasterBattlePointTest = MasterSetFixture;

// The seventeen column names end in a line feed, so a test can append its rows directly or install
// the header alone as a table without rows.
constexpr const char* Header =
    "id,quest_event_period_id,coefficient_sr,coefficient_ur,coefficient_le,specific_effectiveness_equipment,"
    "specific_effectiveness_equipment_value,damage_base_normal,damage_upper_limit_normal,damage_base_hard,"
    "damage_upper_limit_hard,damage_base_veryhard,damage_upper_limit_veryhard,damage_base_extreme,"
    "damage_upper_limit_extreme,damage_base_ultimate,damage_upper_limit_ultimate\n";

TEST_F(MasterBattlePointTest, ReadsEveryColumnOfEachDifficulty) {
    // The row holds one cell for each of the 17 columns. Its last ten cells count from 1 to 10, so
    // two damage columns read the wrong way round show up as two wrong numbers. The cell of
    // coefficient_le is empty and has to come out as 0.
    InstallSampleSet({{"battle_point.csv", std::string(Header) + "7,2,1.25,1.5,,30007,0.5,1,2,3,4,5,6,7,8,9,10\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    ASSERT_EQ(MasterData::battlePoint().size(), 1u);
    const MasterBattlePoint& point = *MasterData::battlePoint()[0];
    EXPECT_EQ(point.id(), 7);
    EXPECT_EQ(point.quest_event_period_id(), 2);
    // Exact comparison works for these floats because 1.25, 1.5 and 0.5 have exact binary forms.
    EXPECT_EQ(point.coefficient_sr(), 1.25f);
    EXPECT_EQ(point.coefficient_ur(), 1.5f);
    EXPECT_EQ(point.coefficient_le(), 0.0f);
    EXPECT_EQ(point.specific_effectiveness_equipment(), 30007);
    EXPECT_EQ(point.specific_effectiveness_equipment_value(), 0.5f);
    EXPECT_EQ(point.damage_base_normal(), 1);
    EXPECT_EQ(point.damage_upper_limit_normal(), 2);
    EXPECT_EQ(point.damage_base_hard(), 3);
    EXPECT_EQ(point.damage_upper_limit_hard(), 4);
    EXPECT_EQ(point.damage_base_veryhard(), 5);
    EXPECT_EQ(point.damage_upper_limit_veryhard(), 6);
    EXPECT_EQ(point.damage_base_extreme(), 7);
    EXPECT_EQ(point.damage_upper_limit_extreme(), 8);
    EXPECT_EQ(point.damage_base_ultimate(), 9);
    EXPECT_EQ(point.damage_upper_limit_ultimate(), 10);
}

TEST_F(MasterBattlePointTest, AFileWithOnlyItsHeaderLeavesTheListEmptyAndTheLoadGoesOn) {
    // Only this table is replaced, and the rest of the sample set stays, so the load still has its
    // other tables to read.
    InstallSampleSet({{"battle_point.csv", Header}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_TRUE(MasterData::battlePoint().empty());
    // The banner links still come from the sample set. Finding them filled shows that the load did
    // not stop at the table without rows.
    EXPECT_FALSE(MasterData::bannerLink().empty()) << "a later table";
}

TEST_F(MasterBattlePointTest, TheSampleSetFillsEveryEventAndBossList) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_EQ(MasterData::battlePoint().size(), 2u);
    EXPECT_EQ(MasterData::bannerLink().size(), 6u);
    EXPECT_EQ(MasterData::appealIcon().size(), 6u);
    // This check ends the test on a wrong size, because the next two lines read positions 1 and 2
    // of the list.
    ASSERT_EQ(MasterData::archiveScenario().size(), 3u);
    EXPECT_EQ(MasterData::archiveScenario()[1]->quest_group_id(), 2);
    EXPECT_EQ(MasterData::archiveScenario()[2]->quest_group_id(), 5);
    EXPECT_EQ(MasterData::battleBossParts().size(), 3u);
    EXPECT_EQ(MasterData::battleBossName().size(), 1u);
    EXPECT_EQ(MasterData::bossSkillActive().size(), 18u);
    EXPECT_EQ(MasterData::bossOriginalSkillActive().size(), 30u);
    // The list keeps the ids in rising order from position 0: banner 0 has id 1 and banner 5 has
    // id 6.
    for (int32_t banner = 0; banner < 6; ++banner) EXPECT_EQ(MasterData::bannerLink()[banner]->id(), banner + 1);
}

}  // namespace
