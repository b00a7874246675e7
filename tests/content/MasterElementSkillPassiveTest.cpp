// Element stone passive skills: the description as written and the effect rows.

#include "content/MasterElementSkillPassive.h"

#include "MasterRowIds.h"
#include "MasterSetFixture.h"
#include "content/MasterData.h"
#include "content/MasterOriginalSkillPassive.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using MasterElementSkillPassiveLoad = MasterSetFixture;

// Checks passive skills through full loads of the sample set, with the passive table replaced by a
// few rows for each case. A load stores the content ids without resolving them; the effect rows
// are looked up when the list is asked for, so an unknown id surfaces there. A repeated skill id,
// by contrast, stops the load itself.
TEST_F(MasterElementSkillPassiveLoad, KeepsTheDescriptionAsWrittenAndListsTheFilledSlots) {
    InstallSampleSet({{"element_skill_passive.csv",
                       "content_07,content_06,content_05,content_04,content_03,content_02,content_01,content_00,"
                       "description,name,id\n1,0,0,0,0,0,-1,2,a<br>b,加護,2101\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const MasterElementSkillPassive& skill = *MasterData::elementSkillPassive().at(2101);
    EXPECT_EQ(skill.name(), "加護");
    // The break tag stays in the text here, unlike in the active skills, where it becomes a
    // newline.
    EXPECT_EQ(skill.description(), "a<br>b");
    EXPECT_EQ(skill.content_01(), -1);
    // Slots 0, 1 and 7 hold 2, -1 and 1. The accessor still returns the raw -1, but the list skips
    // it along with the zeros, leaving {2, 1}.
    EXPECT_EQ(IdsOf(skill.MasterOriginalSkillPassiveList()), (std::vector<int32_t>{2, 1}));
}

TEST_F(MasterElementSkillPassiveLoad, AContentWithoutAnEffectRowFailsTheList) {
    InstallSampleSet({{"element_skill_passive.csv",
                       "id,name,description,content_00,content_01,content_02,content_03,content_04,content_05,"
                       "content_06,content_07\n2101,x,,99,0,0,0,0,0,0,0\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    // The load above succeeded although no effect row 99 exists; the lookup fails on this call.
    EXPECT_THROW((void)MasterData::elementSkillPassive().at(2101)->MasterOriginalSkillPassiveList(), std::out_of_range);
}

TEST_F(MasterElementSkillPassiveLoad, ARepeatedIdEndsTheLoadBeforeTheEquipmentSkills) {
    InstallSampleSet({{"element_skill_passive.csv",
                       "id,name,description,content_00,content_01,content_02,content_03,content_04,content_05,"
                       "content_06,content_07\n2101,x,,1,0,0,0,0,0,0,0\n2101,y,,1,0,0,0,0,0,0,0\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    // Rows are counted from 1 without the header, so the second 2101 is row 2.
    EXPECT_EQ(loaded.Error(),
              "An item with the same key has already been added. Key: 2101 : file = element_skill_passive.csv, row = 2");
    // This table is filled after the element passives, so it is still empty when the load stops.
    EXPECT_TRUE(MasterData::equipmentSkillPassive().empty());
}

}  // namespace
