// The recommended team of the party scene over possessions and master rows placed by hand: the order
// of the characters, the stone each takes and the equipment handed out in passes.
#include "roster/party/RecommendedParty.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "roster/party/Party.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

/// An owned character; its master row is 10000 + id. own is the record's attribute when it differs.
struct OwnedCharacter {
    // The three stats of the save record add up to statSum. Leaving own empty gives the record the
    // same attribute as its master row.
    int32_t id;
    Attribute attribute;
    Rarity rarity;
    int32_t statSum;
    std::optional<Attribute> own = std::nullopt;
};
/// An owned stone; its master row is 20000 + id.
struct OwnedStone {
    // Attribute and rarity go to the master row, grade and skillLevel to the save record. The
    // defaults of 1 let a case name just the values it ranks by.
    int32_t id;
    Attribute attribute;
    Rarity rarity;
    int32_t grade = 1;
    int32_t skillLevel = 1;
};
/// An owned piece; its master row is 30000 + id.
struct OwnedPiece {
    // Category, rarity and enhanceOnly go to the master row, statSum to the save record. Any
    // enhanceOnly other than 0 in the table, 1 as well as 2, marks a piece that is handed out
    // after the ordinary ones.
    int32_t id;
    EquipmentCategory category;
    Rarity rarity;
    int32_t statSum;
    int32_t enhanceOnly = 0;
};

// Writes both halves of an owned character: the master row, keyed by its id, and the save record
// that points to it through chara_id. Calling it twice with one id would replace the master row
// but add a second record.
void OwnCharacterRow(const OwnedCharacter& owned) {
    MasterChara::Columns columns;
    columns.id = 10000 + owned.id;
    columns.name = "C" + std::to_string(owned.id);
    columns.rarity = owned.rarity;
    columns.attribute = owned.attribute;
    columns.max_level = 10;
    MasterData::charaList().insert_or_assign(columns.id, std::make_shared<MasterChara>(columns));
    auto record = std::make_shared<SaveCharacter>();
    record->id = owned.id;
    record->chara_id = columns.id;
    // Attack and defense take 1 each, so hp gets the rest: a statSum of 100 becomes 98 + 1 + 1. A
    // statSum below 2 would make hp negative.
    record->hp = owned.statSum - 2;
    record->attack = 1;
    record->defense = 1;
    // The record can differ from the master row here, which lets a case show which of the two
    // attributes picks the stone.
    record->attribute = owned.own.value_or(owned.attribute);
    SaveData::CharacterList().push_back(record);
}

// The master id is derived from the owned id, so stone 3 points to master row 20003. The separate
// number ranges keep a mix-up of owned and master ids visible in the results.
void OwnStoneRow(const OwnedStone& owned) {
    const int32_t master = 20000 + owned.id;
    MasterData::elementStoneList().insert_or_assign(
        master, std::make_shared<MasterElementStone>(master, "S", owned.attribute, owned.rarity, 1, 0.1f, 5, 0, 0, 0, 0, ""));
    auto record = std::make_shared<SaveElementStone>();
    record->id = owned.id;
    record->element_stone_id = master;
    record->grade = owned.grade;
    record->skill_level = owned.skillLevel;
    SaveData::ElementStoneList().push_back(record);
}

// The whole statSum goes into the record's hp, and the master row carries what the other sorting
// steps read: category, rarity and the enhancement mark.
void OwnPieceRow(const OwnedPiece& owned) {
    const int32_t master = 30000 + owned.id;
    MasterData::equipmentList().insert_or_assign(
        master, std::make_shared<MasterEquipment>(master, master, "E", owned.category, owned.rarity, AttackType::Attack, 0, 0, 0,
                                                  0, 0, 0, 10, 0, 0, 0.0f, 0, 0, 0, 0, owned.enhanceOnly, "", 0));
    auto record = std::make_shared<SaveEquipment>();
    record->id = owned.id;
    record->equipment_id = master;
    record->hp = owned.statSum;
    SaveData::EquipmentList().push_back(record);
}

/// "character/stone/piece1/piece2/piece3", 0 for an empty place.
std::string MembersOf(const SaveParty& row) {
    return std::to_string(row.user_character_id) + "/" + std::to_string(row.user_element_stone_id) + "/" +
           std::to_string(row.user_equipment_id_1) + "/" + std::to_string(row.user_equipment_id_2) + "/" +
           std::to_string(row.user_equipment_id_3);
}

// One full run: what the player owns, the team asked for and the four members expected. The
// recommended strings use the format of MembersOf and hold owned ids, not master ids.
struct RecommendCase {
    const char* name;
    PartyAttribute team;
    std::vector<OwnedCharacter> characters;
    std::vector<OwnedStone> stones;
    std::vector<OwnedPiece> pieces;
    std::vector<std::string> recommended;  // Leader to Sub
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RecommendCase. It prints the case's name in failure messages in place of a dump of the struct's
// bytes.
void PrintTo(const RecommendCase& c, std::ostream* out) { *out << c.name; }

class RecommendedPartyCases : public testing::TestWithParam<RecommendCase> {
protected:
    // MasterData and SaveData are shared by all tests in the process, so both are cleared before
    // and after each case. Rows left by one case would otherwise be ranked in the next.
    void SetUp() override {
        MasterData::Reset();
        SaveData::Reset();
    }
    void TearDown() override {
        SaveData::Reset();
        MasterData::Reset();
    }
};

// Master rows and records must all be in place before the call, since the recommendation is
// computed from them there and then. Comparing whole vectors also checks the number of members:
// empty places still need their "0/0/0/0/0" entry.
TEST_P(RecommendedPartyCases, FillTheTeamAsTheRulesSay) {
    const RecommendCase& c = GetParam();
    for (const OwnedCharacter& owned : c.characters) OwnCharacterRow(owned);
    for (const OwnedStone& owned : c.stones) OwnStoneRow(owned);
    for (const OwnedPiece& owned : c.pieces) OwnPieceRow(owned);
    const auto team = Party::GetRecommendParties(c.team);
    std::vector<std::string> shown;
    for (const SaveParty& row : team) {
        shown.push_back(MembersOf(row));
        EXPECT_EQ(row.id, 0) << "a detached record";
        EXPECT_EQ(row.party_number, 0) << "a detached record";
    }
    EXPECT_EQ(shown, c.recommended);
}

// Short names keep the table's rows readable. Categories without one here are written out in full.
constexpr auto R = Rarity::R;
constexpr auto SR = Rarity::SR;
constexpr auto UR = Rarity::UR;
constexpr auto Weapon = EquipmentCategory::Weapon;
constexpr auto Body = EquipmentCategory::Body;

// Pieces go round the first three members in passes, best first, and a member skips a category it
// already wears. With weapons 2, 3 and 1 ranked before armour 4, the first pass gives 2, 3 and 1
// to the three members and the second gives 4 to the leader, hence "1/0/2/4/0". With ten pieces,
// three passes use nine and the fourth member gets piece 10. Among the characters, a matching
// attribute comes before the stat sum, then rarity, then the higher id: 4, 3, 1, 2 in the Wind
// case.
INSTANTIATE_TEST_SUITE_P(
    Table, RecommendedPartyCases,
    testing::Values(
        RecommendCase{"NoCharactersPlacesNothing",
                      PartyAttribute::Fire,
                      {},
                      {{1, Attribute::Fire, R}},
                      {{1, Weapon, R, 10}},
                      {"0/0/0/0/0", "0/0/0/0/0", "0/0/0/0/0", "0/0/0/0/0"}},
        RecommendCase{"TwoCharactersFillLeaderAndSecond",
                      PartyAttribute::Free_1,
                      {{1, Attribute::Fire, R, 100}, {2, Attribute::Water, R, 200}},
                      {},
                      {},
                      {"2/0/0/0/0", "1/0/0/0/0", "0/0/0/0/0", "0/0/0/0/0"}},
        RecommendCase{"FireBeforeWaterWhateverTheStats",
                      PartyAttribute::Fire,
                      {{1, Attribute::Water, R, 900}, {2, Attribute::Fire, R, 500}},
                      {},
                      {},
                      {"2/0/0/0/0", "1/0/0/0/0", "0/0/0/0/0", "0/0/0/0/0"}},
        RecommendCase{"Free1MatchesOnlyAttributeNone",
                      PartyAttribute::Free_1,
                      {{1, Attribute::Fire, R, 900}, {2, Attribute::None, R, 100}, {3, Attribute::Water, R, 500}},
                      {},
                      {},
                      {"2/0/0/0/0", "1/0/0/0/0", "3/0/0/0/0", "0/0/0/0/0"}},
        RecommendCase{"TiesByRarityThenId",
                      PartyAttribute::Wind,
                      {{1, Attribute::Fire, SR, 300}, {2, Attribute::Fire, R, 300}, {3, Attribute::Fire, SR, 300},
                       {4, Attribute::Fire, R, 400}},
                      {},
                      {},
                      {"4/0/0/0/0", "3/0/0/0/0", "1/0/0/0/0", "2/0/0/0/0"}},
        RecommendCase{"AStoneOfTheCharactersOwnAttributeBeforeARarerOne",
                      PartyAttribute::Free_2,
                      {{1, Attribute::Water, R, 100}},
                      {{1, Attribute::Fire, UR}, {2, Attribute::Water, R}},
                      {},
                      {"1/2/0/0/0", "0/0/0/0/0", "0/0/0/0/0", "0/0/0/0/0"}},
        RecommendCase{"TheRecordsAttributeNotTheMastersChoosesTheStone",
                      PartyAttribute::Free_1,
                      {{1, Attribute::Fire, R, 100, Attribute::Earth}},
                      {{1, Attribute::Fire, R}, {2, Attribute::Earth, R}},
                      {},
                      {"1/2/0/0/0", "0/0/0/0/0", "0/0/0/0/0", "0/0/0/0/0"}},
        RecommendCase{"StonesByRarityAwakeningsLevelThenId",
                      PartyAttribute::Free_1,
                      {{1, Attribute::Fire, R, 400}, {2, Attribute::Fire, R, 300}, {3, Attribute::Fire, R, 200},
                       {4, Attribute::Fire, R, 100}},
                      {{1, Attribute::Water, R, 4, 5},
                       {2, Attribute::Water, SR, 1, 1},
                       {3, Attribute::Water, SR, 2, 1},
                       {4, Attribute::Water, SR, 2, 3},
                       {5, Attribute::Water, SR, 2, 3}},
                      {},
                      {"1/5/0/0/0", "2/4/0/0/0", "3/3/0/0/0", "4/2/0/0/0"}},
        RecommendCase{"ThreeWeaponsAndOneArmourTheArmourGoesToTheLeaderOnly",
                      PartyAttribute::Free_1,
                      {{1, Attribute::Fire, R, 300}, {2, Attribute::Fire, R, 200}, {3, Attribute::Fire, R, 100}},
                      {},
                      {{1, Weapon, R, 10}, {2, Weapon, R, 30}, {3, Weapon, R, 20}, {4, Body, R, 90}},
                      {"1/0/2/4/0", "2/0/3/0/0", "3/0/1/0/0", "0/0/0/0/0"}},
        RecommendCase{"RarityBeforeCategoryThenStatsThenId",
                      PartyAttribute::Free_1,
                      {{1, Attribute::Fire, R, 100}},
                      {},
                      {{1, Weapon, R, 50}, {2, Body, UR, 10}, {3, Weapon, UR, 10}, {4, EquipmentCategory::Head, UR, 10}},
                      {"1/0/3/2/4", "0/0/0/0/0", "0/0/0/0/0", "0/0/0/0/0"}},
        RecommendCase{"TheSubGetsWhatTheThreeMainMembersLeft",
                      PartyAttribute::Free_1,
                      {{1, Attribute::Fire, R, 400}, {2, Attribute::Fire, R, 300}, {3, Attribute::Fire, R, 200},
                       {4, Attribute::Fire, R, 100}},
                      {},
                      {{1, Weapon, R, 10}, {2, Body, R, 10}, {3, EquipmentCategory::Head, R, 10},
                       {4, EquipmentCategory::Foot, R, 10}, {5, EquipmentCategory::Arm, R, 10},
                       {6, EquipmentCategory::Finger, R, 10}, {7, EquipmentCategory::Wrist, R, 10},
                       {8, EquipmentCategory::Neck, R, 10}, {9, EquipmentCategory::Ear, R, 10},
                       {10, EquipmentCategory::Other, R, 10}},
                      {"1/0/1/4/7", "2/0/2/5/8", "3/0/3/6/9", "4/0/10/0/0"}},
        RecommendCase{"ThreeCharactersLeaveNothingToASub",
                      PartyAttribute::Free_1,
                      {{1, Attribute::Fire, R, 300}, {2, Attribute::Fire, R, 200}, {3, Attribute::Fire, R, 100}},
                      {},
                      {{1, Weapon, R, 10}, {2, Body, R, 10}, {3, EquipmentCategory::Head, R, 10},
                       {4, EquipmentCategory::Foot, R, 10}},
                      {"1/0/1/4/0", "2/0/2/0/0", "3/0/3/0/0", "0/0/0/0/0"}},
        RecommendCase{"EnhancementOnlyPiecesComeLastWhateverTheirRarity",
                      PartyAttribute::Free_1,
                      {{1, Attribute::Fire, R, 200}, {2, Attribute::Fire, R, 100}},
                      {},
                      {{1, Weapon, UR, 90, 1}, {2, Weapon, R, 10}, {3, Body, R, 10}, {4, EquipmentCategory::Other, UR, 90, 2}},
                      {"1/0/2/4/0", "2/0/3/1/0", "0/0/0/0/0", "0/0/0/0/0"}}),
    [](const testing::TestParamInfo<RecommendCase>& info) { return std::string(info.param.name); });

// Unlike the table above, these tests also fill the party list, so they can tell the returned team
// apart from the saved rows.
class RecommendedPartyRows : public testing::Test {
protected:
    void SetUp() override {
        MasterData::Reset();
        SaveData::Reset();
        // Makes six teams of four rows. Integer division gives indexes 0 to 3 party number 1 and
        // indexes 12 to 15 party number 4, while the row ids run from 1 to 24.
        for (int32_t i = 0; i < 24; ++i) {
            auto row = std::make_shared<SaveParty>();
            row->id = i + 1;
            row->party_number = i / 4 + 1;
            SaveData::PartyList().push_back(row);
        }
    }
    void TearDown() override {
        SaveData::Reset();
        MasterData::Reset();
    }
    // Returns the saved row itself, not a copy, so a test can set it up and later see what the
    // call changed in it. The index counts from 0, so it is one less than the row's id.
    static SaveParty& Row(std::size_t index) { return *SaveData::PartyList()[index]; }
};

// One character, one stone and one piece exist, and another team already holds all three. The
// recommendation can be filled only if that does not reserve them.
TEST_F(RecommendedPartyRows, EmptyTheTeamsEquipmentFirstAndShareWithOtherTeams) {
    OwnCharacterRow({1, Attribute::Water, R, 100});
    OwnStoneRow({1, Attribute::Water, R});
    OwnPieceRow({1, Weapon, R, 10});
    // Water's leader row wears a piece; Free_2 already holds all three possessions.
    Row(12).user_character_id = 1;
    Row(12).user_element_stone_id = 1;
    Row(12).user_equipment_id_1 = 1;
    // Uses the third equipment place of a second member, so the check covers more than the
    // leader's row and more than the first place.
    Row(13).user_equipment_id_3 = 1;
    Row(4).user_character_id = 1;
    Row(4).user_element_stone_id = 1;
    Row(4).user_equipment_id_1 = 1;
    // The call has a side effect: it clears equipment in the saved rows of the team asked for. The
    // recommendation itself comes back in separate records, which is why team[0] shows piece 1
    // while Row(12) ends with none.
    const auto team = Party::GetRecommendParties(PartyAttribute::Water);
    EXPECT_EQ(MembersOf(team[0]), "1/1/1/0/0") << "what another team holds may be chosen again";
    EXPECT_EQ(MembersOf(Row(12)), "1/1/0/0/0") << "the team's equipment is emptied, its characters and stones stay";
    EXPECT_EQ(MembersOf(Row(13)), "0/0/0/0/0");
    EXPECT_EQ(MembersOf(Row(4)), "1/1/1/0/0") << "other teams are left alone";
}

// Each kind of possession gets one complete entry and one stray whose master id was never
// inserted. Ids 1 and 9 make it plain in the result which of them was taken.
TEST_F(RecommendedPartyRows, LeavesOutPossessionsWithoutMasterRows) {
    OwnCharacterRow({1, Attribute::Fire, R, 100});
    OwnStoneRow({1, Attribute::Fire, R});
    OwnPieceRow({1, Weapon, R, 10});
    auto stray = std::make_shared<SaveCharacter>();
    stray->id = 9;
    stray->chara_id = 99999;
    // Far above the other character's sum of 100, so the stray would be a strong candidate by
    // stats if it were not left out.
    stray->hp = 5000;
    SaveData::CharacterList().push_back(stray);
    auto strayStone = std::make_shared<SaveElementStone>();
    strayStone->id = 9;
    strayStone->element_stone_id = 29999;
    SaveData::ElementStoneList().push_back(strayStone);
    auto strayPiece = std::make_shared<SaveEquipment>();
    strayPiece->id = 9;
    strayPiece->equipment_id = 39999;
    SaveData::EquipmentList().push_back(strayPiece);
    const auto team = Party::GetRecommendParties(PartyAttribute::Fire);
    EXPECT_EQ(MembersOf(team[0]), "1/1/1/0/0");
    // The second place stays empty too, so the stray character is dropped altogether and not just
    // ranked behind the complete one.
    EXPECT_EQ(MembersOf(team[1]), "0/0/0/0/0");
}

// Pairs a team with the attribute its characters are matched against.
struct TeamElementCase {
    const char* name;
    PartyAttribute team;
    Attribute element;
};

// Needed again for this type, since the overload above takes only a RecommendCase.
void PrintTo(const TeamElementCase& c, std::ostream* out) { *out << c.name; }

class RecommendedTeamElement : public testing::TestWithParam<TeamElementCase> {};

TEST_P(RecommendedTeamElement, FollowsTheTeam) { EXPECT_EQ(RecommendedParty::TeamElement(GetParam().team), GetParam().element); }

// The four elemental teams map to their own attribute. Both free teams and Invalid give None,
// which fits the Free_1 case above: there the character with attribute None leads with 100 against
// 900 and 500.
INSTANTIATE_TEST_SUITE_P(Table, RecommendedTeamElement,
                         testing::Values(TeamElementCase{"Fire", PartyAttribute::Fire, Attribute::Fire},
                                         TeamElementCase{"Water", PartyAttribute::Water, Attribute::Water},
                                         TeamElementCase{"Earth", PartyAttribute::Earth, Attribute::Earth},
                                         TeamElementCase{"Wind", PartyAttribute::Wind, Attribute::Wind},
                                         TeamElementCase{"Free1", PartyAttribute::Free_1, Attribute::None},
                                         TeamElementCase{"Free2", PartyAttribute::Free_2, Attribute::None},
                                         TeamElementCase{"Invalid", PartyAttribute::Invalid, Attribute::None}),
                         [](const testing::TestParamInfo<TeamElementCase>& info) { return std::string(info.param.name); });

}  // namespace
