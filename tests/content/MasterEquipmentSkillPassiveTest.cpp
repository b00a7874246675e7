// Equipment passive skills: their description, content ids and effect rows.

#include "content/MasterEquipmentSkillPassive.h"

#include "MasterRowIds.h"
#include "MasterSetFixture.h"
#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/MasterOriginalSkillPassive.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Checks the passive skills that equipment refers to. Each keeps all eight content ids as read,
// while the list of effect rows is worked out on request from the filled ones. The hand-built
// fixture offers effect rows 5 and 7 alone, which makes skipped and unknown ids easy to tell
// apart. The load tests then check the sample tables against each other and the reading of columns
// by name.
std::vector<int32_t> PassiveEffectIds(const MasterEquipmentSkillPassive& skill) {
    return IdsOf(skill.MasterOriginalSkillPassiveList());
}

struct MasterEquipmentSkillPassiveTest : testing::Test {
    void SetUp() override {
        // The tables are shared by the whole process, so each test starts from empty ones and
        // clears them again afterwards.
        MasterData::Reset();
        for (const int32_t id : {5, 7})
            MasterData::originalSkillPassive().emplace(
                id, std::make_shared<const MasterOriginalSkillPassive>(id, EffectType::ATK_UP, RangeType::Own, 0.1f,
                                                                       MasterOriginalSkillPassive::Conditions{}));
    }
    void TearDown() override { MasterData::Reset(); }
};

TEST_F(MasterEquipmentSkillPassiveTest, ListsTheFilledContentsInOrderAndKeepsAllEightIds) {
    const MasterEquipmentSkillPassive skill(3001, "剛力", "", {5, 0, 7, 0, 0, 0, 0, 0});
    EXPECT_EQ(PassiveEffectIds(skill), (std::vector<int32_t>{5, 7}));
    // The raw ids keep their zeros, so a position here is still the slot number; in the resolved
    // list, 7 moves up from slot 2 to index 1.
    EXPECT_EQ(skill.OriginalSkillPassiveIds(), (MasterEquipmentSkillPassive::Contents{5, 0, 7, 0, 0, 0, 0, 0}));
    EXPECT_EQ(skill.content_02(), 7);
}

TEST_F(MasterEquipmentSkillPassiveTest, SkipsContentsOfZeroOrBelow) {
    // No row -1 exists, so the list can succeed only if that slot is skipped before the lookup.
    const MasterEquipmentSkillPassive skill(3001, "", "", {-1, 0, 0, 0, 0, 0, 0, 5});
    EXPECT_EQ(PassiveEffectIds(skill), (std::vector<int32_t>{5}));
}

TEST_F(MasterEquipmentSkillPassiveTest, AContentWithoutAnEffectRowFailsTheList) {
    // Id 6 falls between the two rows that exist. It is above zero, so it is looked up, and the
    // call throws even though 5 was found.
    const MasterEquipmentSkillPassive skill(3001, "", "", {5, 6, 0, 0, 0, 0, 0, 0});
    EXPECT_THROW((void)skill.MasterOriginalSkillPassiveList(), std::out_of_range);
}

TEST_F(MasterEquipmentSkillPassiveTest, DropsCarriageReturnsAndBreaksLinesAtBr) {
    // Only the description is converted: the carriage return goes and the break tag becomes a
    // newline.
    EXPECT_EQ(MasterEquipmentSkillPassive(1, "a<br>b", "a<br>b\r", {}).description(), "a\nb");
    EXPECT_EQ(MasterEquipmentSkillPassive(1, "a<br>b", "a<br>b\r", {}).name(), "a<br>b") << "the name stays";
}

using MasterEquipmentSkillPassiveLoad = MasterSetFixture;

TEST_F(MasterEquipmentSkillPassiveLoad, EverySampleSkillNamesPassiveEffectRows) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    ASSERT_EQ(MasterData::equipmentSkillPassive().size(), 11u);
    for (const auto& [id, skill] : MasterData::equipmentSkillPassive()) {
        EXPECT_GE(id, 3001);
        EXPECT_LE(id, 3011);
        // The call throws if a content id has no effect row, so it checks the links as well as
        // that the list is not empty.
        EXPECT_FALSE(skill->MasterOriginalSkillPassiveList().empty()) << id;
    }
    const MasterEquipmentSkillPassive& skill = *MasterData::equipmentSkillPassive().at(3002);
    EXPECT_EQ(skill.description(), "攻撃力が大きく上がる。\n会心率も上がる。");
    EXPECT_EQ(PassiveEffectIds(skill), (std::vector<int32_t>{4, 7}));
    EXPECT_EQ(PassiveEffectIds(*MasterData::equipmentSkillPassive().at(3010)), (std::vector<int32_t>{21, 40}));
    for (const auto& [id, piece] : MasterData::equipmentList()) {
        const int32_t passive = piece->skill_passive_id();
        // Zero or below means the piece has no skill; an id above that must exist, or the piece
        // would fall back to row 1.
        EXPECT_TRUE(passive <= 0 || MasterData::equipmentSkillPassive().contains(passive)) << id;
    }
}

TEST_F(MasterEquipmentSkillPassiveLoad, ReadsTheContentColumnsByName) {
    // The header is reversed and the eight values all differ, so two swapped columns would be
    // noticed. Slot 0 must get 1 and slot 7 must get 8.
    InstallSampleSet({{"equipment_skill_passive.csv",
                       "content_07,content_06,content_05,content_04,content_03,content_02,content_01,content_00,"
                       "description,name,id\n8,7,6,5,4,3,2,1,x<br>y,名,3001\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const MasterEquipmentSkillPassive& skill = *MasterData::equipmentSkillPassive().at(3001);
    EXPECT_EQ(skill.OriginalSkillPassiveIds(), (MasterEquipmentSkillPassive::Contents{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(skill.description(), "x\ny");
}

}  // namespace
