// Boss parts: the defaults of their empty cells and the file order of the list.

#include "content/MasterBossParts.h"

#include "MasterSetFixture.h"
#include "content/MasterBossName.h"
#include "content/MasterData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Seventeen columns with a closing line feed; the rows given to Load follow it directly.
constexpr const char* BossPartsHeader =
    "id,ai_label,label,attribute,motion_appear,motion_dead,appear_conditions,appear_conditions_parts,appear_pos,"
    "hp_ratio,hp_type,stun_target,defense_ratio,avoid_prob,stun_prob,repop_time,repop_limit\n";

struct MasterBossPartsTest : MasterSetFixture {
    // The boss names still come from the sample set, because only the parts table is replaced.
    void Load(const std::string& lines) {
        InstallSampleSet({{"boss_parts.csv", std::string(BossPartsHeader) + lines}});
        const auto loaded = MasterData::ReadMasterData();
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    }
};

TEST_F(MasterBossPartsTest, EmptyStunProbAndDefenseRatioMeanTheBossesOwnAndFullDefense) {
    // The arm leaves defense_ratio and stun_prob empty, while the horn writes 0 in both. The arm
    // gets 100 and -1, the horn 0 and 0, so a default must depend on the empty cell and not on the
    // value 0.
    Load("1,boss_a,arm,2,in,out,c,p,1,20,1,1,,5,,12.5,-1\n"
         "2,boss_a,horn,0,,,,,2,10,2,0,0,0,0,0,3\n");
    const auto& parts = MasterData::battleBossParts();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->stun_prob(), -1);
    EXPECT_EQ(parts[0]->defense_ratio(), 100);
    EXPECT_EQ(parts[1]->stun_prob(), 0);
    EXPECT_EQ(parts[1]->defense_ratio(), 0);

    const MasterBossParts& arm = *parts[0];
    EXPECT_EQ(arm.ai_label(), "boss_a");
    EXPECT_EQ(arm.label(), "arm");
    EXPECT_EQ(arm.attribute(), 2);
    EXPECT_EQ(arm.motion_appear(), "in");
    EXPECT_EQ(arm.motion_dead(), "out");
    EXPECT_EQ(arm.appear_conditions(), "c");
    EXPECT_EQ(arm.appear_conditions_parts(), "p");
    EXPECT_EQ(arm.appear_pos(), 1);
    EXPECT_EQ(arm.hp_ratio(), 20);
    EXPECT_EQ(arm.hp_type(), 1);
    EXPECT_EQ(arm.stun_target(), 1);
    EXPECT_EQ(arm.avoid_prob(), 5);
    EXPECT_EQ(arm.repop_time(), 12.5f);
    EXPECT_EQ(arm.repop_limit(), -1);
}

TEST_F(MasterBossPartsTest, ARowWithAnEmptyLabelIsStillLoaded) {
    // The third cell, the label, is empty, and so are the last five. The reader keeps the row, so
    // code that walks this list has to expect parts without a label.
    Load("1,boss_a,,0,,,,,2,10,2,0,,,,,\n");
    ASSERT_EQ(MasterData::battleBossParts().size(), 1u) << "only the boss leaves such a row out of its parts";
    // An empty repop_limit reads as 0, unlike an empty stun_prob, which reads as -1.
    EXPECT_EQ(MasterData::battleBossParts()[0]->repop_limit(), 0);
}

TEST_F(MasterBossPartsTest, TheClearKeepsThePartsAndNamesOfTheLastLoad) {
    Load("1,boss_a,arm,0,,,,,1,20,1,1,,,,,\n");
    // The clear leaves these two lists filled, so code that runs after it still sees the rows of
    // the last load. Both sizes are checked: one part from the test's own row and one name from
    // the sample set.
    MasterData::ClearMasterData();
    EXPECT_EQ(MasterData::battleBossParts().size(), 1u);
    ASSERT_EQ(MasterData::battleBossName().size(), 1u);
    EXPECT_EQ(MasterData::battleBossName()[0]->label(), "50001");
    EXPECT_EQ(MasterData::battleBossName()[0]->quest_group_id(), 2);
}

}  // namespace
