// Owned element stones: the passives of each grade and the awakening preview.

#include "state/possession/SaveElementStone.h"

#include "PossessionRows.h"
#include "net/RosterRecords.h"
#include "support/CaseNames.h"

#include <array>

namespace {

using namespace possession_rows;

// The stone's master row must be in place before a stone is built, because the constructor taking
// a grade picks the passives from it.
struct SaveElementStoneTest : PossessionTest {
    void SetUp() override {
        PossessionTest::SetUp();
        AddStone();
    }
};

struct GradeCase {
    const char* what;
    int32_t grade;
    std::array<int32_t, 3> passives;
};

struct SaveElementStoneGrades : SaveElementStoneTest, testing::WithParamInterface<GradeCase> {};

// Grades 1 to 3 each open one more slot. Grade 4 opens none but puts 504 in place of 501 in the
// first. Grades outside the range take the nearest one, so 0 reads like 1 and 7 like 4.
TEST_P(SaveElementStoneGrades, TakeThePassivesOfTheGrade) {
    const SaveElementStone stone(StoneId, GetParam().grade, 1);
    EXPECT_EQ((std::array<int32_t, 3>{stone.skill_passive1, stone.skill_passive2, stone.skill_passive3}),
              GetParam().passives);
}

INSTANTIATE_TEST_SUITE_P(Grades, SaveElementStoneGrades,
                         testing::Values(GradeCase{"Grade0", 0, {501, 0, 0}}, GradeCase{"Grade1", 1, {501, 0, 0}},
                                         GradeCase{"Grade2", 2, {501, 502, 0}},
                                         GradeCase{"Grade3", 3, {501, 502, 503}},
                                         GradeCase{"Grade4", 4, {504, 502, 503}},
                                         GradeCase{"Grade7", 7, {504, 502, 503}}),
                         testing_support::NameFromWhat{});

// The preview must choose the passives again for its new grade, since a plain copy with the grade
// raised would still show 501. The source keeps its own.
TEST_F(SaveElementStoneTest, TheLastAwakeningMovesTheFourthPassiveFirst) {
    const SaveElementStone stone(StoneId, 3, 1);
    const auto preview = stone.GetAfterAwakeningStatus();
    EXPECT_EQ(preview->grade, 4);
    EXPECT_EQ(preview->skill_passive1, 504);
    EXPECT_EQ(preview->skill_passive2, 502);
    EXPECT_EQ(preview->skill_passive3, 503);
    EXPECT_EQ(stone.skill_passive1, 501);
}

// Without a master row there is no limit to compare with, so both questions answer false instead
// of reading through the null pointer.
TEST_F(SaveElementStoneTest, AStoneTheMasterLacksKeepsNoPassives) {
    const SaveElementStone stone(29999, 4, 1);
    EXPECT_EQ(stone.MasterElementStone(), nullptr);
    EXPECT_EQ(stone.skill_passive1, 0);
    EXPECT_FALSE(stone.IsMaxLv());
    EXPECT_FALSE(stone.CanAwakening());
}

// Passives sent by the server win over the master's: grade 4 would give 504, 502 and 503, but the
// row's 777 and the unsent zeros stay. The awakening count is one less than the grade, 4 - 1 = 3.
// Both lookups give null, one for an id the master lacks, the other for an empty slot.
TEST_F(SaveElementStoneTest, AServerRowKeepsItsOwnPassives) {
    net::wire::UserElementStone row;
    row.id = "4";
    row.element_stone_id = std::to_string(StoneId);
    row.awakening_cnt = "4";
    row.skill_active_level = "10";
    row.skill_passive_id_1 = "777";
    const SaveElementStone stone(row);
    EXPECT_EQ(stone.skill_passive1, 777);
    EXPECT_EQ(stone.skill_passive2, 0);
    EXPECT_EQ(stone.GetAwakeningCount(), 3);
    EXPECT_TRUE(stone.IsMaxLv());
    EXPECT_EQ(stone.Pssive1(), nullptr);
    EXPECT_EQ(stone.Pssive2(), nullptr);
}

TEST_F(SaveElementStoneTest, APassiveResolvesToItsMasterRow) {
    MasterData::elementSkillPassive().insert_or_assign(
        501, std::make_shared<MasterElementSkillPassive>(501, "Guard", "", MasterElementSkillPassive::Contents{}));
    const SaveElementStone stone(StoneId, 1, 1);
    // This has to be an ASSERT, because the next line reads through the pointer.
    ASSERT_NE(stone.Pssive1(), nullptr);
    EXPECT_EQ(stone.Pssive1()->name(), "Guard");
}

}  // namespace
