/*
 * Checks the texts that two status panels show, one for a stone and one for a piece of equipment.
 * Each table test builds a save record from its case, lets Create make the panel from it and
 * compares labels of the panel's node group with strings from the case or the master data. The
 * last test gives ids without a master row and expects no panel but a log entry.
 */
#include "roster/party/StatusElementStone.h"
#include "roster/party/StatusEquipment.h"

#include "DetailPopupFixture.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementStone.h"

#include <memory>
#include <string>

namespace {

using roster_testing::TextOf;

constexpr int32_t LanternStone = 20009;  // formation text with "<br>"; main passive 2109, change-main 2111 with "<br>"

struct StoneStatusCase {
    const char* name;
    int32_t grade;
    const char* bless;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const StoneStatusCase& c, std::ostream* out) { *out << c.name; }

class StatusElementStoneBless : public roster_testing::DetailPopupTest, public testing::WithParamInterface<StoneStatusCase> {};

TEST_P(StatusElementStoneBless, FollowsTheAwakeningCountWithoutLineBreaks) {
    SaveElementStone stone(LanternStone, GetParam().grade, 6);
    StatusElementStone& panel = Made(StatusElementStone::Create(stone));
    const StatusElementStone_NodeGroup& nodes = panel.NodeGroup();
    // The whole string is compared, so a break left in the joined change-main text would fail
    // here, while the formation text below must keep its breaks.
    EXPECT_EQ(TextOf(nodes.ElementStoneBlessText), GetParam().bless);
    EXPECT_EQ(TextOf(nodes.LevelText), "6");
    EXPECT_EQ(TextOf(nodes.FormationEffectText),
              MasterData::elementStoneList().at(LanternStone)->ElementSkillActive().description())
        << "the formation text as it comes, breaks and all";
    EXPECT_EQ(panel.GetObject().Parent(), nullptr) << "the caller places it";
}

// The grade is one above the awakening count: 1 stands for none, 3 for two and 4 for three. Grade
// 0 lies outside that range, so no passive is chosen and the label stays as the template has it.
INSTANTIATE_TEST_SUITE_P(
    Table, StatusElementStoneBless,
    testing::Values(StoneStatusCase{"NoAwakeningTheMainPassive", 1, "陣の間隔が短くなり、効果時間が延びる。"},
                    StoneStatusCase{"TwoAwakeningsTheMainPassive", 3, "陣の間隔が短くなり、効果時間が延びる。"},
                    StoneStatusCase{"ThreeAwakeningsTheChangeMainJoinedWithoutBreak", 4, "火属性の味方の属性攻撃力が上がる。"},
                    StoneStatusCase{"AnyOtherCountLeavesTheTemplatesText", 0, ""}),
    [](const testing::TestParamInfo<StoneStatusCase>& info) { return std::string(info.param.name); });

struct EquipmentStatusCase {
    const char* name;
    int32_t equipmentId;
    const char* hp;
    const char* attack;
    const char* defense;
};

void PrintTo(const EquipmentStatusCase& c, std::ostream* out) { *out << c.name; }

class StatusEquipmentValues : public roster_testing::DetailPopupTest,
                              public testing::WithParamInterface<EquipmentStatusCase> {};

TEST_P(StatusEquipmentValues, AreTheMembersShareOfThePiece) {
    const auto member = roster_testing::OwnCharacter(1, roster_testing::Hero, 10);
    SaveEquipment piece(GetParam().equipmentId, 5, 0, 1);
    // The stats are set by hand so that the expected labels follow from these three numbers. With
    // the matching type 123 becomes 135.3 and shows 135, 47 becomes 51.7 and shows 51, and 9
    // becomes 9.9 and still shows 9, which proves that the result is cut off and not rounded to
    // the nearest.
    piece.hp = 123;
    piece.attack = 9;
    piece.defense = 47;
    StatusEquipment& panel = Made(StatusEquipment::Create(*member, piece));
    EXPECT_EQ(TextOf(panel.NodeGroup().HitPointText), GetParam().hp);
    EXPECT_EQ(TextOf(panel.NodeGroup().AttackText), GetParam().attack);
    EXPECT_EQ(TextOf(panel.NodeGroup().DefeseText), GetParam().defense);
}

// The member is of the defence type.
INSTANTIATE_TEST_SUITE_P(
    Table, StatusEquipmentValues,
    testing::Values(EquipmentStatusCase{"AMatchingAttackTypeGives110PercentRoundedDown", roster_testing::Cloak, "135", "9",
                                        "51"},
                    EquipmentStatusCase{"AnotherAttackTypeGivesThePlainValues", roster_testing::Sword, "123", "9", "47"}),
    [](const testing::TestParamInfo<EquipmentStatusCase>& info) { return std::string(info.param.name); });

class StatusPanelsTest : public roster_testing::DetailPopupTest {};

TEST_F(StatusPanelsTest, RecordsTheTableLacksMakeNoPanelAndAreLogged) {
    SaveElementStone stone;
    stone.element_stone_id = 29999;
    EXPECT_EQ(StatusElementStone::Create(stone), nullptr);
    const auto member = roster_testing::OwnCharacter(1, roster_testing::Hero, 10);
    SaveEquipment piece;
    piece.equipment_id = 39999;
    EXPECT_EQ(StatusEquipment::Create(*member, piece), nullptr);
    EXPECT_NE(Logged().find("no stone row 29999"), std::string::npos) << Logged();
    EXPECT_NE(Logged().find("equipment status: the master data lacks a row"), std::string::npos) << Logged();
    // No frame is stepped between Create and this search, so a removal that waits for a later
    // frame would not be enough.
    EXPECT_EQ(test.runtime.FindObjectOfType<StatusEquipment>(), nullptr) << "the half-made panel went at once";
}

}  // namespace
