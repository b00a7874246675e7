/*
 * Runs AlchemyRules::Answer on a small user state held as JSON and checks both the payload it
 * returns and the state it rewrites in place. Each test builds its own copy of that state, while
 * the master tables are loaded once and shared. Accepted calls are compared with a table of
 * expected survivors, remaining pieces, item counts and team slots. Refused calls must return no
 * payload and leave the state equal to a copy taken just before the call. Expected numbers are
 * mostly texts, because the state stores its numbers that way.
 */
#include "devserver/core/AlchemyRules.h"

#include "devserver/core/EnhancementTables.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using devserver::AlchemyRules;
using nlohmann::json;

const devserver::EnhancementTables& AlchemySampleTables() {
    // The lambda runs once, at the first call, and later calls share the result. A failed load is
    // reported as a test failure and gives empty tables, so the run continues instead of
    // dereferencing an error. Without CLIENT_SOURCE_DIR the path is taken from the working
    // directory.
    static const devserver::EnhancementTables tables = [] {
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        auto loaded = devserver::EnhancementTables::Load(std::filesystem::path(source ? source : ".") / "data/sample/master");
        EXPECT_TRUE(loaded) << loaded.Error();
        return loaded ? *loaded : devserver::EnhancementTables();
    }();
    return tables;
}

// Ids, counters and the lock flag are all stored as texts, so a check has to compare with "1" and
// not with 1. The defaults make a piece that is neither combined nor locked.
json AlchemyPiece(int id, int equipmentId, int combined = 0, bool locked = false) {
    return {{"id", std::to_string(id)}, {"equipment_id", std::to_string(equipmentId)}, {"experience", "0"},
            {"combine_cnt", std::to_string(combined)}, {"level", "1"}, {"skill_passive_level", "1"},
            {"stock_room", "0"}, {"locked", locked ? "1" : "0"}};
}

/// Pieces 1 to 11 of rarity R (30001, 30003), piece 2 worn by team 1 and piece 3 by team 2; piece 12
/// combined, 13 locked, 14 an enhancement material, 15 of SR; 1000 glint, one auxiliary item of R.
json AlchemyState() {
    json pieces = json::array();
    // Odd ids get 30001 and even ids 30003, so a list such as 1 to 10 mixes two equipments and
    // still has a single rarity.
    for (int id = 1; id <= 11; ++id) pieces.push_back(AlchemyPiece(id, id % 2 ? 30001 : 30003));
    pieces.push_back(AlchemyPiece(12, 30001, 1));
    pieces.push_back(AlchemyPiece(13, 30001, 0, true));
    pieces.push_back(AlchemyPiece(14, 30009));
    pieces.push_back(AlchemyPiece(15, 30002));
    // Team 1 holds piece 2 in its first slot and piece 1 in its second, and team 2 holds piece 3
    // in its third. The glint has to stay the first item row, because the refusal test overwrites
    // it by index.
    return {{"UserMaster", {{"name", "a"}}},
            {"UserData",
             {{"UserEquipmentList", pieces},
              {"UserPartyList",
               json::array({{{"id", "1"}, {"party_number", "1"}, {"user_equipment_id_1", "2"}, {"user_equipment_id_2", "1"}},
                            {{"id", "5"}, {"party_number", "2"}, {"user_equipment_id_3", "3"}}})},
              {"UserItemList", json::array({{{"id", "1"}, {"item_id", "3"}, {"number", "1000"}},
                                            {{"id", "2"}, {"item_id", "15"}, {"number", "1"}}})}}}};
}

// The ids keep the order of the list, so comparing them also checks that the remaining pieces were
// not reordered.
std::vector<std::string> AlchemyPieceIds(const json& state) {
    std::vector<std::string> ids;
    for (const json& row : state["UserData"]["UserEquipmentList"]) ids.push_back(row["id"]);
    return ids;
}

// A stack that is absent gives "none", which differs from one held at "0". The transform case
// expects "0" for the auxiliary item, so a used-up stack must keep its row.
std::string HeldNumber(const json& items, const char* itemId) {
    for (const json& row : items)
        if (row["item_id"] == itemId) return row["number"];
    return "none";
}

// One accepted call and what it must leave behind. With the ids 2, 1, 4 to 11 and no survivor
// named, piece 2 stays because it comes first, piece 3 stays because it was not in the list, the
// glint falls from 1000 to 500, and the slot of piece 1 becomes null. The name also becomes the
// test's name, so it must be unique in its table and hold no spaces or punctuation.
struct AlchemyCase {
    const char* name;
    const char* path;
    const char* body;
    std::optional<std::int64_t> survivor;
    const char* result;  ///< the id of the resulting piece
    std::vector<std::string> piecesLeft;
    const char* glint;
    const char* auxiliary;
    json teams;  ///< the equipment slots of the two teams afterwards
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in its
// messages in place of the raw bytes of the struct.
void PrintTo(const AlchemyCase& c, std::ostream* out) { *out << c.name; }

class AlchemyRulesCall : public testing::TestWithParam<AlchemyCase> {};

TEST_P(AlchemyRulesCall, CombinesTheResultTakesTheCostAndAnswersThePieceAndTheItems) {
    const AlchemyCase& c = GetParam();
    json state = AlchemyState();
    const auto payload = AlchemyRules::Answer(c.path, c.body, AlchemySampleTables(), c.survivor, state);
    ASSERT_TRUE(payload) << payload.Error();
    EXPECT_EQ((*payload)["UserEquipment"]["id"], c.result);
    EXPECT_EQ((*payload)["UserEquipment"]["combine_cnt"], "1");
    EXPECT_EQ(AlchemyPieceIds(state), c.piecesLeft);
    // Comparing whole rows also covers the fields that the case does not list. Should the
    // resulting piece be gone, this loop would check nothing, but the comparison of ids above
    // would already have failed.
    for (const json& row : state["UserData"]["UserEquipmentList"]) {
        if (row["id"] != c.result) continue;
        EXPECT_EQ(row, (*payload)["UserEquipment"]) << "the answered row is kept";
    }
    // The answer carries the complete item list and not only the stacks that changed.
    EXPECT_EQ((*payload)["UserItemList"], state["UserData"]["UserItemList"]);
    EXPECT_EQ(HeldNumber((*payload)["UserItemList"], "3"), c.glint);
    EXPECT_EQ(HeldNumber((*payload)["UserItemList"], "15"), c.auxiliary);
    const json& teams = state["UserData"]["UserPartyList"];
    // These are the three slots that the starting state fills. Reading a key through a const json
    // requires the key to exist, so a slot that loses its piece must hold null and not drop the
    // key.
    EXPECT_EQ(json::array({teams[0]["user_equipment_id_1"], teams[0]["user_equipment_id_2"], teams[1]["user_equipment_id_3"]}),
              c.teams);
}

// Adds the pieces 12 to 15, which no accepted case uses up. They come last in the state, so the
// caller lists only the lower ids, in ascending order: {"2", "3"} becomes 2, 3, 12, 13, 14, 15.
std::vector<std::string> AlchemyLeft(std::vector<std::string> kept) {
    for (int id = 12; id <= 15; ++id) kept.push_back(std::to_string(id));
    return kept;
}

// The cost of R is 500; the pieces 2 and 3 are worn.
INSTANTIATE_TEST_SUITE_P(
    Table, AlchemyRulesCall,
    testing::Values(
        AlchemyCase{"TenPiecesKeepTheFirstAndTakeTheOthersOutOfTheirTeams", "alchemy/combine",
                    R"({"UserEquipmentIds": [2, 1, 4, 5, 6, 7, 8, 9, 10, 11]})", std::nullopt, "2",
                    AlchemyLeft({"2", "3"}), "500", "1", json::array({"2", nullptr, "3"})},
        AlchemyCase{"TheNamedSurvivorAmongTheTen", "alchemy/combine",
                    R"({"UserEquipmentIds": ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"]})", 3, "3",
                    AlchemyLeft({"3", "11"}), "500", "1", json::array({nullptr, nullptr, "3"})},
        AlchemyCase{"ASurvivorNamedOutsideTheTenLeavesTheFirst", "alchemy/combine",
                    R"({"UserEquipmentIds": [1, 2, 4, 5, 6, 7, 8, 9, 10, 11]})", 3, "1", AlchemyLeft({"1", "3"}), "500", "1",
                    json::array({nullptr, "1", "3"})},
        AlchemyCase{"ATransformSpendsTheAuxiliaryItem", "alchemy/transform", R"({"UserEquipmentId": 2})", 5, "2",
                    AlchemyLeft({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}), "500", "0",
                    json::array({"2", "1", "3"})}),
    [](const testing::TestParamInfo<AlchemyCase>& info) { return std::string(info.param.name); });

// One call that must be refused, with the glint the user holds at the time, so that a case can
// either fall short of the cost or rule it out as the reason.
struct RefusedAlchemy {
    const char* name;
    const char* path;
    const char* body;
    int glint;
};

void PrintTo(const RefusedAlchemy& c, std::ostream* out) { *out << c.name; }

class AlchemyRulesRefusal : public testing::TestWithParam<RefusedAlchemy> {};

TEST_P(AlchemyRulesRefusal, FailsAndLeavesTheStateAsItWas) {
    const RefusedAlchemy& c = GetParam();
    json state = AlchemyState();
    state["UserData"]["UserItemList"][0]["number"] = std::to_string(c.glint);
    // The copy is taken after the glint is set, so any difference found later comes from the call
    // itself.
    const json before = state;
    const auto payload = AlchemyRules::Answer(c.path, c.body, AlchemySampleTables(), std::nullopt, state);
    EXPECT_FALSE(payload);
    EXPECT_EQ(state, before);
}

// Where one piece is the reason for the refusal, the list still holds ten ids, so its length
// cannot be what fails. The glint cases hold 499, one below the cost of 500. The transform of
// piece 15 has 100000 glint, so it fails for want of an SR item and not for the price.
INSTANTIATE_TEST_SUITE_P(
    Table, AlchemyRulesRefusal,
    testing::Values(
        RefusedAlchemy{"NinePieces", "alchemy/combine", R"({"UserEquipmentIds": [1, 2, 3, 4, 5, 6, 7, 8, 9]})", 1000},
        RefusedAlchemy{"APieceNamedTwice", "alchemy/combine", R"({"UserEquipmentIds": [1, 1, 3, 4, 5, 6, 7, 8, 9, 10]})", 1000},
        RefusedAlchemy{"APieceNotOwned", "alchemy/combine", R"({"UserEquipmentIds": [1, 2, 3, 4, 5, 6, 7, 8, 9, 99]})", 1000},
        RefusedAlchemy{"ACombinedPiece", "alchemy/combine", R"({"UserEquipmentIds": [1, 2, 3, 4, 5, 6, 7, 8, 9, 12]})", 1000},
        RefusedAlchemy{"ALockedPiece", "alchemy/combine", R"({"UserEquipmentIds": [1, 2, 3, 4, 5, 6, 7, 8, 9, 13]})", 1000},
        RefusedAlchemy{"AnEnhancementMaterial", "alchemy/combine", R"({"UserEquipmentIds": [14, 2, 3, 4, 5, 6, 7, 8, 9, 10]})",
                       1000},
        RefusedAlchemy{"AnotherRarity", "alchemy/combine", R"({"UserEquipmentIds": [1, 2, 3, 4, 5, 6, 7, 8, 9, 15]})", 1000},
        RefusedAlchemy{"NoIdList", "alchemy/combine", R"({"UserEquipmentIds": 1})", 1000},
        RefusedAlchemy{"NoObject", "alchemy/combine", "[1]", 1000},
        RefusedAlchemy{"TooLittleGlint", "alchemy/combine", R"({"UserEquipmentIds": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]})", 499},
        RefusedAlchemy{"ATransformWithTooLittleGlint", "alchemy/transform", R"({"UserEquipmentId": 1})", 499},
        RefusedAlchemy{"ATransformWithoutTheItemOfItsRarity", "alchemy/transform", R"({"UserEquipmentId": 15})", 100000},
        RefusedAlchemy{"ATransformOfACombinedPiece", "alchemy/transform", R"({"UserEquipmentId": 12})", 1000},
        RefusedAlchemy{"ATransformOfALockedPiece", "alchemy/transform", R"({"UserEquipmentId": 13})", 1000},
        RefusedAlchemy{"ATransformWithoutAnId", "alchemy/transform", R"({"UserEquipmentId": "one"})", 1000},
        RefusedAlchemy{"AnotherPath", "alchemy/other", R"({"UserEquipmentId": 1})", 1000}),
    [](const testing::TestParamInfo<RefusedAlchemy>& info) { return std::string(info.param.name); });

// The first transform takes 500 glint and the single auxiliary item. The second then finds 500
// glint, the full cost, but no item. The copy is taken between the two calls, so the comparison
// accepts what the first one spent and nothing more.
TEST(AlchemyRulesTransform, WithoutAnAuxiliaryItemLeftIsRefused) {
    json state = AlchemyState();
    ASSERT_TRUE(AlchemyRules::Answer("alchemy/transform", R"({"UserEquipmentId": 1})", AlchemySampleTables(), std::nullopt, state));
    const json before = state;
    EXPECT_FALSE(AlchemyRules::Answer("alchemy/transform", R"({"UserEquipmentId": 2})", AlchemySampleTables(), std::nullopt, state));
    EXPECT_EQ(state, before);
    EXPECT_TRUE(AlchemyRules::Serves("alchemy/combine"));
    EXPECT_FALSE(AlchemyRules::Serves("alchemy/other"));
}

}  // namespace
