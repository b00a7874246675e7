/*
 * Checks how owned characters, element stones and equipment are filtered and sorted, and how the
 * chosen options are stored for each menu. An option holds a sorting order and several optional
 * lists of values; the store writes it as text to PlayerCaches under a key that depends on the
 * menu, and reads it back to build the sorted list. The fixture fills the master tables and the
 * owned lists with records whose expected orders can be worked out by hand. Rarity and attack
 * filters look up a record's master row, so a list and its table belong together.
 */
#include "ui/SaveSortingOrder.h"

#include "engine/Log.h"
#include "support/CaseNames.h"
#include "ui/CharacterSortingOption.h"
#include "ui/ElementStoneSortingOption.h"
#include "ui/EquipmentSortingOption.h"
#include "SortingRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace sorting_testing;
using Ids = std::vector<int32_t>;
using Menu = SortingMenuNumber;

// The full text of the default option, shared by the storing, logging and exclusion tests. The
// attributes stand as 1, 2, 4, 3, and that order matters because lists are compared element by
// element.
constexpr const char* CharacterDefaultsText =
    R"({"SortingOrder":0,"ExclusionRarity":[1,2,3,4],"ExclusionAttackTypes":[1,2,3,4],)"
    R"("ExclusionAttackRanges":[1,2,3,4],"ExclusionAttributes":[1,2,4,3]})";

/// Owned characters, stones and pieces in a scrambled order, whose keys tie in pairs.
class SaveSortingOrderTest : public testing::Test {
protected:
    void SetUp() override {
        AddChara(1, Rarity::UR, AttackType::Attack, AttackRange::Short);
        AddChara(2, Rarity::R, AttackType::Magic, AttackRange::Long);
        AddChara(3, Rarity::LE, AttackType::Defense, AttackRange::Mid);
        AddChara(4, Rarity::UR, AttackType::Balance, AttackRange::All);
        // Each record gives its own id, its master id and its attribute, then level, HP, attack
        // and defence. Ids stand for age, the highest being the newest. Records 5 and 7 share
        // master 1 but differ in attribute, which tells a filter on the record from one on the
        // master row.
        SaveData::CharacterList() = {
            Character(5, 1, Attribute::Fire, {10, 300, 50, 20}), Character(2, 2, Attribute::Water, {30, 100, 70, 20}),
            Character(9, 3, Attribute::Earth, {10, 200, 50, 40}), Character(1, 4, Attribute::Wind, {20, 300, 60, 10}),
            Character(7, 1, Attribute::Water, {30, 150, 70, 40})};

        AddStone(1, Rarity::SR, Attribute::Fire);
        AddStone(2, Rarity::UR, Attribute::Water);
        AddStone(3, Rarity::SR, Attribute::Earth);
        AddStone(4, Rarity::R, Attribute::Wind);
        // Own id, master id and formation level. Stones 4 and 2 tie on rarity SR; 4 and 6 tie at
        // level 2, and 2 and 1 at level 5.
        SaveData::ElementStoneList() = {Stone(4, 1, 2), Stone(2, 3, 5), Stone(6, 2, 2), Stone(1, 4, 5)};

        AddEquipment(1, Rarity::SR, AttackType::Attack, EquipmentCategory::Weapon);
        AddEquipment(2, Rarity::UR, AttackType::Magic, EquipmentCategory::Body);
        AddEquipment(3, Rarity::SR, AttackType::Defense, EquipmentCategory::Head);
        AddEquipment(4, Rarity::R, AttackType::Balance, EquipmentCategory::Weapon);
        // The number after the braces is the skill level. Pieces 3, 8 and 4 are all SR, so their
        // places depend on the tie rule when sorting by rarity.
        SaveData::EquipmentList() = {Piece(3, 1, {5, 100, 30, 10}, 1), Piece(8, 3, {5, 120, 30, 20}, 2),
                                     Piece(1, 2, {9, 100, 10, 20}, 1), Piece(6, 4, {2, 80, 30, 5}, 3),
                                     Piece(4, 1, {9, 120, 50, 10}, 2)};
    }

    static const SaveSortingOrder& Store() { return SaveSortingOrder::Instance(); }

    // As a member it is constructed before SetUp fills the tables and destroyed after each test.
    SortingStores stores;
};

struct OrderCase {
    const char* what;
    // Kept as a plain number so that the tables can also hold values outside the known orders,
    // such as 12 or -1.
    int32_t order;
    Ids expected;
};

class CharacterOrders : public SaveSortingOrderTest, public testing::WithParamInterface<OrderCase> {};
class ElementStoneOrders : public SaveSortingOrderTest, public testing::WithParamInterface<OrderCase> {};
class EquipmentOrders : public SaveSortingOrderTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(CharacterOrders, ListTheOwnedCharactersAsTheOrderSays) {
    CharacterSortingOption option = CharacterSortingOption::Defaults();
    option.SortingOrder = static_cast<CharacterSortingOrder>(GetParam().order);
    EXPECT_EQ(IdsOf(Store().Sort(SaveData::CharacterList(), option)), GetParam().expected);
}

// Ties come oldest first in both directions: rarity descending gives LE 9, then UR 1, 5 and 7,
// then R 2, and ascending gives 2, then again 1, 5 and 7, then 9. So ascending is not the reverse
// of descending. An unknown order leaves the list as it was passed in.
INSTANTIATE_TEST_SUITE_P(
    EveryOrder, CharacterOrders,
    testing::Values(OrderCase{"RarityDescTiesOldestFirst", 0, {9, 1, 5, 7, 2}},
                    OrderCase{"RarityAsc", 1, {2, 1, 5, 7, 9}},
                    OrderCase{"LvDesc", 2, {2, 7, 1, 5, 9}}, OrderCase{"LvAscTiesOldestFirst", 3, {5, 9, 1, 2, 7}},
                    OrderCase{"HpDesc", 4, {1, 5, 9, 7, 2}}, OrderCase{"HpAsc", 5, {2, 7, 9, 1, 5}},
                    OrderCase{"AttackDesc", 6, {2, 7, 1, 5, 9}}, OrderCase{"AttackAsc", 7, {5, 9, 1, 2, 7}},
                    OrderCase{"DefenseDesc", 8, {7, 9, 2, 5, 1}}, OrderCase{"DefenseAsc", 9, {1, 2, 5, 7, 9}},
                    OrderCase{"CreatedTimeDescStrictlyById", 10, {9, 7, 5, 2, 1}},
                    OrderCase{"CreatedTimeAsc", 11, {1, 2, 5, 7, 9}},
                    OrderCase{"OutsideTheTableKeepsTheInputOrder", 12, {5, 2, 9, 1, 7}},
                    OrderCase{"NegativeKeepsTheInputOrder", -1, {5, 2, 9, 1, 7}}),
    testing_support::NameFromWhat{});

TEST_P(ElementStoneOrders, ListTheOwnedStonesAsTheOrderSays) {
    ElementStoneSortingOption option = ElementStoneSortingOption::Defaults();
    option.SortingOrder = static_cast<ElementStoneSortingOrder>(GetParam().order);
    EXPECT_EQ(IdsOf(Store().Sort(SaveData::ElementStoneList(), option)), GetParam().expected);
}

// Formation level descending gives 1 and 2 at level 5, then 4 and 6 at level 2; ascending swaps
// the groups but keeps the older stone first within each.
INSTANTIATE_TEST_SUITE_P(
    EveryOrder, ElementStoneOrders,
    testing::Values(OrderCase{"RarityDescTiesOldestFirst", 0, {6, 2, 4, 1}}, OrderCase{"RarityAsc", 1, {1, 2, 4, 6}},
                    OrderCase{"FormationLvDesc", 2, {1, 2, 4, 6}}, OrderCase{"FormationLvAsc", 3, {4, 6, 1, 2}},
                    OrderCase{"CreatedTimeDesc", 4, {6, 4, 2, 1}}, OrderCase{"CreatedTimeAsc", 5, {1, 2, 4, 6}},
                    OrderCase{"OutsideTheTableKeepsTheInputOrder", 6, {4, 2, 6, 1}}),
    testing_support::NameFromWhat{});

TEST_P(EquipmentOrders, ListTheOwnedPiecesAsTheOrderSaysWithTiesNewestFirst) {
    EquipmentSortingOption option = EquipmentSortingOption::Defaults();
    option.SortingOrder = static_cast<EquipmentSortingOrder>(GetParam().order);
    EXPECT_EQ(IdsOf(Store().Sort(SaveData::EquipmentList(), option)), GetParam().expected);
}

// Equipment breaks ties the other way, newest first: rarity descending is UR 1, then SR 8, 4 and
// 3, then R 6. An unknown order does not keep the input order either; it lists the pieces by
// descending id.
INSTANTIATE_TEST_SUITE_P(
    EveryOrder, EquipmentOrders,
    testing::Values(OrderCase{"RarityDesc", 0, {1, 8, 4, 3, 6}},
                    OrderCase{"RarityAscTiesNewestFirst", 1, {6, 8, 4, 3, 1}},
                    OrderCase{"LvDesc", 2, {4, 1, 8, 3, 6}}, OrderCase{"LvAscTiesNewestFirst", 3, {6, 8, 3, 4, 1}},
                    OrderCase{"HpDesc", 4, {8, 4, 3, 1, 6}}, OrderCase{"HpAsc", 5, {6, 3, 1, 8, 4}},
                    OrderCase{"AttackDesc", 6, {4, 8, 6, 3, 1}}, OrderCase{"AttackAsc", 7, {1, 8, 6, 3, 4}},
                    OrderCase{"DefenseDesc", 8, {8, 1, 4, 3, 6}}, OrderCase{"DefenseAsc", 9, {6, 4, 3, 8, 1}},
                    OrderCase{"SkillLvDesc", 10, {6, 8, 4, 3, 1}}, OrderCase{"SkillLvAsc", 11, {3, 1, 8, 4, 6}},
                    OrderCase{"CreatedTimeDesc", 12, {8, 6, 4, 3, 1}}, OrderCase{"CreatedTimeAsc", 13, {1, 3, 4, 6, 8}},
                    OrderCase{"OutsideTheTableListsNewestFirst", 14, {8, 6, 4, 3, 1}}),
    testing_support::NameFromWhat{});

TEST_F(SaveSortingOrderTest, WithNothingStoredEachListComesByRarityDescending) {
    // No option is stored, so the reads fall back on the defaults, whose order is 0 and whose
    // lists let all of the fixture's records pass.
    EXPECT_EQ(IdsOf(Store().GetSortedCharacterList(Menu::PartyEditCharacter)), (Ids{9, 1, 5, 7, 2}));
    EXPECT_EQ(IdsOf(Store().GetSortedElementStoneList(Menu::PossessionElementStone)), (Ids{6, 2, 4, 1}));
    EXPECT_EQ(IdsOf(Store().GetSortedEquipmentList(Menu::PossessionEquipment)), (Ids{1, 8, 4, 3, 6}));
}

TEST_F(SaveSortingOrderTest, TheOwnedListsAreNeverReorderedAndShareTheirRecords) {
    // Copies are taken before sorting, so an in-place sort or filter of the stored lists would
    // show up in the comparisons below.
    const auto characters = SaveData::CharacterList();
    const auto stones = SaveData::ElementStoneList();
    const auto pieces = SaveData::EquipmentList();
    CharacterSortingOption fewer = CharacterSortingOption::Defaults();
    // Despite the name, a list holds the values that stay visible: with UR alone, characters 5, 1
    // and 7 remain.
    fewer.ExclusionRarity = {{Rarity::UR}};
    Store().WriteCharacterSortingOption(fewer, Menu::PossessionCharacter);
    const auto sorted = Store().GetSortedCharacterList(Menu::PossessionCharacter);
    (void)Store().GetSortedElementStoneList(Menu::PossessionElementStone);
    (void)Store().GetSortedEquipmentList(Menu::PossessionEquipment);
    EXPECT_EQ(SaveData::CharacterList(), characters);
    EXPECT_EQ(SaveData::ElementStoneList(), stones);
    EXPECT_EQ(SaveData::EquipmentList(), pieces);
    ASSERT_EQ(IdsOf(sorted), (Ids{1, 5, 7}));
    EXPECT_EQ(sorted[1], characters[0]);
}

TEST_F(SaveSortingOrderTest, AnEmptyRarityListLetsNothingPassWhateverTheOtherListsHold) {
    CharacterSortingOption characters = CharacterSortingOption::Defaults();
    // An engaged but empty optional differs from an absent one: an empty list matches no value and
    // hides everything, while an absent list is no filter at all.
    characters.ExclusionRarity.emplace();
    ElementStoneSortingOption stones = ElementStoneSortingOption::Defaults();
    stones.ExclusionRarity.emplace();
    EquipmentSortingOption pieces;
    pieces.ExclusionRarity.emplace();
    EXPECT_TRUE(Store().Sort(SaveData::CharacterList(), characters).empty());
    EXPECT_TRUE(Store().Sort(SaveData::ElementStoneList(), stones).empty());
    EXPECT_TRUE(Store().Sort(SaveData::EquipmentList(), pieces).empty());
}

TEST_F(SaveSortingOrderTest, MissingListsFilterNothing) {
    // A default-constructed option has no lists, and its order still sorts by rarity descending.
    EXPECT_EQ(IdsOf(Store().Sort(SaveData::CharacterList(), CharacterSortingOption{})), (Ids{9, 1, 5, 7, 2}));
    EXPECT_EQ(IdsOf(Store().Sort(SaveData::EquipmentList(), EquipmentSortingOption{})), (Ids{1, 8, 4, 3, 6}));
}

TEST_F(SaveSortingOrderTest, AnEarthStoneIsHiddenByAttributesFireWaterWind) {
    ElementStoneSortingOption option = ElementStoneSortingOption::Defaults();
    // Stone 2 belongs to master 3, the Earth one, and drops out; the rest keep their rarity order.
    option.ExclusionAttributes = {{Attribute::Fire, Attribute::Water, Attribute::Wind}};
    EXPECT_EQ(IdsOf(Store().Sort(SaveData::ElementStoneList(), option)), (Ids{6, 4, 1}));
}

struct CharacterFilterCase {
    const char* what;
    CharacterSortingOption option;
    Ids expected;
};

// Starts from the defaults so that a case changes only the lists it names. The parameter is a
// plain function pointer, which a lambda converts to only without captures.
CharacterSortingOption With(void (*change)(CharacterSortingOption&)) {
    CharacterSortingOption option = CharacterSortingOption::Defaults();
    change(option);
    return option;
}

class CharacterFilters : public SaveSortingOrderTest, public testing::WithParamInterface<CharacterFilterCase> {};

TEST_P(CharacterFilters, KeepOnlyTheCharactersWhoseValuesAreListed) {
    EXPECT_EQ(IdsOf(Store().Sort(SaveData::CharacterList(), GetParam().option)), GetParam().expected);
}

// Owned character 7 is of master 1 (Fire) but is itself Water: the owned record's attribute counts.
INSTANTIATE_TEST_SUITE_P(
    EachProperty, CharacterFilters,
    testing::Values(
        CharacterFilterCase{"RarityFromTheMasterRow",
                            With([](auto& o) { o.ExclusionRarity = {{Rarity::UR, Rarity::R}}; }), {1, 5, 7, 2}},
        CharacterFilterCase{"AttackTypeFromTheMasterRow",
                            With([](auto& o) { o.ExclusionAttackTypes = {{AttackType::Attack}}; }), {5, 7}},
        CharacterFilterCase{"AttackRangeFromTheMasterRow",
                            With([](auto& o) { o.ExclusionAttackRanges = {{AttackRange::Mid, AttackRange::Long}}; }),
                            {9, 2}},
        CharacterFilterCase{"AttributeFromTheOwnedRecord",
                            With([](auto& o) { o.ExclusionAttributes = {{Attribute::Water}}; }), {7, 2}},
        CharacterFilterCase{"AttributeTheMasterRowAloneHasHidesIt",
                            With([](auto& o) { o.ExclusionAttributes = {{Attribute::Fire}}; }), {5}},
        CharacterFilterCase{"EveryListMustPass", With([](auto& o) {
                                // A record has to pass both lists: 5, 7 and 2 pass the attack
                                // types, and of those only 7 and 2 are Water. Being UR puts 7
                                // before 2, which is R.
                                o.ExclusionAttackTypes = {{AttackType::Attack, AttackType::Magic}};
                                o.ExclusionAttributes = {{Attribute::Water}};
                            }),
                            {7, 2}}),
    testing_support::NameFromWhat{});

TEST_F(SaveSortingOrderTest, EquipmentFiltersReadTheMasterRowsTypeAndCategory) {
    EquipmentSortingOption option = EquipmentSortingOption::Defaults();
    // Masters 1 and 4 are weapons, which leaves pieces 3, 4 and 6.
    option.ExclusionEquipmentCategories = {{EquipmentCategory::Weapon}};
    EXPECT_EQ(IdsOf(Store().Sort(SaveData::EquipmentList(), option)), (Ids{4, 3, 6}));
    // Added on top of the weapon filter: only master 4 is also of type Balance, so piece 6 is
    // left.
    option.ExclusionAttackTypes = {{AttackType::Balance}};
    EXPECT_EQ(IdsOf(Store().Sort(SaveData::EquipmentList(), option)), (Ids{6}));
}

TEST_F(SaveSortingOrderTest, RecordsWithoutTheirMasterRowPassOnlyListsThatAreMissing) {
    // The fixture adds no master row 999. With the default lists the record has no rarity that
    // could match and is dropped.
    SaveData::CharacterList().push_back(Character(20, 999, Attribute::Fire, {1, 1, 1, 1}));
    SaveData::ElementStoneList().push_back(Stone(20, 999, 1));
    SaveData::EquipmentList().push_back(Piece(20, 999, {1, 1, 1, 1}, 1));
    EXPECT_EQ(IdsOf(Store().GetSortedCharacterList(Menu::PossessionCharacter)), (Ids{9, 1, 5, 7, 2}));
    EXPECT_EQ(IdsOf(Store().GetSortedElementStoneList(Menu::PossessionElementStone)), (Ids{6, 2, 4, 1}));
    EXPECT_EQ(IdsOf(Store().GetSortedEquipmentList(Menu::PossessionEquipment)), (Ids{1, 8, 4, 3, 6}));
    // With no lists set the record stays and sorts after the R character, so a missing row ranks
    // lowest in descending rarity.
    EXPECT_EQ(IdsOf(Store().Sort(SaveData::CharacterList(), CharacterSortingOption{})), (Ids{9, 1, 5, 7, 2, 20}));
}

TEST_F(SaveSortingOrderTest, TheCharacterDefaultsAreStoredInTheSerializersForm) {
    Store().WriteCharacterSortingOption(CharacterSortingOption::Defaults(), Menu::PartyEditCharacter);
    EXPECT_EQ(PlayerCaches::GetString("PartyEditCharacterSortingOption"), CharacterDefaultsText);
}

TEST_F(SaveSortingOrderTest, AWriteReachesTheStoreFile) {
    EquipmentSortingOption option = EquipmentSortingOption::Defaults();
    option.SortingOrder = EquipmentSortingOrder::SkillLvAsc;
    // An empty list has to survive the trip as empty and not turn into an absent one, which would
    // filter nothing.
    option.ExclusionAttackTypes.emplace();
    Store().WriteEquipmentSortingOption(option, Menu::AlchemyMaterial);
    // Dropping the cache and loading it again forces the read to come from the file.
    PlayerCaches::Reset();
    PlayerCaches::Load();
    EXPECT_EQ(Store().ReadEquipmentSortingOption(Menu::AlchemyMaterial), option);
    EXPECT_TRUE(Store().isEquipmentExclusion(Menu::AlchemyMaterial));
    EXPECT_EQ(Store().ReadEquipmentSortingOption(Menu::PossessionEquipment), EquipmentSortingOption::Defaults());
}

TEST_F(SaveSortingOrderTest, OptionsAreKeptPerMenu) {
    ElementStoneSortingOption option = ElementStoneSortingOption::Defaults();
    option.SortingOrder = ElementStoneSortingOrder::CreatedTimeAsc;
    Store().WriteElementStoneSortingOption(option, Menu::PartyEditElementStone);
    EXPECT_EQ(Store().ReadElementStoneSortingOption(Menu::PartyEditElementStone), option);
    EXPECT_EQ(Store().ReadElementStoneSortingOption(Menu::PossessionElementStone),
              ElementStoneSortingOption::Defaults());
}

TEST_F(SaveSortingOrderTest, ReadsAndWritesLogWhatTheyFind) {
    std::vector<std::string> lines;
    // The sink captures a local by reference, so it has to be replaced below before that vector
    // goes out of scope.
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    (void)Store().ReadCharacterSortingOption(Menu::PartyEditCharacter);
    Store().WriteCharacterSortingOption(CharacterSortingOption::Defaults(), Menu::PartyEditCharacter);
    (void)Store().ReadElementStoneSortingOption(Menu::PartyEditElementStone);
    (void)Store().ReadEquipmentSortingOption(Menu::PartyEditEquipment);
    engine::SetLogSink({});
    // A read with nothing stored logs a fixed line; a write logs the very text it stores.
    EXPECT_EQ(lines, (std::vector<std::string>{"Character Sorting Option: Nothing",
                                               std::string("Character Sorting Option: ") + CharacterDefaultsText,
                                               "Element Stone Sorting Option: Nothing",
                                               "Equipment Sorting Option: Nothing"}));
}

struct ExclusionCase {
    const char* what;
    // Raw text for the store; a case with no characters leaves the key unset.
    const char* stored;
    bool active;
};
class CharacterExclusion : public SaveSortingOrderTest, public testing::WithParamInterface<ExclusionCase> {};

TEST_P(CharacterExclusion, ComparesTheStoredListsWithTheDefaultsElementByElement) {
    if (*GetParam().stored) PlayerCaches::SetString("PossessionCharacterSortingOption", GetParam().stored);
    EXPECT_EQ(Store().isCharacterExclusion(Menu::PossessionCharacter), GetParam().active);
}

// Only the lists count, not the order. The comparison is by position: 1, 2, 3, 4 lists all the
// attributes yet counts as active because the default is 1, 2, 4, 3. Absent lists do not count as
// a difference, and text that cannot be parsed reads as the defaults.
INSTANTIATE_TEST_SUITE_P(
    StoredTexts, CharacterExclusion,
    testing::Values(
        ExclusionCase{"NothingStored", "", false}, ExclusionCase{"TheDefaults", CharacterDefaultsText, false},
        ExclusionCase{"OnlyTheOrderChanged",
                      R"({"SortingOrder":5,"ExclusionRarity":[1,2,3,4],"ExclusionAttackTypes":[1,2,3,4],)"
                      R"("ExclusionAttackRanges":[1,2,3,4],"ExclusionAttributes":[1,2,4,3]})",
                      false},
        ExclusionCase{"AttributesInCodeOrderThoughAllPass",
                      R"({"SortingOrder":0,"ExclusionRarity":[1,2,3,4],"ExclusionAttackTypes":[1,2,3,4],)"
                      R"("ExclusionAttackRanges":[1,2,3,4],"ExclusionAttributes":[1,2,3,4]})",
                      true},
        ExclusionCase{"OneRarityOff",
                      R"({"SortingOrder":0,"ExclusionRarity":[2,3,4],"ExclusionAttackTypes":[1,2,3,4],)"
                      R"("ExclusionAttackRanges":[1,2,3,4],"ExclusionAttributes":[1,2,4,3]})",
                      true},
        ExclusionCase{"AnEmptyRangeList",
                      R"({"SortingOrder":0,"ExclusionRarity":[1,2,3,4],"ExclusionAttackTypes":[1,2,3,4],)"
                      R"("ExclusionAttackRanges":[],"ExclusionAttributes":[1,2,4,3]})",
                      true},
        ExclusionCase{"MissingListsFilterNothing", R"({"SortingOrder":3})", false},
        ExclusionCase{"TextThatIsNoRecordReadsAsTheDefaults", "{broken", false}),
    testing_support::NameFromWhat{});

TEST_F(SaveSortingOrderTest, StoneAndEquipmentFiltersAreActiveOnlyForTheirOwnLists) {
    ElementStoneSortingOption stones = ElementStoneSortingOption::Defaults();
    stones.SortingOrder = ElementStoneSortingOrder::FormationLvAsc;
    Store().WriteElementStoneSortingOption(stones, Menu::PossessionElementStone);
    EXPECT_FALSE(Store().isElementStoneExclusion(Menu::PossessionElementStone));
    // All four attributes pass, but their order differs from the stone defaults, so the filter
    // still reports active.
    stones.ExclusionAttributes = {{Attribute::Fire, Attribute::Water, Attribute::Earth, Attribute::Wind}};
    Store().WriteElementStoneSortingOption(stones, Menu::PossessionElementStone);
    EXPECT_TRUE(Store().isElementStoneExclusion(Menu::PossessionElementStone));

    EquipmentSortingOption pieces = EquipmentSortingOption::Defaults();
    Store().WriteEquipmentSortingOption(pieces, Menu::PossessionSellEquipment);
    EXPECT_FALSE(Store().isEquipmentExclusion(Menu::PossessionSellEquipment));
    // One category fewer than the defaults is enough. The dereference relies on Defaults() setting
    // this list, and the write touches the key of this menu alone, as the last check shows.
    pieces.ExclusionEquipmentCategories->pop_back();
    Store().WriteEquipmentSortingOption(pieces, Menu::PossessionSellEquipment);
    EXPECT_TRUE(Store().isEquipmentExclusion(Menu::PossessionSellEquipment));
    EXPECT_FALSE(Store().isEquipmentExclusion(Menu::PossessionEquipment));
}

TEST_F(SaveSortingOrderTest, EachKindKnowsOnlyTheKeysOfItsOwnMenus) {
    std::vector<std::string> character, stone, equipment;
    // Menu numbers 0 to 17 are tried in turn. Each number from 2 up has a key in exactly one of
    // the three kinds, and 0 and 1 have none.
    for (int32_t number = 0; number <= 17; ++number) {
        const auto menu = static_cast<Menu>(number);
        character.push_back(SaveSortingOrder::GetCharacterSaveKey(menu));
        stone.push_back(SaveSortingOrder::GetElementStoneSaveKey(menu));
        equipment.push_back(SaveSortingOrder::GetEquipmentSaveKey(menu));
    }
    const std::string none;
    // Options are stored under these exact names, so a renamed key would leave earlier options in
    // a player's file unread.
    EXPECT_EQ(character, (std::vector<std::string>{none, none, "EnhancementBaseCharacterSortingOption", none, none,
                                                   none, none, none, "AwakeningBaseCharacterSortingOption", none, none,
                                                   "PossessionCharacterSortingOption", none, none, none,
                                                   "PartyEditCharacterSortingOption", none, none}));
    EXPECT_EQ(stone, (std::vector<std::string>{none, none, none, "EnhancementBaseElementStoneSortingOption", none,
                                               none, none, none, none, "AwakeningBaseElementStoneSortingOption", none,
                                               none, "PossessionElementStoneSortingOption", none, none, none,
                                               "PartyEditElementStoneSortingOption", none}));
    // Equipment also owns the keys for 5 and 6, whose names speak of characters and element stones
    // as material.
    EXPECT_EQ(equipment,
              (std::vector<std::string>{none, none, none, none, "EnhancementBaseEquipmentSortingOption",
                                        "EnhancementMaterialCharacterSortingOption",
                                        "EnhancementMaterialElementStoneSortingOption",
                                        "EnhancementMaterialEquipmentSortingOption", none, none,
                                        "AlchemyMaterialSortingOption", none, none, "PossessionEquipmentSortingOption",
                                        "PossessionSellEquipmentSortingOption", none, none,
                                        "PartyEditEquipmentSortingOption"}));
}

TEST_F(SaveSortingOrderTest, AMenuOfAnotherKindReadsAndWritesUnderTheEmptyKey) {
    CharacterSortingOption option = CharacterSortingOption::Defaults();
    option.SortingOrder = CharacterSortingOrder::HpAsc;
    // This menu has a key for equipment only. Written as a character option, it lands in the slot
    // shared by the menus without a character key.
    Store().WriteCharacterSortingOption(option, Menu::PossessionEquipment);
    EXPECT_TRUE(PlayerCaches::HasKey(""));
    // A different menu without a character key finds the same option, because both lookups give
    // the same key.
    EXPECT_EQ(Store().ReadCharacterSortingOption(Menu::EnhancementBaseSelect), option);
}

TEST_F(SaveSortingOrderTest, DeletingAPossessionOptionRemovesItsKeyWithoutSaving) {
    // All four keys are set first, so that a key left in place can be told from one that was never
    // there.
    for (const char* key : {"PossessionCharacterSortingOption", "PossessionElementStoneSortingOption",
                            "PossessionEquipmentSortingOption", "PossessionSellEquipmentSortingOption"})
        PlayerCaches::SetString(key, "{}");
    for (Menu menu : {Menu::PossessionCharacter, Menu::PossessionElementStone, Menu::PossessionEquipment,
                      Menu::PossessionSellEquipment})
        Store().DeletePossessionSortingOption(menu);
    EXPECT_FALSE(PlayerCaches::HasKey("PossessionCharacterSortingOption"));
    EXPECT_FALSE(PlayerCaches::HasKey("PossessionElementStoneSortingOption"));
    EXPECT_FALSE(PlayerCaches::HasKey("PossessionEquipmentSortingOption"));
    // The call for the selling menu leaves its key alone; the other three are removed.
    EXPECT_TRUE(PlayerCaches::HasKey("PossessionSellEquipmentSortingOption"));
    // Neither SetString nor the deletion has written the file, so until a save the change exists
    // in memory only.
    EXPECT_FALSE(std::filesystem::exists(PlayerCaches::FilePath()));
}

}  // namespace
