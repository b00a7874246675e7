// Element stones: resource ids, skill rows, rarity constants, awakening items and replacement items.

#include "content/MasterElementStone.h"

#include "MasterSetFixture.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStoneAwakeningItem.h"
#include "content/MasterFormationPattern.h"
#include "content/MasterGameConstant.h"
#include "content/MasterItem.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks what an element stone derives from its id, its rarity and the other tables. A stone holds
// plain ids and resolves them on each call, so one can be built while the tables are empty and
// fails only when a missing row is needed. For awakening items, a row of its own wins over the
// list by rarity, and rates and costs come from game constants whose names end in the rarity. The
// hand-built fixture covers these rules one at a time; the load fixture follows the same links
// through the sample set.
MasterElementStone Stone(int32_t id, Rarity rarity) {
    return MasterElementStone(id, "石", Attribute::Fire, rarity, 2001, 0.1f, 5, 2101, 2102, 2103, 2104, "");
}

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// Copies the pairs into a vector so that their order is compared too, and a mismatch shows all of
// them.
Pairs PairsOf(const MasterElementStone& stone) {
    Pairs pairs;
    for (const auto& [item, count] : stone.GetAwakeningItemIdAndCountPairs()) pairs.emplace_back(item, count);
    return pairs;
}

struct MasterElementStoneTest : testing::Test {
    void SetUp() override {
        MasterData::Reset();
        // The four counts differ, so a pair that took the wrong constant shows up in its number.
        SetConstants({{"AWAKENING_ITEM_REQUIRE_NUMBER_0", "1"}, {"AWAKENING_ITEM_REQUIRE_NUMBER_1", "2"},
                      {"AWAKENING_ITEM_REQUIRE_NUMBER_2", "3"}, {"AWAKENING_ITEM_REQUIRE_NUMBER_3", "5"}});
        for (int32_t id = 11; id <= 14; ++id)
            MasterData::itemList().emplace(id, std::make_shared<const MasterItem>(id, "欠片", ItemType::Awakening, ""));
        // Item 40 lies outside the common items 11 to 14, so it can appear in a result only
        // through a stone's own row.
        MasterData::itemList().emplace(40, std::make_shared<const MasterItem>(40, "専用", ItemType::Awakening, ""));
    }
    void TearDown() override { MasterData::Reset(); }

    // Assigns by key, so a later call adds constants or replaces those of SetUp without clearing
    // the rest.
    static void SetConstants(std::initializer_list<std::pair<std::string, std::string>> constants) {
        for (const auto& [name, value] : constants)
            MasterData::gameConstant()[name] = std::make_shared<const MasterGameConstant>(name, value);
    }
    // Appends at the end; the order of the calls is therefore the order in which a stone searches
    // for its own row.
    static void AddOwnItem(int32_t row, int32_t stone, int32_t item) {
        MasterData::elementStoneAwakeningItem().push_back(
            std::make_shared<const MasterElementStoneAwakeningItem>(row, stone, item));
    }
};

struct StoneResourceIdCase {
    const char* what;
    int32_t id;
    const char* resourceId;
};

// Uses no table fixture, since the resource id is made from the stone's id alone.
class MasterElementStoneResourceId : public testing::TestWithParam<StoneResourceIdCase> {};

// Short ids are padded with zeros and longer ones are not cut: 31 gives el00031 and 123456 gives
// el123456.
TEST_P(MasterElementStoneResourceId, IsElAndTheIdWithAtLeastFiveDigits) {
    EXPECT_EQ(Stone(GetParam().id, Rarity::R).GetResourceId(), GetParam().resourceId);
}

INSTANTIATE_TEST_SUITE_P(Ids, MasterElementStoneResourceId,
                         testing::Values(StoneResourceIdCase{"small", 31, "el00031"}, StoneResourceIdCase{"five", 20001, "el20001"},
                                         StoneResourceIdCase{"six", 123456, "el123456"}),
                         testing_support::NameFromWhat{});

struct RarityCase {
    const char* what;
    Rarity rarity;
    Pairs pairs;
    // Zero stands for no replacement item, which the test checks as a null pointer.
    int32_t replacement;
};

class MasterElementStoneRarity : public MasterElementStoneTest, public testing::WithParamInterface<RarityCase> {};

TEST_P(MasterElementStoneRarity, GivesTheCommonItemsUpToItsRarityAndItsOwnAsReplacement) {
    const MasterElementStone stone = Stone(20001, GetParam().rarity);
    EXPECT_EQ(PairsOf(stone), GetParam().pairs);
    const auto replacement = stone.GetReplacementItem();
    if (GetParam().replacement == 0) {
        EXPECT_EQ(replacement, nullptr);
    } else {
        ASSERT_NE(replacement, nullptr);
        EXPECT_EQ(replacement->item_id(), GetParam().replacement);
    }
}

// The counts run backwards from the stone's own rarity. For LE, item 11 takes constant 3 (5
// pieces), item 12 constant 2 (3), item 13 constant 1 (2) and item 14 constant 0 (1). The
// replacement is the last item of that list. The values 0 and 5 lie outside the four rarities and
// give an empty list and no replacement, without throwing.
INSTANTIATE_TEST_SUITE_P(
    Rarities, MasterElementStoneRarity,
    testing::Values(RarityCase{"R", Rarity::R, {{11, 1}}, 11}, RarityCase{"SR", Rarity::SR, {{11, 2}, {12, 1}}, 12},
                    RarityCase{"UR", Rarity::UR, {{11, 3}, {12, 2}, {13, 1}}, 13},
                    RarityCase{"LE", Rarity::LE, {{11, 5}, {12, 3}, {13, 2}, {14, 1}}, 14},
                    RarityCase{"none", static_cast<Rarity>(0), {}, 0},
                    RarityCase{"five", static_cast<Rarity>(5), {}, 0}),
    testing_support::NameFromWhat{});

TEST_F(MasterElementStoneTest, AStoneWithItsOwnRowNeedsThatItemOnceWhateverItsRarity) {
    // The first row belongs to another stone and must be passed over; of the two rows for 20001,
    // the earlier one, with item 40, must win over item 13.
    AddOwnItem(1, 20002, 12);
    AddOwnItem(2, 20001, 40);
    AddOwnItem(3, 20001, 13);
    // Rarity 9 would give no items by itself, so getting item 40 shows that the own row is looked
    // for before the rarity counts.
    for (const Rarity rarity : {Rarity::R, Rarity::LE, static_cast<Rarity>(9)}) {
        const MasterElementStone stone = Stone(20001, rarity);
        EXPECT_EQ(PairsOf(stone), (Pairs{{40, 1}})) << "the first row of the stone";
        EXPECT_EQ(stone.GetReplacementItem()->item_id(), 40);
    }
}

TEST_F(MasterElementStoneTest, AMissingCountConstantOrItemFails) {
    MasterData::gameConstant().erase("AWAKENING_ITEM_REQUIRE_NUMBER_3");
    // LE is the one rarity that reads constant 3. UR stops at constant 2, so it still gives its
    // full list after the erase.
    EXPECT_THROW((void)Stone(1, Rarity::LE).GetAwakeningItemIdAndCountPairs(), std::out_of_range);
    EXPECT_EQ(PairsOf(Stone(1, Rarity::UR)), (Pairs{{11, 3}, {12, 2}, {13, 1}}));
    // The own row names item 99, which is not in the item table; the call throws and does not fall
    // back to the common item of the rarity.
    AddOwnItem(1, 2, 99);
    EXPECT_THROW((void)Stone(2, Rarity::R).GetReplacementItem(), std::out_of_range);
}

struct ConstantCase {
    const char* what;
    Rarity rarity;
    const char* rate;
    // The rate is read as a float and then widened, so the exact comparison needs 0.05f as a
    // double, which is not equal to the double 0.05.
    double expectedRate;
    const char* cost;
    int32_t expectedCost;
};

class MasterElementStoneConstants : public MasterElementStoneTest, public testing::WithParamInterface<ConstantCase> {};

TEST_P(MasterElementStoneConstants, ReadTheConstantOfTheRarity) {
    const ConstantCase& c = GetParam();
    const std::string rarity = c.what;
    // The case name doubles as the suffix of the constant, so it has to be spelled exactly as the
    // rarity is in the keys.
    SetConstants({{"ELEMENTSTONE_SKILL_LEVEL_RATE_" + rarity, c.rate}, {"AWAKENING_COST_" + rarity, c.cost}});
    EXPECT_EQ(Stone(1, c.rarity).GetBaseSkillLevelRate(), c.expectedRate);
    EXPECT_EQ(Stone(1, c.rarity).GetAwakeningCost(), c.expectedCost);
}

// Text that is no number, such as x for a cost or y for a rate, reads as zero and does not throw.
INSTANTIATE_TEST_SUITE_P(Rarities, MasterElementStoneConstants,
                         testing::Values(ConstantCase{"R", Rarity::R, "0.05", static_cast<double>(0.05f), "1000", 1000},
                                         ConstantCase{"SR", Rarity::SR, "0.1", static_cast<double>(0.1f), "3000", 3000},
                                         ConstantCase{"UR", Rarity::UR, "2", 2.0, "x", 0},
                                         ConstantCase{"LE", Rarity::LE, "y", 0.0, "30000", 30000}),
                         testing_support::NameFromWhat{});

TEST_F(MasterElementStoneTest, ARarityOutsideTheFourOrAMissingConstantFailsTheConstants) {
    // Constants exist for R only. A value outside the four rarities must not borrow them, and SR
    // fails because its own constant is absent.
    SetConstants({{"AWAKENING_COST_R", "1000"}, {"ELEMENTSTONE_SKILL_LEVEL_RATE_R", "0.05"}});
    EXPECT_THROW((void)MasterElementStone::GetAwakeningCost(static_cast<Rarity>(5)), std::out_of_range);
    EXPECT_THROW((void)MasterElementStone::GetBaseSkillLevelRate(static_cast<Rarity>(0)), std::out_of_range);
    EXPECT_THROW((void)MasterElementStone::GetAwakeningCost(Rarity::SR), std::out_of_range);
}

TEST_F(MasterElementStoneTest, SkillRowsTheTablesLackFail) {
    // Reset left the skill tables empty, yet the stone is built; each lookup below then throws for
    // its own id.
    const MasterElementStone stone = Stone(1, Rarity::R);
    EXPECT_THROW((void)stone.ElementSkillActive(), std::out_of_range);
    EXPECT_THROW((void)stone.MainSkillPassive(), std::out_of_range);
    EXPECT_THROW((void)stone.ChangeMainSkillPassive(), std::out_of_range);
}

using MasterElementStoneLoad = MasterSetFixture;

TEST_F(MasterElementStoneLoad, SampleStonesReachTheirSkillsPatternsAndItems) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    ASSERT_EQ(MasterData::elementStoneList().size(), 10u);
    // The skill lookups throw on a missing row, so this loop also proves that the ids in the
    // sample tables fit together.
    for (const auto& [id, stone] : MasterData::elementStoneList()) {
        EXPECT_FALSE(stone->ElementSkillActive().MasterOriginalSkillActiveList().empty()) << id;
        // The stone has no pattern id of its own to compare; its pattern must be the one its
        // active skill names.
        EXPECT_EQ(stone->MasterFormationPattern().id(), stone->ElementSkillActive().formation_pattern_id()) << id;
        for (const MasterElementSkillPassive* passive : {&stone->MainSkillPassive(), &stone->SubSkillPassive1(),
                                                         &stone->SubSkillPassive2(), &stone->ChangeMainSkillPassive()})
            EXPECT_FALSE(passive->MasterOriginalSkillPassiveList().empty()) << id;
        EXPECT_NE(stone->GetReplacementItem(), nullptr) << id;
        EXPECT_GT(stone->GetAwakeningCost(), 0) << id;
        EXPECT_GT(stone->GetBaseSkillLevelRate(), 0.0) << id;
    }

    const MasterElementStone& earth = *MasterData::elementStoneList().at(20003);
    EXPECT_EQ(earth.name(), "大地の石");
    EXPECT_EQ(earth.attribute(), Attribute::Earth);
    EXPECT_EQ(earth.rarity(), Rarity::SR);
    EXPECT_EQ(earth.skill_active_id(), 2003);
    EXPECT_EQ(earth.skill_active_rate(), 0.1f);
    EXPECT_EQ(earth.skill_active_max_level(), 7);
    EXPECT_EQ(earth.skill_passive_id_1(), 2103);
    EXPECT_EQ(earth.skill_passive_id_4(), 2106);
    EXPECT_EQ(earth.description(), "大地の鼓動を伝える石。\n持つと足元が安定する。");
    EXPECT_EQ(earth.MasterFormationPattern().ToString(), "7_8_9");
    // With the sample constants an SR stone needs two of item 11 and one of item 12, the same as
    // in the hand-built SR case.
    EXPECT_EQ(PairsOf(earth), (Pairs{{11, 2}, {12, 1}}));

    // One piece of item 13 and nothing else: the sample has an own row for this stone, which
    // replaces the list by rarity.
    EXPECT_EQ(PairsOf(*MasterData::elementStoneList().at(20009)), (Pairs{{13, 1}})) << "its own item";
    EXPECT_EQ(MasterData::elementStoneList().at(20010)->GetReplacementItem()->item_id(), 14);
}

TEST_F(MasterElementStoneLoad, ARepeatedIdEndsTheLoadBeforeTheEquipment) {
    // The extra line follows the sample's ten rows and repeats the first id, hence row 11 in the
    // message.
    InstallSampleSet({{"element_stone.csv", SampleText("element_stone.csv") +
                                                "20001,石,1,1,2001,0.05,5,2101,2102,2103,2104,\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.Error(),
              "An item with the same key has already been added. Key: 20001 : file = element_stone.csv, row = 11");
    // The equipment is read after the stones, so its table is still empty when the load stops.
    EXPECT_TRUE(MasterData::equipmentList().empty());
}

}  // namespace
