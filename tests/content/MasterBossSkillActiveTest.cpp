// Boss skills: the effect rows of their filled slots.

#include "content/MasterBossSkillActive.h"

#include "MasterSetFixture.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Only the id differs between the effects made here. The other arguments are filler in the column
// order of the effect table, since the tests that use them compare ids.
std::shared_ptr<const MasterBossOriginalSkillActive> Effect(int32_t id) {
    return std::make_shared<const MasterBossOriginalSkillActive>(id, 6, 5.0f, 1, 0.5f, 0, 0.0f, 0, 0.0f, 0, 0.0f, 0,
                                                                 0.0f);
}

// The skill looks up its effects in the table of MasterData, so that table must be filled before
// this call. A missing effect leaves here as an exception.
std::vector<int32_t> EffectIds(const MasterBossSkillActive& skill) {
    std::vector<int32_t> ids;
    for (const auto& effect : skill.MasterBossOriginalSkillActiveList()) ids.push_back(effect->id());
    return ids;
}

// These tests read no files. They put effects 3 and 4 straight into the shared table, which is
// enough for skills built by hand.
struct MasterBossSkillActiveTest : testing::Test {
    void SetUp() override {
        // The tables are reached through static calls and outlive a test. Without the reset, rows
        // of an earlier test could answer a lookup that should fail.
        MasterData::Reset();
        for (const int32_t id : {3, 4}) MasterData::bossOriginalSkillActive().emplace(id, Effect(id));
    }
    void TearDown() override { MasterData::Reset(); }
};

TEST_F(MasterBossSkillActiveTest, EffectsFollowTheFilledSlotsInOrderWithRepeats) {
    // Slots with 0 or a negative number count as empty and are passed over wherever they stand.
    // {3, 0, 3} gives 3, 3, and the -1 in the second skill leaves just the 4 from the last slot.
    EXPECT_EQ(EffectIds(MasterBossSkillActive(1, {3, 0, 3, 0, 0, 0, 0, 0})), (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(EffectIds(MasterBossSkillActive(2, {0, -1, 0, 0, 0, 0, 0, 4})), (std::vector<int32_t>{4}));
    EXPECT_TRUE(EffectIds(MasterBossSkillActive(3, {})).empty());
}

TEST_F(MasterBossSkillActiveTest, AnEffectTheTableLacksFailsTheList) {
    // Effect 3 exists and 9 does not. The call throws instead of returning a shorter list with the
    // 3 alone.
    EXPECT_THROW((void)MasterBossSkillActive(1, {3, 9, 0, 0, 0, 0, 0, 0}).MasterBossOriginalSkillActiveList(),
                 std::out_of_range);
}

using MasterBossSkillActiveLoad = MasterSetFixture;

TEST_F(MasterBossSkillActiveLoad, ReadsEverySlotAndEffectColumnByName) {
    // The skill columns stand in reverse order with the id last. Read by position, the row would
    // get the id 8; read by name, it gets 77 with the slots 1, 2 and 8. Effect 2 leaves its time
    // and its condition values empty.
    InstallSampleSet(
        {{"boss_skill_active.csv",
          "content_07,content_06,content_05,content_04,content_03,content_02,content_01,content_00,id\n"
          "8,0,0,0,0,0,2,1,77\n"},
         {"boss_original_skill_active.csv",
          "id,effect_type,continuous_time,range_type,effect_value,special_condition_00,special_condition_00_value,"
          "special_condition_01,special_condition_01_value,special_condition_02,special_condition_02_value,"
          "special_condition_03,special_condition_03_value\n"
          "1,43,6.5,2,2,1,1.5,2,2.5,3,3.5,4,4.5\n2,44,,1,50,0,,0,,0,,0,\n8,41,0,1,60001,0,0,0,0,0,0,0,0\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();

    const MasterBossSkillActive& skill = *MasterData::bossSkillActive().at(77);
    EXPECT_EQ(skill.content_00(), 1);
    EXPECT_EQ(skill.content_01(), 2);
    EXPECT_EQ(skill.content_07(), 8);
    // The effects come in slot order, 1 before 8, although the file writes content_07 first.
    EXPECT_EQ(EffectIds(skill), (std::vector<int32_t>{1, 2, 8}));

    const MasterBossOriginalSkillActive& effect = *MasterData::bossOriginalSkillActive().at(1);
    EXPECT_EQ(effect.effect_type(), 43);
    EXPECT_EQ(effect.continuous_time(), 6.5f);
    EXPECT_EQ(effect.range_type(), 2);
    EXPECT_EQ(effect.effect_value(), 2.0f);
    EXPECT_EQ(effect.special_condition_00(), 1);
    EXPECT_EQ(effect.special_condition_00_value(), 1.5f);
    EXPECT_EQ(effect.special_condition_01(), 2);
    EXPECT_EQ(effect.special_condition_01_value(), 2.5f);
    EXPECT_EQ(effect.special_condition_02(), 3);
    EXPECT_EQ(effect.special_condition_02_value(), 3.5f);
    EXPECT_EQ(effect.special_condition_03(), 4);
    EXPECT_EQ(effect.special_condition_03_value(), 4.5f);
    // An empty time is accepted and reads as 0.
    EXPECT_EQ(MasterData::bossOriginalSkillActive().at(2)->continuous_time(), 0.0f);
}

TEST_F(MasterBossSkillActiveLoad, ARepeatedSkillIdEndsTheLoad) {
    // The two rows differ in content_00, so neither could stand for the other. The load refuses
    // the second instead of keeping or overwriting the first.
    InstallSampleSet({{"boss_skill_active.csv",
                       "id,content_00,content_01,content_02,content_03,content_04,content_05,content_06,content_07\n"
                       "5001,5101,0,0,0,0,0,0,0\n5001,5102,0,0,0,0,0,0,0\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    // The row number leaves out the header: the second data row, which is the third line of the
    // file, is row 2.
    EXPECT_EQ(loaded.Error(),
              "An item with the same key has already been added. Key: 5001 : file = boss_skill_active.csv, row = 2");
}

}  // namespace
