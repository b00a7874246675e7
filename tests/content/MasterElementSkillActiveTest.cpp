// Formation skills: description, pattern, cool-down and effect rows.

#include "content/MasterElementSkillActive.h"

#include "MasterRowIds.h"
#include "MasterSetFixture.h"
#include "content/MasterData.h"
#include "content/MasterOriginalSkillActive.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// Checks how an active skill resolves its eight content slots to effect rows and how its text and
// numbers are read. The hand-built fixture puts only effect rows 3 and 12 into the static
// MasterData tables, so each expected id or failure follows from those two. The load fixture
// instead sends csv text through ReadMasterData and looks the finished rows up by id. EffectIds
// reduces the resolved rows to their ids, which keeps order and repeats visible in a comparison.
std::vector<int32_t> EffectIds(const MasterElementSkillActive& skill) {
    return IdsOf(skill.MasterOriginalSkillActiveList());
}

struct MasterElementSkillActiveTest : testing::Test {
    void SetUp() override {
        // The tables are static and outlive a test, so they are emptied here and again in
        // TearDown; rows left by another test would otherwise decide which lookups succeed.
        MasterData::Reset();
        for (const int32_t id : {3, 12})
            MasterData::originalSkillActive().emplace(
                id, std::make_shared<const MasterOriginalSkillActive>(id, EffectType::DAMAGE, 0.0f,
                                                                      RangeType::MostFrontOneEnemy, 2.0f,
                                                                      MasterOriginalSkillActive::Conditions{}));
    }
    void TearDown() override { MasterData::Reset(); }
};

TEST_F(MasterElementSkillActiveTest, ListsARepeatedContentTwice) {
    // Slots 1 and 3 both name row 12 and the zeros are skipped, so the list is {12, 12}: a repeat
    // counts again and is not merged.
    EXPECT_EQ(EffectIds(MasterElementSkillActive(2001, "", "", 1, 20.0f, {0, 12, 0, 12, 0, 0, 0, 0})),
              (std::vector<int32_t>{12, 12}));
    // A negative slot is skipped like a zero. If -3 were looked up, the call would throw, as there
    // is no such row.
    EXPECT_EQ(EffectIds(MasterElementSkillActive(2001, "", "", 1, 20.0f, {-3, 0, 0, 0, 0, 0, 0, 3})),
              (std::vector<int32_t>{3}));
}

TEST_F(MasterElementSkillActiveTest, AContentWithoutAnEffectRowFailsTheList) {
    // Row 3 resolves but 4 has no row, and the whole call throws instead of returning the part
    // already found.
    EXPECT_THROW((void)MasterElementSkillActive(2001, "", "", 1, 20.0f, {3, 4, 0, 0, 0, 0, 0, 0})
                     .MasterOriginalSkillActiveList(),
                 std::out_of_range);
}

TEST_F(MasterElementSkillActiveTest, BreaksTheDescriptionAtBr) {
    EXPECT_EQ(MasterElementSkillActive(2001, "", "炎<br>一撃\r", 1, 20.0f, {}).description(), "炎\n一撃");
}

using MasterElementSkillActiveLoad = MasterSetFixture;

TEST_F(MasterElementSkillActiveLoad, ReadsEveryColumnByName) {
    // The header runs backwards, so reading by position would mix up the fields. The second row
    // fills in only its id, and its empty numbers load as zero.
    InstallSampleSet({{"element_skill_active.csv",
                       "content_07,content_06,content_05,content_04,content_03,content_02,content_01,content_00,"
                       "cool_time,formation_pattern_id,description,name,id\n"
                       "0,0,0,0,0,0,2,1,25.5,9,a<br>b,陣,2001\n,,,,,,,,,,,,2002\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const MasterElementSkillActive& skill = *MasterData::elementSkillActive().at(2001);
    EXPECT_EQ(skill.name(), "陣");
    EXPECT_EQ(skill.description(), "a\nb");
    EXPECT_EQ(skill.formation_pattern_id(), 9);
    EXPECT_EQ(skill.cool_time(), 25.5f);
    // The order is that of the slot numbers, content_00 = 1 before content_01 = 2, although the
    // file lists them the other way round.
    EXPECT_EQ(EffectIds(skill), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(MasterData::elementSkillActive().at(2002)->cool_time(), 0.0f);
    EXPECT_TRUE(MasterData::elementSkillActive().at(2002)->MasterOriginalSkillActiveList().empty());
}

TEST_F(MasterElementSkillActiveLoad, TheSampleSkillWithARepeatedSlotHitsTwice) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    ASSERT_EQ(MasterData::elementSkillActive().size(), 10u);
    EXPECT_EQ(EffectIds(*MasterData::elementSkillActive().at(2010)), (std::vector<int32_t>{12, 12}));
}

}  // namespace
