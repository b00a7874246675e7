// Equipment rows: resource ids, the passive skill and its fallback, experience and rarity constants.

#include "content/MasterEquipment.h"

#include "MasterSetFixture.h"
#include "content/MasterData.h"
#include "content/MasterEquipmentSkillPassive.h"
#include "content/MasterGameConstant.h"
#include "content/TableCsvReader.h"
#include "engine/Log.h"
#include "state/EquipmentGroupTable.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks what a piece of equipment works out from its row: a resource id from its group, a passive
// skill with a fallback, and experience, rates and costs from game constants. Piece fixes every
// field that these rules do not depend on, so a test states just its group, rarity, level limit
// and passive id. The helpers fill the static tables directly, and the fixture clears them around
// each test. The load tests at the end read the sample set and also query the group table that the
// state code uses.
MasterEquipment Piece(int32_t group, Rarity rarity, int32_t max_level, int32_t passive) {
    return MasterEquipment(30001, group, "剣", EquipmentCategory::Weapon, rarity, AttackType::Attack, 10, 100, 20, 200,
                           30, 300, max_level, 5, passive, 0.1f, 100, 50, 100, 10, 0, "", 0);
}

// Existing names are overwritten and others are left alone, so a test sets just the constants it
// reads; a constant that was never set makes its getter throw.
void SetConstants(std::initializer_list<std::pair<std::string, std::string>> constants) {
    for (const auto& [name, value] : constants)
        MasterData::gameConstant()[name] = std::make_shared<const MasterGameConstant>(name, value);
}

/// Rows of "equipment_skill_passive.csv" as its load builds them.
void SetPassives(const std::string& csv) {
    auto reader = TableCsvReader::Load("equipment_skill_passive.csv", csv);
    // A failed ASSERT leaves this helper only, not the calling test, which would go on with an
    // empty table.
    ASSERT_TRUE(reader.Ok()) << reader.Error();
    while (reader->Step()) {
        auto row = MasterEquipmentSkillPassive::FromRow(*reader);
        // Reading the id next to the move is fine: std::move only casts, and the row is taken over
        // inside emplace, after both arguments have been evaluated.
        MasterData::equipmentSkillPassive().emplace(row->id(), std::move(row));
    }
}

constexpr const char* PassiveHeader = "id,name,description,content_00,content_01,content_02,content_03,content_04,"
                                      "content_05,content_06,content_07\n";

struct MasterEquipmentTest : testing::Test {
    void SetUp() override { MasterData::Reset(); }
    void TearDown() override {
        MasterData::Reset();
        // A test's sink may hold a reference to a local vector, so it must be removed before a
        // later log line could reach it.
        engine::SetLogSink({});
    }
};

struct EquipmentResourceIdCase {
    const char* what;
    int32_t group;
    const char* resourceId;
};

class MasterEquipmentResourceId : public MasterEquipmentTest, public testing::WithParamInterface<EquipmentResourceIdCase> {};

// Every piece here has the id 30001, so the differing results show that the group is used: group
// 42 gives eq00042.
TEST_P(MasterEquipmentResourceId, NamesTheGroupWithAtLeastFiveDigits) {
    EXPECT_EQ(Piece(GetParam().group, Rarity::R, 1, 0).GetResourceId(), GetParam().resourceId);
}

INSTANTIATE_TEST_SUITE_P(Groups, MasterEquipmentResourceId,
                         testing::Values(EquipmentResourceIdCase{"small", 42, "eq00042"}, EquipmentResourceIdCase{"five", 12345, "eq12345"},
                                         EquipmentResourceIdCase{"six", 123456, "eq123456"}),
                         testing_support::NameFromWhat{});

TEST_F(MasterEquipmentTest, APassiveIdBelowOneIsNoSkill) {
    // Row 1 is present on purpose: a null result then proves that ids 0 and -1 do not take the
    // fallback.
    SetPassives(std::string(PassiveHeader) + "1,基本,,1,0,0,0,0,0,0,0\n");
    for (const int32_t passive : {0, -1}) {
        EXPECT_EQ(Piece(1, Rarity::R, 1, passive).MasterEquipmentSkillPassives(), nullptr);
        EXPECT_EQ(Piece(1, Rarity::R, 1, passive).GetPassiveSkillName(), "");
    }
}

TEST_F(MasterEquipmentTest, AnUnknownPassiveIsLoggedAndAnsweredByRowOne) {
    SetPassives(std::string(PassiveHeader) + "1,基本,,1,0,0,0,0,0,0,0\n3001,剛力,,2,0,0,0,0,0,0,0\n");
    std::vector<std::string> logged;
    // The line is copied into a string because the view it arrives in need not outlive the call.
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });

    EXPECT_EQ(Piece(1, Rarity::R, 1, 3001).GetPassiveSkillName(), "剛力");
    // Checked before the unknown id is used, so it shows that a successful lookup logs nothing.
    EXPECT_TRUE(logged.empty());
    const MasterEquipmentSkillPassive* fallback = Piece(1, Rarity::R, 1, 999).MasterEquipmentSkillPassives();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->id(), 1);
    EXPECT_EQ(Piece(1, Rarity::R, 1, 999).GetPassiveSkillName(), "基本");
    ASSERT_FALSE(logged.empty());
    // Only the first line is compared, since 999 has been looked up twice by now and may have been
    // logged more than once.
    EXPECT_EQ(logged.front(), "Not found Equipment Skill Id:999");
}

TEST_F(MasterEquipmentTest, AnUnknownPassiveFailsWithoutRowOne) {
    SetPassives(std::string(PassiveHeader) + "2,二,,1,0,0,0,0,0,0,0\n");
    // Swallows the log line that the unknown id causes; the test is about the exception alone.
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    // The fallback is row 1 itself, not the first row of the table: with only row 2 present, the
    // lookup fails.
    EXPECT_THROW((void)Piece(1, Rarity::R, 1, 999).GetPassiveSkillName(), std::out_of_range);
}

TEST_F(MasterEquipmentTest, BaseExpIsTheBaseTimesTheRarityRateInHundredths) {
    // For R this is 50 * 100 / 100 = 50. The SR rate has a fraction, which must survive: about
    // 16.65, not a whole number.
    SetConstants({{"ENHANCEMENT_EQUIPMENT_BASE_EXP", "50"}, {"ENHANCEMENT_RARITY_RATE_R", "100"},
                  {"ENHANCEMENT_RARITY_RATE_SR", "33.3"}});
    EXPECT_EQ(Piece(1, Rarity::R, 1, 0).GetBaseExp(), 50.0);
    // The rate passes through a float, and the product is taken before the division; the exact
    // comparison repeats both steps.
    EXPECT_EQ(MasterEquipment::GetBaseExp(Rarity::SR), 50.0 * static_cast<double>(33.3f) / 100);
    EXPECT_THROW((void)MasterEquipment::GetBaseExp(Rarity::UR), std::out_of_range) << "a missing constant";
}

TEST_F(MasterEquipmentTest, TheRequiredExpListHasOneEntryPerLevelFromZero) {
    SetConstants({{"ENHANCEMENT_EQUIPMENT_BASE_EXP", "1000"}, {"ENHANCEMENT_RARITY_RATE_R", "100"}});
    // The size equals the level limit: limit 1 gives the single entry 0, limit 0 gives an empty
    // list, and limit 80 gives the indexes 0 to 79.
    EXPECT_EQ(Piece(1, Rarity::R, 1, 0).GetRequireExpList(), (std::vector<int32_t>{0}));
    EXPECT_TRUE(Piece(1, Rarity::R, 0, 0).GetRequireExpList().empty());
    const auto list = Piece(1, Rarity::R, 80, 0).GetRequireExpList();
    ASSERT_EQ(list.size(), 80u);
    // Three exact values, taken far apart, hold the curve in place, so a change in its formula or
    // rounding shows up here. The base experience for them is 1000 * 100 / 100 = 1000.
    EXPECT_EQ(list[10], 76);
    EXPECT_EQ(list[70], 1473);
    EXPECT_EQ(list[76], 5103);
}

struct RarityConstantCase {
    const char* what;
    Rarity rarity;
    const char* skillRate;
    double expectedRate;
    const char* cost;
    int32_t expectedCost;
};

class MasterEquipmentRarityConstants : public MasterEquipmentTest,
                                       public testing::WithParamInterface<RarityConstantCase> {};

TEST_P(MasterEquipmentRarityConstants, ReadTheConstantOfTheRarity) {
    const RarityConstantCase& expected = GetParam();
    // The case name is also the key suffix, so it must match the spelling of the rarity in the
    // constants.
    const std::string rarity = expected.what;
    SetConstants({{"EQUIPMENT_SKILL_LEVEL_RATE_" + rarity, expected.skillRate},
                  {"ENHANCEMENT_COST_" + rarity, expected.cost}});
    EXPECT_EQ(Piece(1, expected.rarity, 1, 0).GetBaseSkillLevelRate(), expected.expectedRate);
    EXPECT_EQ(Piece(1, expected.rarity, 1, 0).GetEnhancementCost(), expected.expectedCost);
}

// A cost has to be a whole number: 1.5 reads as 0 and is not cut to 1. A rate of x reads as 0.0.
// Neither throws, unlike a constant that is absent.
INSTANTIATE_TEST_SUITE_P(
    Rarities, MasterEquipmentRarityConstants,
    testing::Values(RarityConstantCase{"R", Rarity::R, "0.05", static_cast<double>(0.05f), "100", 100},
                    RarityConstantCase{"SR", Rarity::SR, "0.1", static_cast<double>(0.1f), "200", 200},
                    RarityConstantCase{"UR", Rarity::UR, "2", 2.0, "1.5", 0},
                    RarityConstantCase{"LE", Rarity::LE, "x", 0.0, "800", 800}),
    testing_support::NameFromWhat{});

TEST_F(MasterEquipmentTest, ARarityOutsideTheFourFailsTheRarityConstants) {
    // With the constants of R present, the throws show that a value outside the four rarities is
    // refused and not treated as R.
    SetConstants({{"ENHANCEMENT_COST_R", "100"}, {"EQUIPMENT_SKILL_LEVEL_RATE_R", "0.05"}});
    EXPECT_THROW((void)MasterEquipment::GetEnhancementCost(static_cast<Rarity>(5)), std::out_of_range);
    EXPECT_THROW((void)MasterEquipment::GetBaseSkillLevelRate(static_cast<Rarity>(0)), std::out_of_range);
}

struct MasterEquipmentLoad : MasterSetFixture {
    void TearDown() override {
        // The group table is process-wide and would stay in place after the test, so it is taken
        // out before the base class clears up. The base TearDown has to be called by hand because
        // this override replaces it.
        SetEquipmentGroupTable(nullptr);
        MasterSetFixture::TearDown();
    }
};

TEST_F(MasterEquipmentLoad, ReadsEveryColumnAndAnswersTheStatesGroupQueries) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    ASSERT_EQ(MasterData::equipmentList().size(), 11u);

    const MasterEquipment& piece = *MasterData::equipmentList().at(30002);
    EXPECT_EQ(piece.equipment_group_id(), 1);
    EXPECT_EQ(piece.name(), "見習いの剣・改");
    EXPECT_EQ(piece.category_id(), EquipmentCategory::Weapon);
    EXPECT_EQ(piece.rarity(), Rarity::SR);
    EXPECT_EQ(piece.attack_type(), AttackType::Attack);
    EXPECT_EQ(piece.attack(), 45);
    EXPECT_EQ(piece.max_attack(), 225);
    EXPECT_EQ(piece.max_level(), 50);
    EXPECT_EQ(piece.skill_passive_id(), 3002);
    EXPECT_EQ(piece.skill_passive_rate(), 0.1f);
    EXPECT_EQ(piece.sell_price_rate(), 50);
    EXPECT_EQ(piece.description(), "鍛え直された見習いの剣。\n刃こぼれが少ない。");
    // 30001 and 30002 are both in group 1, so they share one resource id although they are
    // separate rows.
    EXPECT_EQ(piece.GetResourceId(), MasterData::equipmentList().at(30001)->GetResourceId()) << "one group";
    EXPECT_EQ(MasterData::equipmentList().at(30010)->is_enhance_only(), 2);
    EXPECT_EQ(MasterData::equipmentList().at(30009)->non_display_flag(), 1);

    // The test sets no group table itself; after the load the queries already answer from the
    // equipment rows, and an unknown id gives an empty optional instead of throwing.
    EXPECT_EQ(GetEquipmentGroupTable().GroupIdOf(30002), 1);
    EXPECT_EQ(GetEquipmentGroupTable().GroupIdOf(30005), 5);
    EXPECT_EQ(GetEquipmentGroupTable().GroupIdOf(39999), std::nullopt);
}

TEST_F(MasterEquipmentLoad, ARepeatedIdEndsTheLoad) {
    // The added line repeats the first id after the eleven sample rows, so the error names row 12.
    InstallSampleSet({{"equipment.csv", SampleText("equipment.csv") +
                                            "30001,1,剣,1,1,1,0,0,1,2,0,0,40,5,3001,0,1,50,1,1,0,,0\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.Error(), "An item with the same key has already been added. Key: 30001 : file = equipment.csv, row = 12");
}

}  // namespace
