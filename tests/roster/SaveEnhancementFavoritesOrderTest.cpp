// The favourites setting of the enhancement flows: its stored text, the defaults a flow starts with and
// the candidates it narrows the material grid's list to.

#include "roster/growth/SaveEnhancementFavoritesOrder.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/SaveSortingOrder.h"
#include "SortingRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Other = EnhancementFavoritesOtherOrder;
using Top = EnhancementTopItem;
using FavoritesOption = EnhancementFavoritesSortingOption;

// Checks how the favourites setting is stored as JSON text per enhancement flow, and how it
// filters pieces of equipment. ReadOption turns the text into an option, falling back to these
// defaults, rarity R and level one, when the text cannot be used. Sort applies an option to a
// given list, and GetEquipmentList does both for the material grid's list. The tests share global
// stores: the master table, the owned lists, the player's cached settings and the selected base
// id, which a type match needs before sorting.
constexpr const char* FavoritesDefaultsText = R"({"ExclusionRarity":[1],"ExclusionOther":[0]})";

// Adds a master row, or replaces the one with that id. The tests vary only rarity, type and
// enhanceOnly, where the cases below treat 1 as a piece for experience only, 2 as one for skill-up
// only and 0 as an ordinary piece.
void AddFavoritesRow(int32_t id, Rarity rarity, AttackType type, int32_t enhanceOnly) {
    MasterData::equipmentList().insert_or_assign(
        id, std::make_shared<MasterEquipment>(id, id, "Piece", EquipmentCategory::Weapon, rarity, type, 1, 2, 1, 2, 1,
                                              2, 10, 5, 0, 0.0f, 100, 100, 10, 50, enhanceOnly, "", 0));
}

// Adds an owned piece. id is the piece's own number, which the expected lists contain, while
// masterId points to the master row that supplies its rarity and type; pieces 1 and 5 share row
// 31.
void HoldFavoritesPiece(int32_t id, int32_t masterId, int32_t level, int32_t combineCnt) {
    auto piece = std::make_shared<SaveEquipment>();
    piece->id = id;
    piece->equipment_id = masterId;
    piece->level = level;
    piece->combine_cnt = combineCnt;
    SaveData::EquipmentList().push_back(piece);
}

class SaveEnhancementFavoritesOrderTest : public testing::Test {
protected:
    void SetUp() override {
        // The selected base id is global and would carry over from another test, so it is cleared
        // both before and after each one.
        TemporaryEnhancementData::Reset();
        AddFavoritesRow(31, Rarity::R, AttackType::Attack, 0);
        AddFavoritesRow(32, Rarity::SR, AttackType::Magic, 1);
        AddFavoritesRow(33, Rarity::R, AttackType::Magic, 2);
        AddFavoritesRow(34, Rarity::UR, AttackType::Attack, 0);
        // Each piece differs in what the filters look at: 1, 3 and 5 are R, 2 is SR and 4 is UR;
        // 1, 2 and 3 are level one; only 3 and 5 have been combined; 2 and 3 are of the magic type
        // and 1, 4 and 5 of the attack type. Changing a value here shifts the expected lists
        // below.
        HoldFavoritesPiece(1, 31, 1, 0);
        HoldFavoritesPiece(2, 32, 1, 0);
        HoldFavoritesPiece(3, 33, 1, 1);
        HoldFavoritesPiece(4, 34, 5, 0);
        HoldFavoritesPiece(5, 31, 3, 2);
        // A piece the master table lacks.
        HoldFavoritesPiece(6, 99, 1, 0);
        // The base for the type match cases: owned character 50 is of the magic type, so it
        // matches pieces 2 and 3.
        sorting_testing::AddChara(10001, Rarity::SR, AttackType::Magic, AttackRange::Short);
        auto character = std::make_shared<SaveCharacter>();
        character->id = 50;
        character->chara_id = 10001;
        SaveData::CharacterList().push_back(character);
    }
    void TearDown() override { TemporaryEnhancementData::Reset(); }

    const SaveEnhancementFavoritesOrder& order = SaveEnhancementFavoritesOrder::Instance();

private:
    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans
    // everything the fixture puts into the stores.
    sorting_testing::SortingStores stores_;
};

class SaveEnhancementFavoritesOrderFlow : public SaveEnhancementFavoritesOrderTest,
                                          public testing::WithParamInterface<Top> {};

TEST_P(SaveEnhancementFavoritesOrderFlow, AFlowNeverConfiguredYieldsLevelOneRPiecesAndStoresTheDefaults) {
    const std::string key = SaveEnhancementFavoritesOrder::GetSaveKey(GetParam());
    // Guards the premise: with a text already stored, the test would no longer take the path of a
    // flow that was never configured.
    ASSERT_FALSE(PlayerCaches::HasKey(key));
    // Pieces 1 and 3 are both R and level one; 5 is R but level 3, and 2 is level one but SR. They
    // come back as 3, 1 because this call follows the grid's order and not the order of ownership.
    EXPECT_EQ(sorting_testing::IdsOf(order.GetEquipmentList(GetParam())), (std::vector<int32_t>{3, 1}));
    // Reading has a side effect: the defaults are written under the flow's key, so later reads
    // find a stored text.
    EXPECT_EQ(PlayerCaches::GetString(key), FavoritesDefaultsText);
}

TEST_P(SaveEnhancementFavoritesOrderFlow, EverythingOffKeepsTheGridsWholeListInItsOrder) {
    // Empty lists are a stored choice of no filter. Without this write the flow would fall back to
    // the defaults and narrow the list.
    order.WriteOption(FavoritesOption{std::vector<Rarity>{}, std::vector<Other>{}}, GetParam());
    // Each flow takes its list from its own material menu; a new flow would need its menu here, as
    // anything else falls through to the character menu.
    const SortingMenuNumber menu = GetParam() == Top::EnhancementEquipment ? SortingMenuNumber::EnhancementMaterialEquipment
                                   : GetParam() == Top::EnhancementElementStone
                                       ? SortingMenuNumber::EnhancementMaterialElementStone
                                       : SortingMenuNumber::EnhancementMaterialCharacter;
    const auto grid = SaveSortingOrder::Instance().GetSortedEquipmentList(menu);
    // Six pieces are owned, but the one without a master row does not reach the grid, which leaves
    // 5.
    EXPECT_EQ(grid.size(), 5u);
    EXPECT_EQ(sorting_testing::IdsOf(order.GetEquipmentList(GetParam())), sorting_testing::IdsOf(grid));
}

INSTANTIATE_TEST_SUITE_P(Table, SaveEnhancementFavoritesOrderFlow,
                         testing::Values(Top::EnhancementCharacter, Top::EnhancementElementStone,
                                         Top::EnhancementEquipment));

// One row of the filter table. An empty optional and an empty list both mean that the filter is
// off, and the cases use the two forms interchangeably.
struct FavoritesSortCase {
    const char* what;
    std::optional<std::vector<Rarity>> rarities;
    std::optional<std::vector<Other>> others;
    Top flow;
    // The id of the selected base, looked up among the characters or the equipment depending on
    // the flow; 0 stands for no base.
    int32_t baseId;
    std::vector<int32_t> kept;
};

class SaveEnhancementFavoritesOrderSort : public SaveEnhancementFavoritesOrderTest,
                                          public testing::WithParamInterface<FavoritesSortCase> {};

TEST_P(SaveEnhancementFavoritesOrderSort, KeepsThePiecesThatPassEveryFilterInTheirOrder) {
    const FavoritesSortCase& row = GetParam();
    // Sort takes no base as an argument, so the base has to be selected before the call.
    TemporaryEnhancementData::SelectedBaseId() = row.baseId;
    // The owned list is passed directly, so piece 6 without a master row takes part here, unlike
    // in the grid's list, and the result keeps the order of ownership.
    const auto kept = order.Sort(SaveData::EquipmentList(), FavoritesOption{row.rarities, row.others}, row.flow);
    EXPECT_EQ(sorting_testing::IdsOf(kept), row.kept);
}

// Rarities widen the choice, while the other conditions must all hold: SR and UR keep 2 and 4, but
// experience only with skill-up only keeps nothing, since a piece has a single enhanceOnly value.
// Piece 6 stays only while no filter takes effect; level one drops it although its level is 1.
// Base 50 is a character, so the equipment flow finds no base and matches nothing, whereas base 4
// matches 1, 5 and itself. In the last case R leaves 1, 3 and 5, combined leaves 3 and 5, and the
// magic type leaves 3.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveEnhancementFavoritesOrderSort,
    testing::Values(
        FavoritesSortCase{"nothing_chosen_keeps_all", std::nullopt, std::vector<Other>{}, Top::EnhancementCharacter, 0,
                          {1, 2, 3, 4, 5, 6}},
        FavoritesSortCase{"rarity_r", std::vector{Rarity::R}, std::nullopt, Top::EnhancementCharacter, 0, {1, 3, 5}},
        FavoritesSortCase{"rarities_sr_and_ur", std::vector{Rarity::UR, Rarity::SR}, std::vector<Other>{},
                          Top::EnhancementEquipment, 0, {2, 4}},
        FavoritesSortCase{"level_one", std::vector<Rarity>{}, std::vector{Other::LevelOne}, Top::EnhancementCharacter,
                          0, {1, 2, 3}},
        FavoritesSortCase{"experience_only", std::nullopt, std::vector{Other::ExpEnahancement},
                          Top::EnhancementCharacter, 0, {2}},
        FavoritesSortCase{"skill_up_only", std::nullopt, std::vector{Other::SkillUp}, Top::EnhancementEquipment, 0,
                          {3}},
        FavoritesSortCase{"experience_and_skill_up_yield_nothing", std::nullopt,
                          std::vector{Other::ExpEnahancement, Other::SkillUp}, Top::EnhancementCharacter, 0, {}},
        FavoritesSortCase{"combined", std::nullopt, std::vector{Other::Evolution}, Top::EnhancementCharacter, 0, {3, 5}},
        FavoritesSortCase{"type_match_with_the_magic_character", std::nullopt, std::vector{Other::TypeMatch},
                          Top::EnhancementCharacter, 50, {2, 3}},
        FavoritesSortCase{"type_match_with_the_attack_equipment", std::nullopt, std::vector{Other::TypeMatch},
                          Top::EnhancementEquipment, 4, {1, 4, 5}},
        FavoritesSortCase{"type_match_is_ignored_for_stones", std::nullopt, std::vector{Other::TypeMatch},
                          Top::EnhancementElementStone, 50, {1, 2, 3, 4, 5, 6}},
        FavoritesSortCase{"type_match_without_a_base_matches_nothing", std::nullopt, std::vector{Other::TypeMatch},
                          Top::EnhancementCharacter, 0, {}},
        FavoritesSortCase{"type_match_looks_at_the_flows_kind", std::nullopt, std::vector{Other::TypeMatch},
                          Top::EnhancementEquipment, 50, {}},
        FavoritesSortCase{"rarity_and_conditions_together", std::vector{Rarity::R},
                          std::vector{Other::Evolution, Other::TypeMatch}, Top::EnhancementCharacter, 50, {3}}),
    [](const testing::TestParamInfo<FavoritesSortCase>& info) { return std::string(info.param.what); });

struct StoredFavoritesCase {
    const char* what;
    const char* stored;
    // What ReadOption must return; a list that is missing or null in the text reads as an empty
    // optional.
    FavoritesOption read;
    /// The text stored after the read.
    const char* after;
};

class SaveEnhancementFavoritesOrderStored : public SaveEnhancementFavoritesOrderTest,
                                            public testing::WithParamInterface<StoredFavoritesCase> {};

TEST_P(SaveEnhancementFavoritesOrderStored, ReadsAsTheRecordOrAsTheDefaultsWhichReplaceIt) {
    const StoredFavoritesCase& row = GetParam();
    // The text is stored directly under the key, because WriteOption could not produce the
    // malformed ones.
    PlayerCaches::SetString("EnhancementFavoritesEquipment", row.stored);
    EXPECT_EQ(order.ReadOption(Top::EnhancementEquipment), row.read);
    // Checked after the read, since the read is what may replace the text.
    EXPECT_EQ(PlayerCaches::GetString("EnhancementFavoritesEquipment"), row.after);
}

// Two kinds of bad input are told apart. Numbers outside the enumerations are dropped one by one
// and the text stays as it was: [0,1,5,-1] reads as R alone, and [5,3,7] as Evolution alone. Text
// of the wrong shape, such as broken JSON, a string, a fraction or a nested list, discards the
// whole record, and the defaults are returned and stored in its place.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveEnhancementFavoritesOrderStored,
    testing::Values(
        StoredFavoritesCase{"a_record", R"({"ExclusionRarity":[2,4],"ExclusionOther":[4,1]})",
                            FavoritesOption{std::vector{Rarity::SR, Rarity::LE}, std::vector{Other::TypeMatch,
                                                                                              Other::ExpEnahancement}},
                            R"({"ExclusionRarity":[2,4],"ExclusionOther":[4,1]})"},
        StoredFavoritesCase{"missing_and_null_lists", R"({"ExclusionOther":null,"Extra":3})", FavoritesOption{},
                            R"({"ExclusionOther":null,"Extra":3})"},
        StoredFavoritesCase{"values_outside_the_enumerations_are_dropped",
                            R"({"ExclusionRarity":[0,1,5,-1],"ExclusionOther":[5,3,7]})",
                            FavoritesOption{std::vector{Rarity::R}, std::vector{Other::Evolution}},
                            R"({"ExclusionRarity":[0,1,5,-1],"ExclusionOther":[5,3,7]})"},
        StoredFavoritesCase{"not_json", "{\"ExclusionRarity\":[1", FavoritesOption::Defaults(), FavoritesDefaultsText},
        StoredFavoritesCase{"not_an_object", "[1,0]", FavoritesOption::Defaults(), FavoritesDefaultsText},
        StoredFavoritesCase{"a_list_of_text", R"({"ExclusionRarity":["R"]})", FavoritesOption::Defaults(),
                            FavoritesDefaultsText},
        StoredFavoritesCase{"a_number_in_place_of_a_list", R"({"ExclusionOther":2})", FavoritesOption::Defaults(),
                            FavoritesDefaultsText},
        StoredFavoritesCase{"a_fraction", R"({"ExclusionOther":[1.5]})", FavoritesOption::Defaults(),
                            FavoritesDefaultsText},
        StoredFavoritesCase{"nested_too_deep", R"({"ExclusionRarity":[[1]]})", FavoritesOption::Defaults(),
                            FavoritesDefaultsText}),
    [](const testing::TestParamInfo<StoredFavoritesCase>& info) { return std::string(info.param.what); });

TEST_F(SaveEnhancementFavoritesOrderTest, WriteOptionStoresTheListsInTheirOrderAndSavesTheFile) {
    // LE before R is stored as [4,1], so the lists are not sorted, and an empty optional is
    // written as null and not as an empty list.
    order.WriteOption(FavoritesOption{std::vector{Rarity::LE, Rarity::R}, std::nullopt}, Top::EnhancementCharacter);
    EXPECT_EQ(PlayerCaches::GetString("EnhancementFavoritesCharacter"),
              R"({"ExclusionRarity":[4,1],"ExclusionOther":null})");
    // Dropping the cached values and loading them again proves that WriteOption reached the file;
    // without the reset the read could be answered from memory.
    PlayerCaches::Reset();
    PlayerCaches::Load();
    EXPECT_EQ(order.ReadOption(Top::EnhancementCharacter),
              (FavoritesOption{std::vector{Rarity::LE, Rarity::R}, std::nullopt}));
}

TEST_F(SaveEnhancementFavoritesOrderTest, OnlyTheThreeEnhancementFlowsHaveAKey) {
    // The keys are spelled out because stored settings are found by them: under a changed spelling
    // a player's earlier choice would no longer be read, and the flow would start from the
    // defaults.
    EXPECT_EQ(SaveEnhancementFavoritesOrder::GetSaveKey(Top::EnhancementCharacter), "EnhancementFavoritesCharacter");
    EXPECT_EQ(SaveEnhancementFavoritesOrder::GetSaveKey(Top::EnhancementElementStone),
              "EnhancementFavoritesElementStone");
    EXPECT_EQ(SaveEnhancementFavoritesOrder::GetSaveKey(Top::EnhancementEquipment), "EnhancementFavoritesEquipment");
    // The awakening flows and None are no enhancement flows, so they must not share a key with one
    // of the three above.
    for (const Top other : {Top::None, Top::AwakeningCharacter, Top::AwakeningElementStone})
        EXPECT_EQ(SaveEnhancementFavoritesOrder::GetSaveKey(other), "");
}

}  // namespace
