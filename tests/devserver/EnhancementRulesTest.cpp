/*
 * Feeds enhancement requests to EnhancementRules::Answer, together with a JSON user state and the
 * tables of the sample master, and checks both the answer and what became of the state. Answer
 * changes the state in place, so each test starts from a new EnhancementState. One table of cases
 * covers requests that go through, another those that are refused and must leave the state as it
 * was. The expected numbers rest on the rows of the sample master, so a change to that data can
 * fail tests here.
 */
#include "devserver/core/EnhancementRules.h"

#include "devserver/core/EnhancementTables.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using devserver::EnhancementRules;
using devserver::EnhancementScript;
using nlohmann::json;

// Loaded on the first call and shared by the later ones. A failed load is reported once, in the
// test that called first; after that the tables are empty and enhancements are refused, so look
// for that first failure when many tests fail together.
const devserver::EnhancementTables& SampleEnhancementTables() {
    static const devserver::EnhancementTables tables = [] {
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        // The fallback to the current folder keeps a null pointer out of the path when the
        // variable is not set.
        auto loaded = devserver::EnhancementTables::Load(std::filesystem::path(source ? source : ".") / "data/sample/master");
        EXPECT_TRUE(loaded) << loaded.Error();
        return loaded ? *loaded : devserver::EnhancementTables();
    }();
    return tables;
}

/// A character, two stones and pieces of the sample master; piece 5 worn, piece 6 locked, 10000 glint.
json EnhancementState() {
    // Parsed anew on each call, so a test may change its copy freely. Numbers are stored as
    // strings, as the rules are expected to write them back. Pieces 7, 8 and 9 are the same
    // equipment and differ in combine_cnt, which halves the chance that piece 9 gives. Character
    // 3, stone 2 and piece 10 are there to be refused as bases that are already at their maximum.
    return json::parse(R"({"UserMaster": {"name": "a"}, "UserData": {
        "UserCharacterList": [{"id": "1", "chara_id": "10001", "experience": "0", "level": "1"},
                              {"id": "3", "chara_id": "10001", "experience": "0", "level": "40"}],
        "UserElementStoneList": [{"id": "1", "element_stone_id": "20001", "skill_active_level": "1"},
                                 {"id": "2", "element_stone_id": "20001", "skill_active_level": "5"}],
        "UserEquipmentList": [
            {"id": "1", "equipment_id": "30001", "experience": "0", "level": "2", "combine_cnt": "0", "skill_passive_level": "1", "locked": "0"},
            {"id": "2", "equipment_id": "30005", "experience": "0", "level": "1", "combine_cnt": "0", "skill_passive_level": "1", "locked": "0"},
            {"id": "3", "equipment_id": "30003", "experience": "0", "level": "1", "combine_cnt": "0", "skill_passive_level": "1", "locked": "0"},
            {"id": "4", "equipment_id": "30008", "experience": "0", "level": "1", "combine_cnt": "0", "skill_passive_level": "1", "locked": "0"},
            {"id": "5", "equipment_id": "30003", "experience": "0", "level": "1", "combine_cnt": "0", "skill_passive_level": "1", "locked": "0"},
            {"id": "6", "equipment_id": "30003", "experience": "0", "level": "1", "combine_cnt": "0", "skill_passive_level": "1", "locked": "1"},
            {"id": "7", "equipment_id": "30010", "experience": "0", "level": "1", "combine_cnt": "0", "skill_passive_level": "0", "locked": "0"},
            {"id": "8", "equipment_id": "30010", "experience": "0", "level": "1", "combine_cnt": "0", "skill_passive_level": "0", "locked": "0"},
            {"id": "9", "equipment_id": "30010", "experience": "0", "level": "1", "combine_cnt": "1", "skill_passive_level": "0", "locked": "0"},
            {"id": "10", "equipment_id": "30001", "experience": "0", "level": "40", "combine_cnt": "0", "skill_passive_level": "5", "locked": "0"}],
        "UserPartyList": [{"id": "1", "user_character_id": "1", "user_equipment_id_1": "5"}],
        "UserItemList": [{"id": "2", "item_id": "3", "number": "10000"}]}})");
}

// Keeps the order of the list, so comparing the result also shows that the remaining pieces were
// not reordered. The keys must exist, since a const lookup does not create them.
std::vector<std::string> PieceIds(const json& state) {
    std::vector<std::string> ids;
    for (const json& row : state["UserData"]["UserEquipmentList"]) ids.push_back(row["id"]);
    return ids;
}

// One request that goes through and what it must leave behind. The glint is the amount left after
// the cost, not the cost itself, and piecesLeft names the pieces that stay. The first flag of the
// script forces the skill to rise, the second forces a great success; an empty script leaves both
// off.
struct EnhancementCase {
    const char* name;
    const char* path;
    const char* body;
    EnhancementScript script;
    const char* answerKey;
    json baseRow;  ///< the fields of the base's new row that the case checks
    std::string glint;
    bool greatSuccess;
    bool success;
    std::vector<std::string> piecesLeft;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const EnhancementCase& c, std::ostream* out) { *out << c.name; }

class EnhancementRulesCall : public testing::TestWithParam<EnhancementCase> {};

TEST_P(EnhancementRulesCall, TakesTheCostAndTheMaterialsAndAnswersTheGlintTheBaseAndTheOutcome) {
    const EnhancementCase& c = GetParam();
    json state = EnhancementState();
    // The state is passed by reference and holds the new glint, base and pieces afterwards. The
    // checks below therefore look at the answer and at the state separately.
    const auto payload = EnhancementRules::Answer(c.path, c.body, SampleEnhancementTables(), c.script, state);
    ASSERT_TRUE(payload) << payload.Error();
    EXPECT_EQ((*payload)["UserItem"]["item_id"], "3");
    EXPECT_EQ((*payload)["UserItem"]["number"], c.glint);
    EXPECT_EQ(state["UserData"]["UserItemList"][0]["number"], c.glint);
    const json& base = (*payload)[c.answerKey];
    // Compares just the fields that the case names; the others in the row are free to differ. The
    // key is printed to tell which field failed.
    for (const auto& [key, value] : c.baseRow.items()) EXPECT_EQ(base[key], value) << key;
    EXPECT_EQ((*payload)["Extra"]["IsGreatSuccess"], c.greatSuccess);
    EXPECT_EQ((*payload)["Extra"]["IsSuccess"], c.success);
    EXPECT_EQ(PieceIds(state), c.piecesLeft);
    // The base in the state is the row answered.
    const char* list = std::string(c.answerKey) == "UserCharacter"      ? "UserCharacterList"
                       : std::string(c.answerKey) == "UserElementStone" ? "UserElementStoneList"
                                                                        : "UserEquipmentList";
    bool kept = false;
    // Whole rows are compared, so a field that was changed in the answer but not stored, or the
    // other way round, fails the test.
    for (const json& row : state["UserData"][list]) kept |= row == base;
    EXPECT_TRUE(kept);
}

// In the order of the state's list, because the comparison with PieceIds is sensitive to order.
const std::vector<std::string> AllPieces = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// Works on its own copy, so AllPieces stays whole for the next case, and erasing keeps the order
// of the rest. For example, without 1 and 3 the list starts 2, 4, 5.
std::vector<std::string> Without(std::vector<std::string> ids, const std::vector<std::string>& gone) {
    std::erase_if(ids, [&gone](const std::string& id) { return std::find(gone.begin(), gone.end(), id) != gone.end(); });
    return ids;
}

// The character 10001 (attack type 2) gains 100 × 1 × 150 % of piece 3 and 100 × 2 of piece 1: 350
// experience on the curve of base 100, from level 1 to 27 with 21 left. A stone's chance per orb is
// 50.0 at skill level 1 and rate 100, 25.0 for a combined one; the piece 30005 (UR, rate 400) gets
// 6.2 from piece 4 and 1200 experience, level 1 to 41 with 34 left on the curve of base 125.
INSTANTIATE_TEST_SUITE_P(
    Table, EnhancementRulesCall,
    testing::Values(
        EnhancementCase{"ACharacterClimbsItsCurve", "enhancement/character", R"({"BaseId": 1, "UserEquipmentIds": [3, 1]})", {},
                        "UserCharacter", {{"id", "1"}, {"level", "27"}, {"experience", "21"}}, "9800", false, true,
                        Without(AllPieces, {"1", "3"})},
        EnhancementCase{"ACharacterScriptedAGreatSuccess", "enhancement/character", R"({"BaseId": "1", "UserEquipmentIds": ["3"]})",
                        {false, true}, "UserCharacter", {{"level", "19"}, {"experience", "9"}}, "9900", true, true,
                        Without(AllPieces, {"3"})},
        EnhancementCase{"AStoneAtAHundredRisesOneSkillLevel", "enhancement/elementStone", R"({"BaseId": 1, "UserEquipmentIds": [7, 8]})",
                        {}, "UserElementStone", {{"skill_active_level", "2"}}, "9200", false, true, Without(AllPieces, {"7", "8"})},
        EnhancementCase{"AStoneBelowAHundredFails", "enhancement/elementStone", R"({"BaseId": 1, "UserEquipmentIds": [7, 9]})", {},
                        "UserElementStone", {{"skill_active_level", "1"}}, "9200", false, false, Without(AllPieces, {"7", "9"})},
        EnhancementCase{"AStoneScriptedToRise", "enhancement/elementStone", R"({"BaseId": 1, "UserEquipmentIds": [9]})", {true, true},
                        "UserElementStone", {{"skill_active_level", "2"}}, "9600", false, true, Without(AllPieces, {"9"})},
        EnhancementCase{"EquipmentGainsExperienceWithoutARise", "enhancement/equipment", R"({"BaseId": 2, "UserEquipmentIds": [4]})", {},
                        "UserEquipment", {{"level", "41"}, {"experience", "34"}, {"skill_passive_level", "1"}}, "9200", false, true,
                        Without(AllPieces, {"4"})},
        EnhancementCase{"EquipmentScriptedToRiseAndAGreatSuccess", "enhancement/equipment", R"({"BaseId": 2, "UserEquipmentIds": [4]})",
                        {true, true}, "UserEquipment", {{"level", "41"}, {"skill_passive_level", "2"}}, "9200", true, true,
                        Without(AllPieces, {"4"})}),
    [](const testing::TestParamInfo<EnhancementCase>& info) { return std::string(info.param.name); });

// The glint is written into the state before the request, so that a case can be refused for its
// price alone.
struct RefusedEnhancement {
    const char* name;
    const char* path;
    const char* body;
    const char* glint;
};

void PrintTo(const RefusedEnhancement& c, std::ostream* out) { *out << c.name; }

class EnhancementRulesRefusal : public testing::TestWithParam<RefusedEnhancement> {};

// Both outcomes are scripted to succeed, so a refusal cannot come from a missed chance. The
// comparison with the earlier copy catches a rule that takes glint or pieces first and finds the
// problem later.
TEST_P(EnhancementRulesRefusal, FailsAndLeavesTheStateUntouched) {
    json state = EnhancementState();
    state["UserData"]["UserItemList"][0]["number"] = GetParam().glint;
    const json before = state;
    const auto payload = EnhancementRules::Answer(GetParam().path, GetParam().body, SampleEnhancementTables(), {true, true}, state);
    EXPECT_FALSE(payload);
    EXPECT_EQ(state, before);
}

// Apart from OneGlintShort the cases hold 10000 glint, so the price is not what stops them. Two
// pieces for character 1 cost 200, which 199 misses by one. Lists such as [3, 99] and [3, 2] begin
// with a usable piece: one bad id must refuse the whole request, not just be skipped. Characters
// have the ids 1 and 3, so 2 is a base the user lacks; piece 5 is worn in the party's first slot.
INSTANTIATE_TEST_SUITE_P(
    Table, EnhancementRulesRefusal,
    testing::Values(
        RefusedEnhancement{"ABaseTheUserLacks", "enhancement/character", R"({"BaseId": 2, "UserEquipmentIds": [3]})", "10000"},
        RefusedEnhancement{"AStoneTheUserLacks", "enhancement/elementStone", R"({"BaseId": 9, "UserEquipmentIds": [3]})", "10000"},
        RefusedEnhancement{"AMaterialTheUserLacks", "enhancement/character", R"({"BaseId": 1, "UserEquipmentIds": [3, 99]})", "10000"},
        RefusedEnhancement{"TheBaseAsMaterial", "enhancement/equipment", R"({"BaseId": 2, "UserEquipmentIds": [3, 2]})", "10000"},
        RefusedEnhancement{"AWornMaterial", "enhancement/equipment", R"({"BaseId": 2, "UserEquipmentIds": [5]})", "10000"},
        RefusedEnhancement{"ALockedMaterial", "enhancement/elementStone", R"({"BaseId": 1, "UserEquipmentIds": [6]})", "10000"},
        RefusedEnhancement{"OneGlintShort", "enhancement/character", R"({"BaseId": 1, "UserEquipmentIds": [3, 1]})", "199"},
        RefusedEnhancement{"NoMaterials", "enhancement/character", R"({"BaseId": 1, "UserEquipmentIds": []})", "10000"},
        RefusedEnhancement{"AMaterialNamedTwice", "enhancement/character", R"({"BaseId": 1, "UserEquipmentIds": [3, 3]})", "10000"},
        RefusedEnhancement{"NoBaseId", "enhancement/character", R"({"UserEquipmentIds": [3]})", "10000"},
        RefusedEnhancement{"NoJson", "enhancement/equipment", "{", "10000"},
        RefusedEnhancement{"MoreThanTwentyMaterials", "enhancement/character",
                           R"({"BaseId": 1, "UserEquipmentIds": [1, 2, 3, 4, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24]})",
                           "10000"},
        RefusedEnhancement{"ACharacterAtItsMaximumLevel", "enhancement/character", R"({"BaseId": 3, "UserEquipmentIds": [3]})", "10000"},
        RefusedEnhancement{"AStoneWhoseSkillIsAtItsMaximum", "enhancement/elementStone", R"({"BaseId": 2, "UserEquipmentIds": [7, 8]})",
                           "10000"},
        RefusedEnhancement{"AnEquipmentAtBothMaximums", "enhancement/equipment", R"({"BaseId": 10, "UserEquipmentIds": [3]})", "10000"}),
    [](const testing::TestParamInfo<RefusedEnhancement>& info) { return std::string(info.param.name); });

// The paths are given without a leading slash or an api prefix. An unrelated path must be turned
// down, even one that also ends in character.
TEST(EnhancementRules, ServesTheThreeEnhancementsOnly) {
    EXPECT_TRUE(EnhancementRules::Serves("enhancement/character"));
    EXPECT_TRUE(EnhancementRules::Serves("enhancement/elementStone"));
    EXPECT_TRUE(EnhancementRules::Serves("enhancement/equipment"));
    EXPECT_FALSE(EnhancementRules::Serves("awakening/character"));
}

// The other side of the OneGlintShort case: the same two pieces cost 200, so a balance of 200 is
// enough and ends at "0", while 199 is refused.
TEST(EnhancementRules, GlintExactlyTheCostIsEnough) {
    json state = EnhancementState();
    state["UserData"]["UserItemList"][0]["number"] = "200";
    const auto payload = EnhancementRules::Answer("enhancement/character", R"({"BaseId": 1, "UserEquipmentIds": [3, 1]})",
                                                  SampleEnhancementTables(), {}, state);
    ASSERT_TRUE(payload) << payload.Error();
    EXPECT_EQ((*payload)["UserItem"]["number"], "0");
}

// The request would go through with the sample tables, so the empty ones alone cause the refusal.
// It is an error for the caller, not an enhancement at zero cost or with zero experience.
TEST(EnhancementRules, WithoutTablesEveryEnhancementIsRefused) {
    json state = EnhancementState();
    EXPECT_FALSE(EnhancementRules::Answer("enhancement/character", R"({"BaseId": 1, "UserEquipmentIds": [3]})",
                                          devserver::EnhancementTables(), {}, state));
}

// Pins the sample rows that the cases above build on. Equipment 30008 is piece 4 of the state, the
// material of both equipment cases, and 10001 is the character that is enhanced. The cost of 400
// equals what the stone cases pay for each piece: two of them take 10000 down to 9200.
TEST(EnhancementTables, ReadTheRowsAndConstantsOfTheSampleMaster) {
    const auto& tables = SampleEnhancementTables();
    const auto piece = tables.Equipment(30008);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->rarity, 4);
    EXPECT_EQ(piece->experience, 800);
    EXPECT_EQ(piece->skillProb, 25);
    EXPECT_EQ(piece->skillMaxLevel, 10);
    ASSERT_TRUE(tables.Character(10001));
    EXPECT_EQ(tables.Character(10001)->attackType, 2);
    ASSERT_TRUE(tables.Stone(20003));
    EXPECT_EQ(tables.Stone(20003)->skillMaxLevel, 7);
    EXPECT_EQ(tables.ConstantOfRarity("ENHANCEMENT_COST_", 3), 400);
    EXPECT_EQ(tables.Constant("SKILL_LEVEL_RATE_ALCHEMY"), 50);
    // An unknown id gives an empty result rather than a row of zeros, so callers have to test it
    // before reading fields.
    EXPECT_FALSE(tables.Equipment(1));
}

TEST(EnhancementTables, FailForAFolderWithoutTheTables) {
    const auto tables = devserver::EnhancementTables::Load("/nonexistent/master");
    ASSERT_FALSE(tables);
    // The message must name the file that could not be read, so that a wrong folder can be told
    // from the error alone.
    EXPECT_NE(tables.Error().find("equipment.csv"), std::string::npos) << tables.Error();
}

}  // namespace
