#include "devserver/core/RosterRules.h"

#include "devserver/core/Fixtures.h"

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
    return json::parse(R"({"UserMaster": {"name": "a"}, "UserData": {"UserEquipmentList": [
        {"id": "1", "equipment_id": "30001", "level": "1", "locked": "0"},
        {"id": "2", "equipment_id": "30003", "level": "4", "locked": "1"},
        {"id": "3", "equipment_id": "30009", "level": "1", "locked": "0"}]}})");
}

std::vector<std::string> LockedFlags(const json& state) {
    std::vector<std::string> flags;
    for (const json& row : state["UserData"]["UserEquipmentList"]) flags.push_back(row["locked"]);
    return flags;
}

struct RosterCallCase {
    const char* name;
    const char* path;
    const char* body;
    std::vector<std::string> answeredIds;
    std::vector<std::string> flagsAfter;
};

void PrintTo(const RosterCallCase& c, std::ostream* out) { *out << c.name; }

class RosterRulesCall : public testing::TestWithParam<RosterCallCase> {};

TEST_P(RosterRulesCall, SetsTheFlagOnTheNamedRowsAndAnswersThemInTheOrderNamed) {
    const RosterCallCase& c = GetParam();
    json state = RosterState();
    const auto payload = RosterRules::Answer(c.path, c.body, state);
    ASSERT_TRUE(payload) << payload.Error();
    std::vector<std::string> ids;
    for (const json& row : (*payload)["UserEquipmentList"]) ids.push_back(row["id"]);
    EXPECT_EQ(ids, c.answeredIds);
    EXPECT_EQ(LockedFlags(state), c.flagsAfter);
    for (const json& row : (*payload)["UserEquipmentList"])
        EXPECT_EQ(row["locked"], std::string(c.path) == "equipment/lock" ? "1" : "0") << "the rows as they are now";
}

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

struct RosterRefusalCase {
    const char* name;
    const char* path;
    const char* body;
};

void PrintTo(const RosterRefusalCase& c, std::ostream* out) { *out << c.name; }

class RosterRulesRefusal : public testing::TestWithParam<RosterRefusalCase> {};

TEST_P(RosterRulesRefusal, FailsAndChangesNothing) {
    json state = RosterState();
    const json before = state;
    EXPECT_FALSE(RosterRules::Answer(GetParam().path, GetParam().body, state));
    EXPECT_EQ(state, before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RosterRulesRefusal,
    testing::Values(RosterRefusalCase{"AnIdTheUserLacks", "equipment/lock", R"({"UserEquipmentIds": [9]})"},
                    RosterRefusalCase{"OneOwnedOneNot", "equipment/lock", R"({"UserEquipmentIds": [1, 9]})"},
                    RosterRefusalCase{"UnlockOfAnIdTheUserLacks", "equipment/unlock", R"({"UserEquipmentIds": [4]})"},
                    RosterRefusalCase{"NoList", "equipment/lock", "{}"},
                    RosterRefusalCase{"AnEmptyList", "equipment/unlock", R"({"UserEquipmentIds": []})"},
                    RosterRefusalCase{"NotANumber", "equipment/lock", R"({"UserEquipmentIds": ["x"]})"},
                    RosterRefusalCase{"NotJson", "equipment/lock", "locked please"},
                    RosterRefusalCase{"AnotherPath", "equipment/sell", R"({"UserEquipmentIds": [1]})"}),
    [](const testing::TestParamInfo<RosterRefusalCase>& info) { return std::string(info.param.name); });

TEST(RosterRules, ServesTheLockAndTheUnlockOnly) {
    EXPECT_TRUE(RosterRules::Serves("equipment/lock"));
    EXPECT_TRUE(RosterRules::Serves("equipment/unlock"));
    EXPECT_FALSE(RosterRules::Serves("equipment/sell"));
    EXPECT_FALSE(RosterRules::Serves("quest/start"));
}

TEST(RosterRules, TheStarterHoldsADozenPiecesOfTheSampleOneLockedTheHiddenOrbsAmongThemNoneWorn) {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
    auto fixtures = devserver::Fixtures::Load(std::filesystem::path(source) / "data/devserver");
    ASSERT_TRUE(fixtures) << fixtures.Error();
    const json data = json::parse(fixtures->StarterState())["UserData"];
    const json& pieces = data["UserEquipmentList"];
    ASSERT_EQ(pieces.size(), 12u);
    std::set<std::string> ids, kinds;
    int locked = 0;
    for (const json& piece : pieces) {
        ids.insert(piece["id"].get<std::string>());
        kinds.insert(piece["equipment_id"].get<std::string>());
        locked += piece["locked"] == "1";
    }
    EXPECT_EQ(ids.size(), 12u) << "each id once";
    EXPECT_EQ(locked, 1);
    EXPECT_TRUE(kinds.contains("30009") && kinds.contains("30010")) << "the two hidden orbs";
    for (const json& row : data["UserPartyList"])
        for (const char* slot : {"user_equipment_id_1", "user_equipment_id_2", "user_equipment_id_3"})
            EXPECT_TRUE(row[slot].is_null()) << "nothing worn: " << row.dump();
}

}  // namespace
