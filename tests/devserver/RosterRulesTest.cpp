/*
 * Sends a path and a JSON body to RosterRules::Answer together with a small user state, then
 * checks both the payload and the state it leaves. Locking and the team save need just body and
 * state; the sale and the storage expansion also take PossessionTables, filled by hand here with
 * round prices. Each case builds its own state, so the order of the tests does not matter. The
 * refusal suites copy the state before the call and compare it whole afterwards, which holds the
 * rules to checking everything before they write. A few tests read the starter state or the sample
 * master from the folder named by CLIENT_SOURCE_DIR.
 */
#include "devserver/core/RosterRules.h"

#include "devserver/core/Fixtures.h"
#include "devserver/core/PossessionTables.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using devserver::RosterRules;
using nlohmann::json;

/// Three pieces, the second locked.
json RosterState() {
    // Ids and flags are texts, with "1" for locked, though requests may name the ids as numbers.
    return json::parse(R"({"UserMaster": {"name": "a"}, "UserData": {"UserEquipmentList": [
        {"id": "1", "equipment_id": "30001", "level": "1", "locked": "0"},
        {"id": "2", "equipment_id": "30003", "level": "4", "locked": "1"},
        {"id": "3", "equipment_id": "30009", "level": "1", "locked": "0"}]}})");
}

// Lists the flags in the order of the state's rows. The conversion to std::string throws for
// anything but text, so a flag stored as a number or a boolean fails the test too.
std::vector<std::string> LockedFlags(const json& state) {
    std::vector<std::string> flags;
    for (const json& row : state["UserData"]["UserEquipmentList"]) flags.push_back(row["locked"]);
    return flags;
}

struct RosterCallCase {
    const char* name;
    const char* path;
    const char* body;
    // In the order the request names them, which need not be the order of the rows.
    std::vector<std::string> answeredIds;
    // One flag for each of the three pieces, in row order, so a change to a piece nobody named is
    // seen as well.
    std::vector<std::string> flagsAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name; without it a
// failure would show the bytes of the struct.
void PrintTo(const RosterCallCase& c, std::ostream* out) { *out << c.name; }

class RosterRulesCall : public testing::TestWithParam<RosterCallCase> {};

// Looks at the answer and the state separately, since the rows answered have to show the new flag
// and the state has to keep it.
TEST_P(RosterRulesCall, SetsTheFlagOnTheNamedRowsAndAnswersThemInTheOrderNamed) {
    const RosterCallCase& c = GetParam();
    json state = RosterState();
    const auto payload = RosterRules::Answer(c.path, c.body, state);
    ASSERT_TRUE(payload) << payload.Error();
    std::vector<std::string> ids;
    for (const json& row : (*payload)["UserEquipmentList"]) ids.push_back(row["id"]);
    EXPECT_EQ(ids, c.answeredIds);
    EXPECT_EQ(LockedFlags(state), c.flagsAfter);
    // The path is wrapped in a std::string because comparing two const char pointers would compare
    // addresses, not text.
    for (const json& row : (*payload)["UserEquipmentList"])
        EXPECT_EQ(row["locked"], std::string(c.path) == "equipment/lock" ? "1" : "0") << "the rows as they are now";
}

// Piece 2 is locked from the start, which the expected flags include. Locking ["3", "1"] therefore
// gives three flags of "1", with the answer listing 3 before 1. Locking a locked piece is no error
// and answers it like the others, and the list [2, 2] answers piece 2 once.
INSTANTIATE_TEST_SUITE_P(
    Table, RosterRulesCall,
    testing::Values(
        RosterCallCase{"LockOne", "equipment/lock", R"({"UserEquipmentIds": [1]})", {"1"}, {"1", "1", "0"}},
        RosterCallCase{"LockTheLockedKeepsIt", "equipment/lock", R"({"UserEquipmentIds": [2]})", {"2"}, {"0", "1", "0"}},
        RosterCallCase{"UnlockOne", "equipment/unlock", R"({"UserEquipmentIds": [2]})", {"2"}, {"0", "0", "0"}},
        RosterCallCase{"IdsAsTexts", "equipment/lock", R"({"UserEquipmentIds": ["3", "1"]})", {"3", "1"}, {"1", "1", "1"}},
        RosterCallCase{"AnIdTwiceIsAnsweredOnce", "equipment/unlock", R"({"UserEquipmentIds": [2, 2]})", {"2"},
                       {"0", "0", "0"}}),
    [](const testing::TestParamInfo<RosterCallCase>& info) { return std::string(info.param.name); });

// Shared by the lock refusals and the team save refusals, which differ only in the state they
// start from.
struct RosterRefusalCase {
    const char* name;
    const char* path;
    const char* body;
};

void PrintTo(const RosterRefusalCase& c, std::ostream* out) { *out << c.name; }

class RosterRulesRefusal : public testing::TestWithParam<RosterRefusalCase> {};

TEST_P(RosterRulesRefusal, FailsAndChangesNothing) {
    json state = RosterState();
    // A deep copy, so the comparison covers the whole document and not just the pieces.
    const json before = state;
    EXPECT_FALSE(RosterRules::Answer(GetParam().path, GetParam().body, state));
    EXPECT_EQ(state, before);
}

// In OneOwnedOneNot the first id is good and the second is not, so piece 1 must not be locked
// before 9 has been looked up. AnotherPath has a body that would do for a lock, which leaves the
// path as the one reason to refuse.
INSTANTIATE_TEST_SUITE_P(
    Table, RosterRulesRefusal,
    testing::Values(RosterRefusalCase{"AnIdTheUserLacks", "equipment/lock", R"({"UserEquipmentIds": [9]})"},
                    RosterRefusalCase{"OneOwnedOneNot", "equipment/lock", R"({"UserEquipmentIds": [1, 9]})"},
                    RosterRefusalCase{"UnlockOfAnIdTheUserLacks", "equipment/unlock", R"({"UserEquipmentIds": [4]})"},
                    RosterRefusalCase{"NoList", "equipment/lock", "{}"},
                    RosterRefusalCase{"AnEmptyList", "equipment/unlock", R"({"UserEquipmentIds": []})"},
                    RosterRefusalCase{"NotANumber", "equipment/lock", R"({"UserEquipmentIds": ["x"]})"},
                    RosterRefusalCase{"NotJson", "equipment/lock", "locked please"},
                    RosterRefusalCase{"AnotherPath", "equipment/enhance", R"({"UserEquipmentIds": [1]})"}),
    [](const testing::TestParamInfo<RosterRefusalCase>& info) { return std::string(info.param.name); });

/// Two teams of four rows, ids 11 to 18, the first holding character 1 with stone 7 and piece 21.
json TeamState() {
    // Owned are characters 1 and 2, stone 7 and pieces 21 and 22; the refusal cases name 3, 8 and
    // 23 to miss them.
    json state = json::parse(R"({"UserMaster": {"name": "a", "current_party_number": "1"}, "UserData": {
        "UserCharacterList": [{"id": "1"}, {"id": "2"}],
        "UserElementStoneList": [{"id": "7"}],
        "UserEquipmentList": [{"id": "21"}, {"id": "22"}],
        "UserPartyList": []}})");
    // Rows 11 to 14 belong to team 1 and rows 15 to 18 to team 2. An empty place is a JSON null
    // under its key, not a missing key, and TeamRows relies on each key being there.
    for (int id = 11; id <= 18; ++id)
        state["UserData"]["UserPartyList"].push_back({{"id", std::to_string(id)},
                                                      {"party_number", std::to_string(id <= 14 ? 1 : 2)},
                                                      {"user_character_id", id == 11 ? json("1") : json()},
                                                      {"user_element_stone_id", id == 11 ? json("7") : json()},
                                                      {"user_equipment_id_1", id == 11 ? json("21") : json()},
                                                      {"user_equipment_id_2", json()},
                                                      {"user_equipment_id_3", json()}});
    return state;
}

/// Each row as "id:character/stone/piece1/piece2/piece3", "-" for an empty place.
std::vector<std::string> TeamRows(const json& rows) {
    // Row 11 of TeamState comes out as "11:1/7/21/-/-", which lets a whole team list be compared
    // and read as short texts.
    std::vector<std::string> shown;
    for (const json& row : rows) {
        std::string text = row["id"].get<std::string>();
        char separator = ':';
        for (const char* field : {"user_character_id", "user_element_stone_id", "user_equipment_id_1",
                                  "user_equipment_id_2", "user_equipment_id_3"}) {
            // Reading a member as a string throws if it is a number, so this also requires that
            // numbers from a request were stored as texts.
            text += separator + (row[field].is_null() ? std::string("-") : row[field].get<std::string>());
            separator = '/';
        }
        shown.push_back(text);
    }
    return shown;
}

struct TeamSaveCase {
    const char* name;
    const char* body;
    // All eight rows, including those the request leaves out.
    std::vector<std::string> rowsAfter;
    // Expected as text even when the request sends a number.
    const char* current;
};

void PrintTo(const TeamSaveCase& c, std::ostream* out) { *out << c.name; }

class RosterRulesTeamSave : public testing::TestWithParam<TeamSaveCase> {};

// The payload has to answer the complete list of rows, not just the named ones, so the same
// expectation serves for the state and the answer.
TEST_P(RosterRulesTeamSave, ReplacesTheMembersOfTheNamedRowsAndTheCurrentTeam) {
    const TeamSaveCase& c = GetParam();
    json state = TeamState();
    const auto payload = RosterRules::Answer("party/save", c.body, state);
    ASSERT_TRUE(payload) << payload.Error();
    EXPECT_EQ(TeamRows(state["UserData"]["UserPartyList"]), c.rowsAfter);
    EXPECT_EQ(TeamRows((*payload)["UserPartyList"]), c.rowsAfter) << "the rows as saved are answered";
    EXPECT_EQ(state["UserMaster"]["current_party_number"], c.current);
    EXPECT_EQ(state["UserMaster"]["name"], "a") << "the rest of the user stays";
    // Neither the party_number sent for a row nor its absence may move the row to a team that does
    // not exist.
    for (const json& row : state["UserData"]["UserPartyList"])
        EXPECT_TRUE(row["party_number"] == "1" || row["party_number"] == "2") << "the teams of the rows stay";
}

// Row 15 is sent 2, "7", "22", 21 and 0 and ends as 2/7/22/21/-: numbers and texts are both
// accepted, and 0 empties a place just as null does. Character 1 and stone 7 stay on row 11 while
// the second team takes them too, so a save does not pull a member out of another team. The last
// case sends no rows and changes the current team alone; 6 is accepted although the state has rows
// for teams 1 and 2 only.
INSTANTIATE_TEST_SUITE_P(
    Table, RosterRulesTeamSave,
    testing::Values(
        TeamSaveCase{"NullsEmptyTheMembersOfTheFirstTeam",
                     R"({"UserPartyList": [{"id": "11", "party_number": "1", "user_character_id": null,
                         "user_element_stone_id": null, "user_equipment_id_1": null, "user_equipment_id_2": null,
                         "user_equipment_id_3": null}], "UserMaster": {"current_party_number": "1"}})",
                     {"11:-/-/-/-/-", "12:-/-/-/-/-", "13:-/-/-/-/-", "14:-/-/-/-/-", "15:-/-/-/-/-",
                      "16:-/-/-/-/-", "17:-/-/-/-/-", "18:-/-/-/-/-"},
                     "1"},
        TeamSaveCase{"TextsNumbersAndZeroesOnTheSecondTeamWhichBecomesCurrent",
                     R"({"UserPartyList": [{"id": "15", "party_number": "2", "user_character_id": 2,
                         "user_element_stone_id": "7", "user_equipment_id_1": "22", "user_equipment_id_2": 21,
                         "user_equipment_id_3": 0}, {"id": 16, "user_character_id": "1"}],
                         "UserMaster": {"current_party_number": "2"}})",
                     {"11:1/7/21/-/-", "12:-/-/-/-/-", "13:-/-/-/-/-", "14:-/-/-/-/-", "15:2/7/22/21/-",
                      "16:1/-/-/-/-", "17:-/-/-/-/-", "18:-/-/-/-/-"},
                     "2"},
        TeamSaveCase{"ACurrentNumberAsANumber", R"({"UserPartyList": [], "UserMaster": {"current_party_number": 6}})",
                     {"11:1/7/21/-/-", "12:-/-/-/-/-", "13:-/-/-/-/-", "14:-/-/-/-/-", "15:-/-/-/-/-",
                      "16:-/-/-/-/-", "17:-/-/-/-/-", "18:-/-/-/-/-"},
                     "6"}),
    [](const testing::TestParamInfo<TeamSaveCase>& info) { return std::string(info.param.name); });

class RosterRulesTeamRefusal : public testing::TestWithParam<RosterRefusalCase> {};

// Runs on TeamState, where row 12 is empty, so a member written there before a later row fails
// would show up in the comparison.
TEST_P(RosterRulesTeamRefusal, FailsAndChangesNothing) {
    json state = TeamState();
    const json before = state;
    EXPECT_FALSE(RosterRules::Answer(GetParam().path, GetParam().body, state));
    EXPECT_EQ(state, before);
}

// The first two cases pair a valid change to row 12 with a bad second row, so the request has to
// be checked in full before anything is saved. The text "<null>" is refused as a member, unlike a
// JSON null, which empties the place. The current team has to be named, and 7 lies just past the
// highest number accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, RosterRulesTeamRefusal,
    testing::Values(
        RosterRefusalCase{"ARowIdTheUserLacks", "party/save",
                          R"({"UserPartyList": [{"id": "12", "user_character_id": "2"}, {"id": "99"}],
                              "UserMaster": {"current_party_number": "1"}})"},
        RosterRefusalCase{"ACharacterTheUserLacks", "party/save",
                          R"({"UserPartyList": [{"id": "12", "user_character_id": "2"}, {"id": "13", "user_character_id": "3"}],
                              "UserMaster": {"current_party_number": "1"}})"},
        RosterRefusalCase{"AStoneTheUserLacks", "party/save",
                          R"({"UserPartyList": [{"id": "12", "user_element_stone_id": "8"}],
                              "UserMaster": {"current_party_number": "1"}})"},
        RosterRefusalCase{"APieceTheUserLacks", "party/save",
                          R"({"UserPartyList": [{"id": "12", "user_equipment_id_3": "23"}],
                              "UserMaster": {"current_party_number": "1"}})"},
        RosterRefusalCase{"TheTextNullOfTheWireRecords", "party/save",
                          R"({"UserPartyList": [{"id": "12", "user_character_id": "<null>"}],
                              "UserMaster": {"current_party_number": "1"}})"},
        RosterRefusalCase{"ARowWithoutId", "party/save",
                          R"({"UserPartyList": [{"user_character_id": "1"}], "UserMaster": {"current_party_number": "1"}})"},
        RosterRefusalCase{"NoCurrentPartyNumber", "party/save", R"({"UserPartyList": []})"},
        RosterRefusalCase{"ACurrentPartyNumberOutsideTheSixTeams", "party/save",
                          R"({"UserPartyList": [], "UserMaster": {"current_party_number": "7"}})"},
        RosterRefusalCase{"NoList", "party/save", R"({"UserMaster": {"current_party_number": "1"}})"},
        RosterRefusalCase{"NotJson", "party/save", "save please"}),
    [](const testing::TestParamInfo<RosterRefusalCase>& info) { return std::string(info.param.name); });

// Serves judges the path alone, without body or state. Lock, unlock and team save are called
// without tables in this file, the sale and the expansion with them, yet all five have to be
// recognised here.
TEST(RosterRules, ServesTheLockTheUnlockTheTeamSaveTheSaleAndTheStorageExpansionOnly) {
    for (const char* path : {"equipment/lock", "equipment/unlock", "party/save", "equipment/sell", "user/expandInventory"})
        EXPECT_TRUE(RosterRules::Serves(path)) << path;
    EXPECT_FALSE(RosterRules::Serves("equipment/enhance"));
    EXPECT_FALSE(RosterRules::Serves("quest/start"));
}

// Guards the shipped starter data, which other work on it could quietly break: the number of
// pieces, their ids, and the mix of kinds.
TEST(RosterRules, TheStarterHoldsTwentyTwoPiecesOfTheSampleOneLockedTheHiddenOrbsAmongThemNoneWorn) {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    // An assertion and not an expectation, because a path built from a null pointer below would be
    // undefined behaviour.
    ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
    auto fixtures = devserver::Fixtures::Load(std::filesystem::path(source) / "data/devserver");
    ASSERT_TRUE(fixtures) << fixtures.Error();
    // Held by value on purpose: the parsed document is a temporary that dies at the end of this
    // line, and a reference into it would dangle.
    const json data = json::parse(fixtures->StarterState())["UserData"];
    const json& pieces = data["UserEquipmentList"];
    ASSERT_EQ(pieces.size(), 22u);
    // Sets drop duplicates, so 22 ids in the set mean that no two of the 22 pieces share one.
    std::set<std::string> ids, kinds;
    int locked = 0, uncombinedR = 0;
    for (const json& piece : pieces) {
        ids.insert(piece["id"].get<std::string>());
        kinds.insert(piece["equipment_id"].get<std::string>());
        locked += piece["locked"] == "1";
        const bool r = piece["equipment_id"] == "30001" || piece["equipment_id"] == "30003";
        // Counts the pieces of masters 30001 and 30003 that are neither combined nor locked; the
        // comparison adds 0 or 1.
        uncombinedR += r && piece["combine_cnt"] == "0" && piece["locked"] == "0";
    }
    EXPECT_EQ(ids.size(), 22u) << "each id once";
    EXPECT_GE(uncombinedR, 10) << "enough for a combine";
    EXPECT_EQ(locked, 1);
    EXPECT_TRUE(kinds.contains("30009") && kinds.contains("30010")) << "the two hidden orbs";
    // A place counts as empty only when it is null; an id of "0" would fail this.
    for (const json& row : data["UserPartyList"])
        for (const char* slot : {"user_equipment_id_1", "user_equipment_id_2", "user_equipment_id_3"})
            EXPECT_TRUE(row[slot].is_null()) << "nothing worn: " << row.dump();
}

}  // namespace

namespace {

/// Three priced masters (30003 a combined piece's half price) and the expansion's constants: 300 places
/// at most, 5 places for 10 gems a step.
devserver::PossessionTables SaleTables() {
    // A price is the full amount followed by the percentage paid for a combined piece: 30003
    // brings 200 plain and 200 * 50 / 100 = 100 combined, while 30009 brings 50 either way.
    devserver::PossessionTables tables;
    tables.SetPrice(30001, {100, 50});
    tables.SetPrice(30003, {200, 50});
    tables.SetPrice(30009, {50, 100});
    tables.SetConstant("MAX_INVENTORY_NUMBER", 300);
    tables.SetConstant("INVENTORY_EXPAND_NUMBER", 5);
    tables.SetConstant("INVENTORY_EXPAND_GEM", 10);
    return tables;
}

/// Pieces 1 to 6: 1 and 3 plain, 2 combined, 4 locked, 5 worn in the second team, 6 of a master
/// without a price; 1000 glint held; 290 places; 15 free and 15 paid gems.
json SaleState() {
    // Item 3 is the glint and sits at index 1 of UserItemList, which the sale test relies on; item
    // 2 is there to show that other stacks are left alone. The gems add up to 15 + 10 + 5 = 30,
    // enough for three expansion steps and not for four.
    return json::parse(R"({"UserMaster": {"name": "a", "inventory": "290"}, "UserData": {
        "UserEquipmentList": [
            {"id": "1", "equipment_id": "30001", "combine_cnt": "0", "locked": "0"},
            {"id": "2", "equipment_id": "30003", "combine_cnt": "2", "locked": "0"},
            {"id": "3", "equipment_id": "30009", "combine_cnt": "0", "locked": "0"},
            {"id": "4", "equipment_id": "30001", "combine_cnt": "0", "locked": "1"},
            {"id": "5", "equipment_id": "30001", "combine_cnt": "0", "locked": "0"},
            {"id": "6", "equipment_id": "39999", "combine_cnt": "0", "locked": "0"}],
        "UserPartyList": [
            {"id": "1", "user_equipment_id_1": null, "user_equipment_id_2": null, "user_equipment_id_3": null},
            {"id": "2", "user_equipment_id_1": null, "user_equipment_id_2": null, "user_equipment_id_3": "5"}],
        "UserItemList": [{"id": "1", "item_id": "2", "number": "7"}, {"id": "2", "item_id": "3", "number": "1000"}]},
        "UserVirtualMoneySummary": {"id": "1", "free_amount": "15", "apple_amount": "10", "google_amount": "5"}})");
}

// Keeps the order of the rows, so a sale that shuffled the remaining pieces would fail as well.
std::vector<std::string> OwnedIds(const json& state) {
    std::vector<std::string> ids;
    for (const json& row : state["UserData"]["UserEquipmentList"]) ids.push_back(row["id"]);
    return ids;
}

struct SaleCase {
    const char* name;
    const char* body;
    // The whole stack after the sale, starting from 1000, as text.
    const char* glintAfter;
    std::vector<std::string> ownedAfter;
};

void PrintTo(const SaleCase& c, std::ostream* out) { *out << c.name; }

class RosterRulesSale : public testing::TestWithParam<SaleCase> {};

// Checks both sides of the trade: the sold rows are gone, and the glint row has grown by their
// price and is answered as it now stands.
TEST_P(RosterRulesSale, RemovesThePiecesAndAddsTheirGlintToTheHeldItem) {
    const SaleCase& c = GetParam();
    json state = SaleState();
    const auto payload = RosterRules::Answer("equipment/sell", c.body, SaleTables(), state);
    ASSERT_TRUE(payload) << payload.Error();
    EXPECT_EQ(OwnedIds(state), c.ownedAfter);
    EXPECT_EQ(state["UserData"]["UserItemList"][1]["number"], c.glintAfter);
    EXPECT_EQ((*payload)["UserItem"], state["UserData"]["UserItemList"][1]) << "the glint row as it is now";
    EXPECT_EQ(state["UserData"]["UserItemList"][0]["number"], "7") << "other items stay";
}

// On top of 1000 glint, the plain piece 1 brings 100 and the combined piece 2 brings 200 * 50 /
// 100 = 100. Pieces 3, 1 and 2 together bring 50 + 100 + 100, which makes 1250. Piece 3 named
// twice brings its 50 once, so the stack ends at 1050 and not at 1100.
INSTANTIATE_TEST_SUITE_P(
    Table, RosterRulesSale,
    testing::Values(SaleCase{"APlainPiece", R"({"UserEquipmentIds": [1]})", "1100", {"2", "3", "4", "5", "6"}},
                    SaleCase{"ACombinedPieceAtTheRate", R"({"UserEquipmentIds": ["2"]})", "1100", {"1", "3", "4", "5", "6"}},
                    SaleCase{"ThreeInAnyOrder", R"({"UserEquipmentIds": [3, 1, 2]})", "1250", {"4", "5", "6"}},
                    SaleCase{"AnIdTwiceSellsOnce", R"({"UserEquipmentIds": [3, 3]})", "1050", {"1", "2", "4", "5", "6"}}),
    [](const testing::TestParamInfo<SaleCase>& info) { return std::string(info.param.name); });

// With no glint row to add to, the sale has to create one that counts from zero, so the price of
// piece 1 is the whole stack.
TEST(RosterRulesSaleGlint, StartsTheHeldRowWhenTheUserHoldsNoGlint) {
    json state = SaleState();
    state["UserData"]["UserItemList"] = json::array();
    const auto payload = RosterRules::Answer("equipment/sell", R"({"UserEquipmentIds": [1]})", SaleTables(), state);
    ASSERT_TRUE(payload) << payload.Error();
    EXPECT_EQ((*payload)["UserItem"]["item_id"], "3");
    EXPECT_EQ((*payload)["UserItem"]["number"], "100");
    EXPECT_EQ(state["UserData"]["UserItemList"].size(), 1u);
}

// Serves both the sale and the expansion, which is why the case names its path.
struct PossessionRefusalCase {
    const char* name;
    const char* path;
    const char* body;
    const char* masterChange;  ///< merged into "UserMaster" first
};

void PrintTo(const PossessionRefusalCase& c, std::ostream* out) { *out << c.name; }

class RosterRulesSpendRefusal : public testing::TestWithParam<PossessionRefusalCase> {};

TEST_P(RosterRulesSpendRefusal, FailsAndChangesNothing) {
    const PossessionRefusalCase& c = GetParam();
    json state = SaleState();
    // Replaces the members named and keeps the others, so "{}" leaves the profile as it is, while
    // a case with an inventory overwrites the 290 places.
    state["UserMaster"].update(json::parse(c.masterChange));
    // Taken after the merge; a copy from before it would differ through the test's own change.
    const json before = state;
    EXPECT_FALSE(RosterRules::Answer(c.path, c.body, SaleTables(), state));
    EXPECT_EQ(state, before);
}

// Piece 1 could be sold, and beside 9, 4 or 5 it must stay, wherever the bad id stands in the
// list. Four steps cost 40 gems and 30 are held. Storage already at 300 or above cannot grow. The
// huge step count times 10 is 18446744073709551620, which is 4 after wrapping at 64 bits, a price
// the user could pay, so the bound has to be checked without relying on that product.
INSTANTIATE_TEST_SUITE_P(
    Table, RosterRulesSpendRefusal,
    testing::Values(
        PossessionRefusalCase{"APieceTheUserLacks", "equipment/sell", R"({"UserEquipmentIds": [1, 9]})", "{}"},
        PossessionRefusalCase{"ALockedPiece", "equipment/sell", R"({"UserEquipmentIds": [1, 4]})", "{}"},
        PossessionRefusalCase{"APieceWornInATeam", "equipment/sell", R"({"UserEquipmentIds": [5, 1]})", "{}"},
        PossessionRefusalCase{"APieceTheMasterDoesNotPrice", "equipment/sell", R"({"UserEquipmentIds": [6]})", "{}"},
        PossessionRefusalCase{"NoPieces", "equipment/sell", R"({"UserEquipmentIds": []})", "{}"},
        PossessionRefusalCase{"MoreStepsThanTheGemsPay", "user/expandInventory", R"({"ExpandNumber": 4})", "{}"},
        PossessionRefusalCase{"StorageAtTheMaximum", "user/expandInventory", R"({"ExpandNumber": 1})",
                              R"({"inventory": "300"})"},
        PossessionRefusalCase{"StoragePastTheMaximum", "user/expandInventory", R"({"ExpandNumber": 1})",
                              R"({"inventory": "305"})"},
        PossessionRefusalCase{"NoSteps", "user/expandInventory", R"({"ExpandNumber": 0})", "{}"},
        PossessionRefusalCase{"StepsWhosePriceWouldOverflow", "user/expandInventory",
                              R"({"ExpandNumber": 1844674407370955162})", "{}"},
        PossessionRefusalCase{"StepsThatAreNoNumber", "user/expandInventory", R"({"ExpandNumber": "two"})", "{}"},
        PossessionRefusalCase{"NoBody", "user/expandInventory", "", "{}"}),
    [](const testing::TestParamInfo<PossessionRefusalCase>& info) { return std::string(info.param.name); });

struct ExpansionCase {
    const char* name;
    int steps;
    const char* inventoryAfter;
    // The order is also the order in which the gems are spent.
    std::vector<std::string> gemsAfter;  ///< free, apple, google
};

void PrintTo(const ExpansionCase& c, std::ostream* out) { *out << c.name; }

class RosterRulesExpansion : public testing::TestWithParam<ExpansionCase> {};

// The profile and the balances are each compared twice, against the expected values and against
// the payload, so what the client is told matches what is stored.
TEST_P(RosterRulesExpansion, GrowsTheStorageByTheStepsAndTakesFreeGemsFirst) {
    const ExpansionCase& c = GetParam();
    json state = SaleState();
    const auto payload = RosterRules::Answer("user/expandInventory", json{{"ExpandNumber", c.steps}}.dump(), SaleTables(), state);
    ASSERT_TRUE(payload) << payload.Error();
    // A reference into the state, read after the call, so it shows the balances once the price has
    // been taken.
    const json& money = state["UserVirtualMoneySummary"];
    EXPECT_EQ(state["UserMaster"]["inventory"], c.inventoryAfter);
    // The outer parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((std::vector<std::string>{money["free_amount"], money["apple_amount"], money["google_amount"]}), c.gemsAfter);
    EXPECT_EQ((*payload)["UserMaster"], state["UserMaster"]);
    EXPECT_EQ((*payload)["UserVirtualMoneySummary"], money);
    EXPECT_EQ(state["UserMaster"]["name"], "a") << "the rest of the profile stays";
}

// A step adds 5 places for 10 gems. One step leaves 15 - 10 = 5 free gems. Two steps cost 20: the
// 15 free ones go first, then 5 of the 10 in apple_amount, and google_amount is not touched. Three
// steps use up all 30 and end at 305, past the maximum of 300: the limit applies to the storage
// before the call, which at 290 was still below it.
INSTANTIATE_TEST_SUITE_P(
    Table, RosterRulesExpansion,
    testing::Values(ExpansionCase{"OneStepOfFreeGems", 1, "295", {"5", "10", "5"}},
                    ExpansionCase{"TwoStepsReachTheMaximumWithPaidGems", 2, "300", {"0", "5", "5"}},
                    ExpansionCase{"TheLastStepGoesPastTheMaximum", 3, "305", {"0", "0", "0"}}),
    [](const testing::TestParamInfo<ExpansionCase>& info) { return std::string(info.param.name); });

// Ties the hand-made tables above to the sample: price 50 at rate 100 for 30009 and the three
// expansion constants are the same in both.
TEST(PossessionTables, ReadsThePricesAndConstantsOfTheSampleMaster) {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
    const auto tables = devserver::PossessionTables::Load(std::filesystem::path(source) / "data/sample/master");
    ASSERT_TRUE(tables) << tables.Error();
    const auto price = tables->Price(30009);
    ASSERT_TRUE(price);
    EXPECT_EQ(price->sellPrice, 50);
    EXPECT_EQ(price->sellPriceRate, 100);
    // A master without a price answers an empty optional, which is how the sale can tell it from a
    // piece priced at 0.
    EXPECT_FALSE(tables->Price(1));
    EXPECT_EQ(tables->Constant("MAX_INVENTORY_NUMBER"), 300);
    EXPECT_EQ(tables->Constant("INVENTORY_EXPAND_NUMBER"), 5);
    EXPECT_EQ(tables->Constant("INVENTORY_EXPAND_GEM"), 10);
    // An unknown name answers 0 and is no error, and so does a constant that is not a whole
    // number, so a caller cannot tell either from a real 0.
    EXPECT_EQ(tables->Constant("NO_SUCH_CONSTANT"), 0);
    EXPECT_EQ(tables->Constant("AWAKE_CHARA_BASE_RATE_1"), 0) << "a fraction is no whole constant";
}

// A missing folder has to come back as an error and not as empty tables, and the message has to
// name the table that could not be read.
TEST(PossessionTables, FailsForAFolderWithoutTheTables) {
    const auto tables = devserver::PossessionTables::Load("/nonexistent/master");
    ASSERT_FALSE(tables);
    EXPECT_NE(tables.Error().find("equipment.csv"), std::string::npos) << tables.Error();
}

// The second argument is how often the piece was combined. At 0 the full 101 is paid; from 1 on
// the rate applies, and 101 * 50 / 100 = 50.5 is cut to 50. The rate is taken once however high
// the count: 300 at 33 percent with a count of 3 gives 99.
TEST(PossessionTables, TruncatesACombinedPiecesGlint) {
    EXPECT_EQ(devserver::PossessionTables::SellGlint({101, 50}, 0), 101);
    EXPECT_EQ(devserver::PossessionTables::SellGlint({101, 50}, 1), 50);
    EXPECT_EQ(devserver::PossessionTables::SellGlint({300, 33}, 3), 99);
}

}  // namespace
