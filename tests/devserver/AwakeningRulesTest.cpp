/*
 * Checks that AwakeningRules::Answer trades an item and glint for one more awakening of a
 * character or an element stone. Each test starts from a freshly parsed user state, which the call
 * changes in place, and reads costs and passives from sample master tables that are loaded once.
 * Accepted calls are checked in the payload and again in the state, and refused calls must leave
 * the state equal to its earlier copy. Further tests ask the rules directly which items a base
 * accepts, using small tables filled by hand, and check the loaded tables themselves.
 */
#include "devserver/core/AwakeningRules.h"

#include "devserver/core/EnhancementTables.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

using devserver::AwakeningRules;
using nlohmann::json;

const devserver::EnhancementTables& SampleAwakeningTables() {
    // Loaded at the first call and shared by later ones. If loading fails, the failure is recorded
    // and empty tables are returned, so the tests that depend on the data fail by their own checks
    // and do not crash.
    static const devserver::EnhancementTables tables = [] {
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        auto loaded = devserver::EnhancementTables::Load(std::filesystem::path(source ? source : ".") / "data/sample/master");
        EXPECT_TRUE(loaded) << loaded.Error();
        return loaded ? *loaded : devserver::EnhancementTables();
    }();
    return tables;
}

/// Character 1 (10001, R, its own item 7) never awakened and 2 at its last awakening; stones of the
/// sample master: 1 (20001, R) at grade 3, 2 (20003, SR) at grade 1, 3 (20009, its own item 13) at
/// grade 2; two of item 7, three of 11, one each of 12 and 13, 10000 glint.
json AwakeningState() {
    // The order of the item rows matters, because tests change them by index: row 1 is the glint
    // and row 2 is item 11. Numbers are texts throughout, as in the expected values.
    return json::parse(R"({"UserMaster": {"name": "a"}, "UserData": {
        "UserCharacterList": [{"id": "1", "chara_id": "10001", "level": "20", "awakening_cnt": "1"},
                              {"id": "2", "chara_id": "10002", "level": "20", "awakening_cnt": "4"}],
        "UserElementStoneList": [
            {"id": "1", "element_stone_id": "20001", "awakening_cnt": "3", "skill_active_level": "1",
             "skill_passive_id_1": "2101", "skill_passive_id_2": "2102", "skill_passive_id_3": "2103"},
            {"id": "2", "element_stone_id": "20003", "awakening_cnt": "1", "skill_active_level": "2",
             "skill_passive_id_1": "2103", "skill_passive_id_2": "0", "skill_passive_id_3": "0"},
            {"id": "3", "element_stone_id": "20009", "awakening_cnt": "2", "skill_active_level": "1",
             "skill_passive_id_1": "2109", "skill_passive_id_2": "2110", "skill_passive_id_3": "0"}],
        "UserItemList": [{"id": "1", "item_id": "7", "number": "2"}, {"id": "2", "item_id": "3", "number": "10000"},
                         {"id": "3", "item_id": "11", "number": "3"}, {"id": "4", "item_id": "12", "number": "1"},
                         {"id": "5", "item_id": "13", "number": "1"}]}})");
}

// Maps each item id to the number held, which makes the comparison independent of row order.
// Comparing two whole maps also catches a stack that was added or removed.
std::map<std::string, std::string> HeldCounts(const json& state) {
    std::map<std::string, std::string> counts;
    for (const json& row : state["UserData"]["UserItemList"]) counts[row["item_id"]] = row["number"];
    return counts;
}

// One accepted awakening. The item and glint fields hold what is left afterwards, not what is
// spent. For the SR stone paid with item 11, two of three are taken, leaving "1", and 10000 glint
// less 3000 leaves "7000". With item 12, of its own rarity, one is enough and "0" is left.
struct AwakeningCase {
    const char* name;
    const char* path;
    const char* body;
    const char* answerKey;
    json baseRow;  ///< the fields of the base's new row that the case checks
    const char* item;
    const char* itemLeft;
    const char* glint;
};

// Lets GoogleTest name the case in its messages instead of dumping the struct's bytes.
void PrintTo(const AwakeningCase& c, std::ostream* out) { *out << c.name; }

class AwakeningRulesCall : public testing::TestWithParam<AwakeningCase> {};

TEST_P(AwakeningRulesCall, TakesTheItemAndTheCostAndAnswersTheirRowsAndTheAwakenedBase) {
    const AwakeningCase& c = GetParam();
    json state = AwakeningState();
    // The counts are taken before the call because the call rewrites the state.
    const auto before = HeldCounts(state);
    const auto payload = AwakeningRules::Answer(c.path, c.body, SampleAwakeningTables(), state);
    ASSERT_TRUE(payload) << payload.Error();
    const json& rows = (*payload)["UserItemList"];
    // The answer holds just the two stacks that changed, first the item paid and then the glint.
    // The size is asserted before the rows are indexed.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["item_id"], c.item);
    EXPECT_EQ(rows[0]["number"], c.itemLeft);
    EXPECT_EQ(rows[1]["item_id"], "3");
    EXPECT_EQ(rows[1]["number"], c.glint);
    // The expectation is the old counts with two entries replaced, so a change to any other stack
    // fails the comparison.
    auto expected = before;
    expected[c.item] = c.itemLeft;
    expected["3"] = c.glint;
    EXPECT_EQ(HeldCounts(state), expected) << "the other stacks kept";
    const json& base = (*payload)[c.answerKey];
    // Only the fields named by the case are compared here. They must exist in the answered row,
    // because a const json cannot be read at an absent key.
    for (const auto& [key, value] : c.baseRow.items()) EXPECT_EQ(base[key], value) << key;
    const char* list = std::string(c.answerKey) == "UserCharacter" ? "UserCharacterList" : "UserElementStoneList";
    bool kept = false;
    // The flag turns true if any row of the list equals the answered row in full, so fields
    // outside the case, such as the active skill level, must agree between state and answer.
    for (const json& row : state["UserData"][list]) kept |= row == base;
    EXPECT_TRUE(kept) << "the base in the state is the row answered";
}

// Costs: R 1000, SR 3000. The stones' passives at their new grades: 20001 at 4 takes its fourth in
// the first place (2104, 2102, 2103); 20003 at 2 its first two (2103, 2104); 20009 at 3 its first
// three (2109, 2110, 2101).
INSTANTIATE_TEST_SUITE_P(
    Table, AwakeningRulesCall,
    testing::Values(
        AwakeningCase{"ACharacterForItsOwnItem", "awakening/character", R"({"BaseId": 1, "ItemId": 7})", "UserCharacter",
                      {{"id", "1"}, {"awakening_cnt", "2"}, {"level", "20"}}, "7", "1", "9000"},
        AwakeningCase{"ACharacterNamedByTexts", "awakening/character", R"({"BaseId": "1", "ItemId": "7"})", "UserCharacter",
                      {{"awakening_cnt", "2"}}, "7", "1", "9000"},
        AwakeningCase{"AnRStoneToItsLastGrade", "awakening/elementStone", R"({"BaseId": 1, "ItemId": 11})", "UserElementStone",
                      {{"awakening_cnt", "4"}, {"skill_passive_id_1", "2104"}, {"skill_passive_id_2", "2102"},
                       {"skill_passive_id_3", "2103"}, {"skill_active_level", "1"}},
                      "11", "2", "9000"},
        AwakeningCase{"AnSRStoneForTheLowerItemAtItsCount", "awakening/elementStone", R"({"BaseId": 2, "ItemId": 11})",
                      "UserElementStone",
                      {{"awakening_cnt", "2"}, {"skill_passive_id_1", "2103"}, {"skill_passive_id_2", "2104"},
                       {"skill_passive_id_3", "0"}},
                      "11", "1", "7000"},
        AwakeningCase{"AnSRStoneForItsOwnRaritysItem", "awakening/elementStone", R"({"BaseId": 2, "ItemId": 12})",
                      "UserElementStone", {{"awakening_cnt", "2"}}, "12", "0", "7000"},
        AwakeningCase{"AStoneForItsOwnItem", "awakening/elementStone", R"({"BaseId": 3, "ItemId": 13})", "UserElementStone",
                      {{"awakening_cnt", "3"}, {"skill_passive_id_3", "2101"}}, "13", "0", "7000"}),
    [](const testing::TestParamInfo<AwakeningCase>& info) { return std::string(info.param.name); });

// One awakening that must be refused. The glint varies by case so that the price can be made the
// only obstacle.
struct RefusedAwakening {
    const char* name;
    const char* path;
    const char* body;
    const char* glint;
};

void PrintTo(const RefusedAwakening& c, std::ostream* out) { *out << c.name; }

class AwakeningRulesRefusal : public testing::TestWithParam<RefusedAwakening> {};

TEST_P(AwakeningRulesRefusal, FailsAndLeavesTheStateUntouched) {
    json state = AwakeningState();
    state["UserData"]["UserItemList"][1]["number"] = GetParam().glint;
    // Copied after the glint has been replaced, so the later comparison sees only what the call
    // did.
    const json before = state;
    const auto payload = AwakeningRules::Answer(GetParam().path, GetParam().body, SampleAwakeningTables(), state);
    EXPECT_FALSE(payload);
    EXPECT_EQ(state, before);
}

// Character 2 already has an awakening count of 4 and cannot rise further. Stone 3 has an item of
// its own, so item 11 is refused although three are held. 999 glint is one short of the R cost of
// 1000. The body "{" does not parse, which must end in a refusal and not in an exception.
INSTANTIATE_TEST_SUITE_P(
    Table, AwakeningRulesRefusal,
    testing::Values(
        RefusedAwakening{"ACharacterTheUserLacks", "awakening/character", R"({"BaseId": 9, "ItemId": 7})", "10000"},
        RefusedAwakening{"AStoneTheUserLacks", "awakening/elementStone", R"({"BaseId": 9, "ItemId": 11})", "10000"},
        RefusedAwakening{"ACharacterAtItsLastAwakening", "awakening/character", R"({"BaseId": 2, "ItemId": 7})", "10000"},
        RefusedAwakening{"AnItemThatIsNoneOfTheAlternatives", "awakening/character", R"({"BaseId": 1, "ItemId": 8})", "10000"},
        RefusedAwakening{"ACommonItemForAStoneWithItsOwn", "awakening/elementStone", R"({"BaseId": 3, "ItemId": 11})", "10000"},
        RefusedAwakening{"AnItemHeldBelowItsCount", "awakening/elementStone", R"({"BaseId": 1, "ItemId": 12})", "10000"},
        RefusedAwakening{"OneGlintShort", "awakening/character", R"({"BaseId": 1, "ItemId": 7})", "999"},
        RefusedAwakening{"NoItemId", "awakening/character", R"({"BaseId": 1})", "10000"},
        RefusedAwakening{"NoBaseId", "awakening/elementStone", R"({"ItemId": 11})", "10000"},
        RefusedAwakening{"NoJson", "awakening/character", "{", "10000"}),
    [](const testing::TestParamInfo<RefusedAwakening>& info) { return std::string(info.param.name); });

// Stone 2 is SR and needs two of item 11. Lowering that stack to one leaves the glint at 10000,
// well above the cost of 3000, so the count is the only reason for the refusal.
TEST(AwakeningRules, AnItemHeldShortIsRefusedThoughItIsAnAlternative) {
    json state = AwakeningState();
    state["UserData"]["UserItemList"][2]["number"] = "1";
    const json before = state;
    EXPECT_FALSE(AwakeningRules::Answer("awakening/elementStone", R"({"BaseId": 2, "ItemId": 11})", SampleAwakeningTables(), state));
    EXPECT_EQ(state, before);
}

// The counterpart of the case with 999 glint: the comparison with the cost includes equality. 1000
// less 1000 leaves "0", and the emptied glint row is still part of the answer.
TEST(AwakeningRules, GlintExactlyTheCostIsEnough) {
    json state = AwakeningState();
    state["UserData"]["UserItemList"][1]["number"] = "1000";
    const auto payload = AwakeningRules::Answer("awakening/character", R"({"BaseId": 1, "ItemId": 7})", SampleAwakeningTables(), state);
    ASSERT_TRUE(payload) << payload.Error();
    EXPECT_EQ((*payload)["UserItemList"][1]["number"], "0");
}

TEST(AwakeningRules, ServesTheTwoAwakeningsOnly) {
    EXPECT_TRUE(AwakeningRules::Serves("awakening/character"));
    EXPECT_TRUE(AwakeningRules::Serves("awakening/elementStone"));
    EXPECT_FALSE(AwakeningRules::Serves("enhancement/character"));
}

// The same request succeeds with the sample tables. Default tables do not know character 10001,
// and that must lead to a refusal, not to a free awakening.
TEST(AwakeningRules, WithoutTablesEveryAwakeningIsRefused) {
    json state = AwakeningState();
    EXPECT_FALSE(AwakeningRules::Answer("awakening/character", R"({"BaseId": 1, "ItemId": 7})", devserver::EnhancementTables(), state));
}

// The common items by rarity over tables of the test's own: for characters from SR up, for stones from
// R up, the base's own rarity at number 0 and each lower one at the next.
TEST(AwakeningRules, TheCommonItemsOfARarityRequireMoreOfTheLowerOnes) {
    devserver::EnhancementTables tables;
    // The suffix counts how far an item lies below the base's rarity, and the constant is how many
    // are needed: 1 at distance 0, 2 at distance 1, up to 4 at distance 3.
    for (int n = 0; n < 4; ++n) tables.SetConstant("AWAKENING_ITEM_REQUIRE_NUMBER_" + std::to_string(n), n + 1);
    // The ids equal the rarities here, so asking for id 3 below means asking for rarity 3. The
    // trailing 0 says that the base has no item of its own.
    for (int rarity = 1; rarity <= 4; ++rarity) {
        tables.SetCharacter(rarity, {rarity, 1, 40, 0});
        tables.SetStone(rarity, {rarity, 5, {}, 0});
    }
    // Both have rarity 4 and name an item of their own in the last field. That item replaces the
    // common ones entirely and is needed once, so character 5 accepts only item 10 where character
    // 4 also accepts 8 and 9.
    tables.SetCharacter(5, {4, 1, 40, 10});
    tables.SetStone(5, {4, 5, {}, 14});
    using Items = std::map<std::int32_t, std::int32_t>;
    EXPECT_EQ(AwakeningRules::Alternatives("awakening/character", 1, tables), Items{});
    EXPECT_EQ(AwakeningRules::Alternatives("awakening/character", 2, tables), (Items{{8, 1}}));
    EXPECT_EQ(AwakeningRules::Alternatives("awakening/character", 3, tables), (Items{{8, 2}, {9, 1}}));
    // Item 10 belongs to rarity 4 itself and costs 1, item 9 lies one rarity lower and costs 2,
    // and item 8 lies two lower and costs 3.
    EXPECT_EQ(AwakeningRules::Alternatives("awakening/character", 4, tables), (Items{{8, 3}, {9, 2}, {10, 1}}));
    EXPECT_EQ(AwakeningRules::Alternatives("awakening/character", 5, tables), (Items{{10, 1}}));
    EXPECT_EQ(AwakeningRules::Alternatives("awakening/elementStone", 1, tables), (Items{{11, 1}}));
    EXPECT_EQ(AwakeningRules::Alternatives("awakening/elementStone", 3, tables), (Items{{11, 3}, {12, 2}, {13, 1}}));
    EXPECT_EQ(AwakeningRules::Alternatives("awakening/elementStone", 5, tables), (Items{{14, 1}}));
    // An id the tables do not hold gives an empty list, the same answer as for a base that has no
    // alternatives.
    EXPECT_EQ(AwakeningRules::Alternatives("awakening/elementStone", 9, tables), Items{});
}

// Each lookup is asserted before it is dereferenced, so absent rows fail the test cleanly. Stone
// 20001 has 0 as its own item, which is why the cases above can pay for it with the common item
// 11. The cost at rarity 2 is the 3000 that the SR cases spend.
TEST(AwakeningTables, ReadTheOwnItemsAndPassivesOfTheSampleMaster) {
    const auto& tables = SampleAwakeningTables();
    ASSERT_TRUE(tables.Character(10001));
    EXPECT_EQ(tables.Character(10001)->awakeningItem, 7);
    ASSERT_TRUE(tables.Stone(20009));
    EXPECT_EQ(tables.Stone(20009)->awakeningItem, 13);
    ASSERT_TRUE(tables.Stone(20001));
    EXPECT_EQ(tables.Stone(20001)->awakeningItem, 0);
    EXPECT_EQ(tables.Stone(20001)->passives, (std::array<std::int32_t, 4>{2101, 2102, 2103, 2104}));
    EXPECT_EQ(tables.ConstantOfRarity("AWAKENING_COST_", 2), 3000);
}

}  // namespace
