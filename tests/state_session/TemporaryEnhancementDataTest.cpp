// The growth screens' holder: the base and material look-ups and the three preview formulas.

#include "state/session/TemporaryEnhancementData.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterGameConstant.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Adds the constant or replaces one of the same name, so a test can override a value that SetUp
// has already stored. Values are passed as text, which lets a case supply one that is not a
// number.
void SetEnhancementConstant(const std::string& name, const std::string& value) {
    MasterData::gameConstant().insert_or_assign(name, std::make_shared<MasterGameConstant>(name, value));
}

/// A material master row with its experience and skill-up probability.
void AddMaterialRow(int32_t masterId, Rarity rarity, AttackType type, int32_t experience, int32_t prob) {
    // Replaces a row that is already there. The experience table relies on this when it gives
    // AttackPiece another type and experience after SetUp.
    MasterData::equipmentList().insert_or_assign(
        masterId, std::make_shared<MasterEquipment>(masterId, masterId, "Piece", EquipmentCategory::Weapon, rarity,
                                                    type, 1, 2, 1, 2, 1, 2, 10, 10, 0, 0.0f, 100, 100, experience,
                                                    prob, 0, "", 0));
}

// Puts a piece into the held equipment and returns the same shared object. The id is what
// selections refer to, while masterId must name a row added with AddMaterialRow for the formulas
// to find rarity, type, experience and probability.
std::shared_ptr<SaveEquipment> HoldPiece(int32_t id, int32_t masterId, int32_t level, int32_t combineCnt,
                                         int32_t skillLevel = 1) {
    auto piece = std::make_shared<SaveEquipment>();
    piece->id = id;
    piece->equipment_id = masterId;
    piece->level = level;
    piece->combine_cnt = combineCnt;
    piece->skill_level = skillLevel;
    SaveData::EquipmentList().push_back(piece);
    return piece;
}

// Every character held this way shares master row 10001, so a second call with another type would
// change the type of the first character too.
void HoldCharacter(int32_t id, AttackType type) {
    MasterChara::Columns columns;
    columns.id = 10001;
    columns.name = "Aria";
    columns.attack_type = type;
    columns.max_level = 50;
    MasterData::charaList().insert_or_assign(columns.id, std::make_shared<MasterChara>(columns));
    auto character = std::make_shared<SaveCharacter>();
    character->id = id;
    character->chara_id = columns.id;
    SaveData::CharacterList().push_back(character);
}

// As with the characters, all stones share one master row, 20001, and the rarity of the latest
// call holds for all of them.
void HoldStone(int32_t id, Rarity rarity, int32_t skillLevel) {
    MasterData::elementStoneList().insert_or_assign(
        20001, std::make_shared<MasterElementStone>(20001, "Stone", Attribute::Fire, rarity, 1, 1.0f, 10, 0, 0, 0, 0,
                                                    ""));
    SaveData::ElementStoneList().push_back(std::make_shared<SaveElementStone>(20001, 1, skillLevel));
    // The user id is not among the constructor arguments used here, so it is set on the element
    // just pushed.
    SaveData::ElementStoneList().back()->id = id;
}

// Master ids of the three material rows that SetUp adds. They are not the user ids by which a
// piece is selected.
constexpr int32_t AttackPiece = 30001;
constexpr int32_t MagicPiece = 30002;
constexpr int32_t UltraPiece = 30003;

// Master data, save data and the growth holder are all static, so each is reset before and after
// every test. SetUp then stores the constants and material rows from which the expected numbers
// below are worked out.
class TemporaryEnhancementDataTest : public testing::Test {
protected:
    void SetUp() override {
        MasterData::Reset();
        SaveData::Reset();
        TemporaryEnhancementData::Reset();
        // A percentage: a piece whose attack type matches the base gains 1.5 times the experience.
        SetEnhancementConstant("TYPE_MATCH_MAGNIFICATION", "150");
        // Also a percentage: a piece with a combine count above 0 weighs half in the chance, so
        // 10.0 becomes 5.0.
        SetEnhancementConstant("SKILL_LEVEL_RATE_ALCHEMY", "50");
        // Only the first element spells out std::pair. The element type of the list is deduced
        // from it, and the bare braces after it are converted to that type.
        for (const auto& [rarity, cost] : {std::pair{"R", "100"}, {"SR", "200"}, {"UR", "400"}, {"LE", "800"}}) {
            SetEnhancementConstant(std::string("ENHANCEMENT_COST_") + rarity, cost);
            SetEnhancementConstant(std::string("EQUIPMENT_SKILL_LEVEL_RATE_") + rarity, "100");
            // Stones get rate 50 and equipment rate 100 at every rarity, so a chance shows which
            // kind of base was used: the same material gives 20.0 for a stone and 10.0 for a
            // piece.
            SetEnhancementConstant(std::string("ELEMENTSTONE_SKILL_LEVEL_RATE_") + rarity, "50");
        }
        AddMaterialRow(AttackPiece, Rarity::R, AttackType::Attack, 3, 10);
        AddMaterialRow(MagicPiece, Rarity::SR, AttackType::Magic, 3, 60);
        AddMaterialRow(UltraPiece, Rarity::UR, AttackType::Magic, 1, 5);
    }
    void TearDown() override {
        TemporaryEnhancementData::Reset();
        SaveData::Reset();
        MasterData::Reset();
    }
};

// SetUp has just called Reset, so these are the values a reset leaves behind. The last result
// reads Success even though no enhancement has run.
TEST_F(TemporaryEnhancementDataTest, StartsWithNoFlowNoBaseAndNoMaterials) {
    EXPECT_EQ(TemporaryEnhancementData::SelectedTopItem(), EnhancementTopItem::None);
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseId(), 0);
    EXPECT_TRUE(TemporaryEnhancementData::SelectedMaterialIdList().empty());
    EXPECT_EQ(TemporaryEnhancementData::LastEnhancementResult(), EnhancementResult::Success);
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), 0);
    EXPECT_FALSE(TemporaryEnhancementData::SelectedCombineItem());
    EXPECT_FALSE(TemporaryEnhancementData::EnhancementResultLevel());
    EXPECT_FALSE(TemporaryEnhancementData::EnhancementResultSkill());
    EXPECT_FALSE(TemporaryEnhancementData::EnhancementResultFormation());
}

TEST_F(TemporaryEnhancementDataTest, AnEmptySelectionGainsNothingCostsNothingAndHasNoChance) {
    // The piece is held but not selected, which shows that the sums run over the selection and not
    // over all held equipment.
    HoldPiece(1, AttackPiece, 5, 0);
    EXPECT_EQ(TemporaryEnhancementData::GetGainExp(), 0);
    EXPECT_EQ(TemporaryEnhancementData::GetCost(), 0);
    EXPECT_EQ(TemporaryEnhancementData::GetSuccessProb(), 0.0);
}

TEST_F(TemporaryEnhancementDataTest, TheBaseGettersLookInTheirOwnListOnly) {
    HoldCharacter(7, AttackType::Attack);
    HoldPiece(8, AttackPiece, 1, 0);
    // The base is a bare user id without its kind. Each getter searches its own list, so id 7
    // finds the character and the other two getters return null.
    TemporaryEnhancementData::SelectedBaseId() = 7;
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseCharacter()->id, 7);
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseEquipment(), nullptr);
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseElementStone(), nullptr);
    TemporaryEnhancementData::SelectedBaseId() = 8;
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseEquipment()->id, 8);
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseCharacter(), nullptr);
}

// User ids are unique only within their own list, so one base id can name three things at once.
// The selected flow decides which of them supplies the attack type and the rate.
TEST_F(TemporaryEnhancementDataTest, InAnEnhancementFlowOnlyTheFlowsOwnKindIsTheBase) {
    // A character, a stone and a piece that share the user id 7.
    HoldCharacter(7, AttackType::Magic);
    HoldStone(7, Rarity::SR, 1);
    HoldPiece(7, AttackPiece, 1, 0);
    HoldPiece(1, AttackPiece, 5, 0);
    TemporaryEnhancementData::SelectedBaseId() = 7;
    TemporaryEnhancementData::SelectedMaterialIdList() = {1};
    // Without a flow the character, then the stone come first: no type match, the stone's rate 50.
    EXPECT_EQ(TemporaryEnhancementData::GetGainExp(), 15);
    EXPECT_DOUBLE_EQ(TemporaryEnhancementData::GetSuccessProb(), 20.0);
    TemporaryEnhancementData::SelectedTopItem() = EnhancementTopItem::EnhancementEquipment;
    // The material gives 3 * 5 = 15. The Attack piece as base matches it, so 15 * 1.5 = 22.5,
    // which rounds to 23. The Magic character did not match and left it at 15.
    EXPECT_EQ(TemporaryEnhancementData::GetGainExp(), 23) << "the piece's own attack type matches";
    EXPECT_DOUBLE_EQ(TemporaryEnhancementData::GetSuccessProb(), 10.0) << "the piece's rate 100";
    TemporaryEnhancementData::SelectedTopItem() = EnhancementTopItem::EnhancementCharacter;
    // Back to the Magic character as base, so the match is gone and the plain 15 returns.
    EXPECT_EQ(TemporaryEnhancementData::GetGainExp(), 15);
    TemporaryEnhancementData::SelectedTopItem() = EnhancementTopItem::EnhancementElementStone;
    EXPECT_DOUBLE_EQ(TemporaryEnhancementData::GetSuccessProb(), 20.0);
}

TEST_F(TemporaryEnhancementDataTest, AMaterialIdThatNamesNoHeldEquipmentIsSkipped) {
    HoldPiece(1, AttackPiece, 5, 0);
    HoldPiece(2, MagicPiece, 1, 0);
    // The selection order differs from the held order, and 99 is held by no piece. The result must
    // follow the selection and close the gap.
    TemporaryEnhancementData::SelectedMaterialIdList() = {2, 99, 1};
    const auto materials = TemporaryEnhancementData::GetSelectedMaterialList();
    // An assertion rather than an expectation, so the indexing below is not reached with a list of
    // another size.
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0]->id, 2);
    EXPECT_EQ(materials[1]->id, 1);
    // The SR piece costs 200 and the R piece 100; the unknown id adds nothing.
    EXPECT_EQ(TemporaryEnhancementData::GetCost(), 300);
    // No base: a base of type Attack, skill level 1 and rate 100.
    EXPECT_EQ(TemporaryEnhancementData::GetGainExp(), 3 + 23);
    EXPECT_DOUBLE_EQ(TemporaryEnhancementData::GetSuccessProb(), 60.0 + 10.0);
}

// Code may hold on to a reference to the list across a reset, so Reset has to empty the list in
// place.
TEST_F(TemporaryEnhancementDataTest, ResetKeepsTheMaterialListObject) {
    std::vector<int32_t>* list = &TemporaryEnhancementData::SelectedMaterialIdList();
    list->push_back(3);
    TemporaryEnhancementData::SelectedBaseId() = 4;
    TemporaryEnhancementData::Reset();
    EXPECT_EQ(&TemporaryEnhancementData::SelectedMaterialIdList(), list);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseId(), 0);
}

struct GainExpCase {
    // Becomes part of the test's name, so it must be unique in its table and made of letters,
    // digits and underscores.
    const char* what;
    int32_t experience;
    int32_t level;
    AttackType pieceType;
    AttackType baseType;
    // The constant's text as stored, in percent. It is text so that the table can hold an
    // unreadable value.
    const char* magnification;
    int32_t gained;
};

class TemporaryEnhancementDataGainExp : public TemporaryEnhancementDataTest,
                                        public testing::WithParamInterface<GainExpCase> {};

TEST_P(TemporaryEnhancementDataGainExp, MultipliesExperienceByLevelAndTheMatchRateRoundingHalvesAway) {
    const GainExpCase& row = GetParam();
    // Both calls overwrite what SetUp stored, and both must come before the formula runs, since it
    // reads the constant and the master row.
    SetEnhancementConstant("TYPE_MATCH_MAGNIFICATION", row.magnification);
    AddMaterialRow(AttackPiece, Rarity::R, row.pieceType, row.experience, 10);
    const auto piece = HoldPiece(1, AttackPiece, row.level, 0);
    // This overload takes the piece and the base type directly, so neither a selected base nor a
    // material selection is needed.
    EXPECT_EQ(TemporaryEnhancementData::GetGainExp(*piece, row.baseType), row.gained);
}

// The first case gives 22.5 and expects 23, which rules out rounding halves to the even neighbour,
// as that would give 22. In the last case 1000 * 100 * 10000000 is far beyond int32_t, and the
// result stops at its largest value.
INSTANTIATE_TEST_SUITE_P(
    Table, TemporaryEnhancementDataGainExp,
    testing::Values(GainExpCase{"matching_at_150", 3, 5, AttackType::Attack, AttackType::Attack, "150", 23},
                    GainExpCase{"not_matching", 3, 5, AttackType::Attack, AttackType::Magic, "150", 15},
                    GainExpCase{"a_half_rounds_up", 5, 1, AttackType::Magic, AttackType::Magic, "150", 8},
                    GainExpCase{"three_and_a_half_rounds_up", 7, 1, AttackType::Magic, AttackType::Magic, "50", 4},
                    GainExpCase{"a_magnification_that_does_not_read_is_0", 3, 5, AttackType::Attack,
                                AttackType::Attack, "much", 0},
                    GainExpCase{"a_huge_magnification_stays_in_range", 1000, 100, AttackType::Attack,
                                AttackType::Attack, "1000000000", 2147483647}),
    [](const testing::TestParamInfo<GainExpCase>& info) { return std::string(info.param.what); });

// The inputs of the chance formula as plain numbers. The expected values follow prob * (11 -
// skillLevel) / 10 * 100 / rate, halved for a combined piece and then cut to one decimal.
struct ChanceCase {
    const char* what;
    int32_t combineCnt;
    double prob;
    int32_t skillLevel;
    double rate;
    double chance;
};

class TemporaryEnhancementDataChance : public TemporaryEnhancementDataTest,
                                       public testing::WithParamInterface<ChanceCase> {};

TEST_P(TemporaryEnhancementDataChance, IsCutDownToOneDecimal) {
    const ChanceCase& row = GetParam();
    // No piece or base is needed here, but the weight of a combined piece still comes from the
    // alchemy constant stored in SetUp.
    EXPECT_DOUBLE_EQ(TemporaryEnhancementData::GetSuccessProb(row.combineCnt, row.prob, row.skillLevel, row.rate),
                     row.chance);
}

// With prob 2 and rate 3 the chance is 66.66..., cut to 66.6 where rounding would give 66.7. At
// skill level 10 the factor 11 - 10 leaves 1 of 10 parts, so 10 becomes 1.0.
INSTANTIATE_TEST_SUITE_P(
    Table, TemporaryEnhancementDataChance,
    testing::Values(ChanceCase{"uncombined_at_skill_level_1", 0, 10, 1, 100, 10.0},
                    ChanceCase{"combined_weighs_the_alchemy_rate", 1, 10, 1, 100, 5.0},
                    ChanceCase{"any_combine_count_weighs_the_same", 3, 10, 1, 100, 5.0},
                    ChanceCase{"skill_level_10_leaves_a_tenth", 0, 10, 10, 100, 1.0},
                    ChanceCase{"a_third_is_cut_down_not_rounded", 0, 2, 1, 3, 66.6},
                    ChanceCase{"half_the_rate_doubles_the_chance", 0, 10, 1, 50, 20.0}),
    [](const testing::TestParamInfo<ChanceCase>& info) { return std::string(info.param.what); });

struct SelectionCase {
    const char* what;
    /// 0: no base; 1: the character; 2: the stone; 3: the equipment.
    int32_t base;
    // User ids of the pieces 1 to 4 that the test holds, not master ids.
    std::vector<int32_t> materials;
    int32_t gained;
    int32_t cost;
    double chance;
};

class TemporaryEnhancementDataSelection : public TemporaryEnhancementDataTest,
                                          public testing::WithParamInterface<SelectionCase> {};

TEST_P(TemporaryEnhancementDataSelection, SumsTheMaterialsForTheBase) {
    const SelectionCase& row = GetParam();
    // Every case holds the same pieces and possible bases, and only the selection differs. Pieces
    // 2 and 3 share a master row, and piece 4 is the combined one.
    HoldPiece(1, AttackPiece, 5, 0);
    HoldPiece(2, MagicPiece, 1, 0);
    HoldPiece(3, MagicPiece, 1, 0);
    HoldPiece(4, UltraPiece, 2, 1);
    HoldCharacter(10, AttackType::Magic);
    HoldStone(11, Rarity::SR, 1);
    AddMaterialRow(30009, Rarity::LE, AttackType::Attack, 1, 1);
    // The trailing 6 is the skill level, which lowers the chance when this piece is the base.
    HoldPiece(12, 30009, 1, 0, 6);
    // Turns the case's kind into a user id. The ids 10, 11 and 12 are distinct across the three
    // lists, so the base is found without a selected flow.
    TemporaryEnhancementData::SelectedBaseId() = row.base == 1 ? 10 : row.base == 2 ? 11 : row.base == 3 ? 12 : 0;
    TemporaryEnhancementData::SelectedMaterialIdList() = row.materials;
    EXPECT_EQ(TemporaryEnhancementData::GetGainExp(), row.gained);
    EXPECT_EQ(TemporaryEnhancementData::GetCost(), row.cost);
    EXPECT_DOUBLE_EQ(TemporaryEnhancementData::GetSuccessProb(), row.chance);
}

// For the Magic character, piece 2 gives 3 * 1.5 = 4.5, rounded to 5, and piece 4 gives 1 * 2 *
// 1.5 = 3, while its chance of 5 is halved to 2.5. The stone has no attack type of its own and
// counts as Attack, so there only piece 1 matches. The summed chance is not capped at 100.
INSTANTIATE_TEST_SUITE_P(
    Table, TemporaryEnhancementDataSelection,
    testing::Values(
        // Rate 100 and skill level 1 without a base; the Attack piece matches.
        SelectionCase{"no_base", 0, {1}, 23, 100, 10.0},
        SelectionCase{"two_of_60_sum_past_100", 0, {2, 3}, 6, 400, 120.0},
        // The Magic character matches the Magic pieces only.
        SelectionCase{"a_magic_character", 1, {1, 2, 4}, 15 + 5 + 3, 100 + 200 + 400, 10.0 + 60.0 + 2.5},
        // The stone's rate 50 doubles each chance: 20.0, 120.0 and the combined piece's 5.0.
        SelectionCase{"a_stone", 2, {1, 2, 4}, 23 + 3 + 2, 700, 20.0 + 120.0 + 5.0},
        // The LE equipment (Attack, skill level 6, rate 100) halves the factor 11 - L to 5.
        SelectionCase{"an_equipment", 3, {1, 2}, 23 + 3, 300, 5.0 + 30.0}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.what); });

}  // namespace
