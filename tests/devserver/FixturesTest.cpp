/*
 * Loads fixture folders from disk and checks what Fixtures makes of them. The tests on the
 * repository's folder check its data as much as the loader, so an edit to the starter, party,
 * player or quest data can fail them without a change of code. The refusal and empty-folder tests
 * use a temporary folder and do not depend on that data. The starter, party and player states come
 * back as JSON text, which each test parses itself.
 */
#include "devserver/core/Fixtures.h"

#include "devserver/core/CsvTable.h"

#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using devserver::Fixtures;

// getenv gives null when the variable is not set, and a null pointer must not reach the path's
// constructor, hence the fallback to the working directory.
std::filesystem::path RepositoryFixtures() {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "data/devserver";
}

TEST(Fixtures, LoadsTheRepositorysFixtureFolder) {
    auto fixtures = Fixtures::Load(RepositoryFixtures());
    ASSERT_TRUE(fixtures) << fixtures.Error();
    EXPECT_FALSE(fixtures->TermVersion().empty());
    EXPECT_TRUE(fixtures->Page("other/term"));
    for (const char* path : {"quest/resume", "application/resume", "push_notification/setToken",
                             "push_notification/setConfig", "user/loginBonus", "user/login"})
        EXPECT_TRUE(fixtures->Payload(path)) << path;
    const auto starter = nlohmann::json::parse(fixtures->StarterState());
    EXPECT_TRUE(starter["UserMaster"].is_object());
    EXPECT_TRUE(starter["UserData"].is_object());
    // The party state is optional, so it has to be asserted before it is dereferenced.
    ASSERT_TRUE(fixtures->PartyState());
    const auto party = nlohmann::json::parse(*fixtures->PartyState());
    EXPECT_EQ(party["UserCharacterList"].size(), 3u);
    ASSERT_EQ(party["UserPartyList"].size(), 24u);
    // Places 0 to 2 hold the ids "1" to "3". Place 3 is open and must be a JSON null, not an empty
    // text.
    for (std::size_t place = 0; place < 4; ++place)
        EXPECT_EQ(party["UserPartyList"][place]["user_character_id"],
                  place < 3 ? nlohmann::json(std::to_string(place + 1)) : nlohmann::json())
            << "the three characters lead the first team";
    ASSERT_TRUE(fixtures->MasterTable("rank"));
    // Only a lower bound is checked, so tables with higher ids can be added without touching this
    // test.
    EXPECT_GE(fixtures->HighestMasterTableId(), fixtures->MasterTable("rank")->id);
}

TEST(Fixtures, TheRepositorysEventQuestsGainWhatTheirMasterRowsGive) {
    auto fixtures = Fixtures::Load(RepositoryFixtures());
    ASSERT_TRUE(fixtures) << fixtures.Error();
    // The parent of data/devserver is data, so this reads data/sample/master/quest_event.csv.
    auto rows = devserver::ReadCsvTable(RepositoryFixtures().parent_path() / "sample/master/quest_event.csv");
    ASSERT_TRUE(rows) << rows.Error();
    // Without rows the loop below would check nothing and the test would pass.
    ASSERT_FALSE(rows->empty());
    for (const devserver::CsvRow& row : *rows) {
        // A missing column or a cell that does not start with a number throws, which GoogleTest
        // reports as a failure of this test.
        const auto terms = fixtures->Quest(std::stoll(row.at("id")));
        ASSERT_TRUE(terms) << "quest " << row.at("id");
        EXPECT_EQ(terms->ap, std::stoi(row.at("ap"))) << "quest " << row.at("id");
        EXPECT_EQ(terms->playerExp, std::stoi(row.at("player_exp"))) << "quest " << row.at("id");
        // The plain exp column is the characters' gain; the player's gain has a column of its own.
        EXPECT_EQ(terms->characterExp, std::stoi(row.at("exp"))) << "quest " << row.at("id");
        EXPECT_EQ(terms->glint, std::stoi(row.at("glint"))) << "quest " << row.at("id");
    }
}

TEST(Fixtures, TheStarterHoldsItsGemsAsBalancesAndNoGemStack) {
    auto fixtures = Fixtures::Load(RepositoryFixtures());
    ASSERT_TRUE(fixtures) << fixtures.Error();
    const auto starter = nlohmann::json::parse(fixtures->StarterState());
    // The ids are text. Compared with the numbers 1 and 2 they would differ in every row, and the
    // check could not fail.
    for (const auto& row : starter["UserData"]["UserItemList"])
        EXPECT_TRUE(row["item_id"] != "1" && row["item_id"] != "2") << "a gem stack: " << row.dump();
    EXPECT_EQ(starter["UserVirtualMoneySummary"]["free_amount"], "300");
}

// leadingTeams may list fewer than six teams, and the places after it are expected to be open.
// Each team that is listed needs four entries, because the test indexes them by place.
struct TeamListCase {
    const char* name;
    const char* player;  // empty: the starter; "party": the party fixture
    std::vector<std::vector<const char*>> leadingTeams;  // the first teams' characters (nullptr: an open place)
};

void PrintTo(const TeamListCase& c, std::ostream* out) { *out << c.name; }

class FixtureTeamList : public testing::TestWithParam<TeamListCase> {};

TEST_P(FixtureTeamList, HoldsSixTeamsOfFourRowsInTeamOrderWithTheirOwnCharacters) {
    const TeamListCase& c = GetParam();
    auto fixtures = Fixtures::Load(RepositoryFixtures());
    ASSERT_TRUE(fixtures) << fixtures.Error();
    const std::string player = c.player;
    nlohmann::json state;
    // The starter keeps its lists under UserData, while the party and player states have them at
    // the top level.
    if (player.empty()) state = nlohmann::json::parse(fixtures->StarterState())["UserData"];
    else if (player == "party") state = nlohmann::json::parse(*fixtures->PartyState());
    else state = nlohmann::json::parse(*fixtures->PlayerState(player));
    const nlohmann::json& rows = state["UserPartyList"];
    ASSERT_EQ(rows.size(), 24u);
    std::set<std::string> ids, characters;
    for (const auto& character : state["UserCharacterList"]) characters.insert(character["id"].get<std::string>());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows 0 to 3 are team 1 and rows 20 to 23 are team 6.
        EXPECT_EQ(rows[i]["party_number"], std::to_string(i / 4 + 1)) << "row " << i;
        ids.insert(rows[i]["id"].get<std::string>());
        const nlohmann::json& member = rows[i]["user_character_id"];
        const std::size_t team = i / 4;
        // Row 6, for example, is team index 1 and place 2, which is open in the starter's second
        // team.
        const char* expected = team < c.leadingTeams.size() ? c.leadingTeams[team][i % 4] : nullptr;
        if (!expected) {
            EXPECT_TRUE(member.is_null()) << "row " << i;
            continue;
        }
        EXPECT_EQ(member, expected) << "row " << i;
        EXPECT_TRUE(characters.contains(expected)) << "row " << i << " holds an own character";
    }
    // The set drops repeats, so 24 entries mean that no two rows share an id.
    EXPECT_EQ(ids.size(), 24u) << "each row id once";
}

// A character may stand in several teams, as the starter's 3 does in its first two. An open place
// may also lie between members, as in the starter's first team, so the places must not be closed
// up.
INSTANTIATE_TEST_SUITE_P(
    Table, FixtureTeamList,
    testing::Values(
        TeamListCase{"StarterKeepsFree1sOpenThirdPlace", "", {{"2", "3", nullptr, "4"}, {"1", "3", nullptr, nullptr}}},
        TeamListCase{"PartyFixture", "party", {{"1", "2", "3", nullptr}}},
        TeamListCase{"Fighter", "fighter", {{"1", "2", "3", "4"}}},
        TeamListCase{"Weak", "weak", {{"1", nullptr, nullptr, nullptr}}},
        TeamListCase{"Tutorial", "tutorial", {{"1", "2", "3", "4"}}},
        TeamListCase{"TutorialParty", "tutorial_party", {{"1", "2", "3", "4"}, {"4", "3", nullptr, nullptr}}}),
    [](const testing::TestParamInfo<TeamListCase>& info) { return std::string(info.param.name); });

// file is relative to the temporary folder, and the error must contain its last part.
struct BrokenFixture {
    const char* name;
    const char* file;
    const char* text;
};

void PrintTo(const BrokenFixture& param, std::ostream* out) { *out << param.name; }

class FixturesRefusal : public testing::TestWithParam<BrokenFixture> {};

TEST_P(FixturesRefusal, FailsTheWholeLoadNamingTheFile) {
    platform_tests::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "api/user");
    std::filesystem::create_directories(folder.Path() / "players");
    // This is the only file in the folder. Since missing files are no error, a refusal must come
    // from its text.
    folder.Write(GetParam().file, GetParam().text);
    const auto fixtures = Fixtures::Load(folder.Path());
    ASSERT_FALSE(fixtures);
    // Only the file name is looked for, such as data.json, so the way the folders are written in
    // the message does not matter.
    EXPECT_NE(fixtures.Error().find(std::filesystem::path(GetParam().file).filename().string()), std::string::npos)
        << fixtures.Error();
}

// One bad entry refuses the whole load: "a" is a fine ban word, but the 2 beside it is not text.
// Likewise "100" in quotes is no integer, even though it could be converted.
INSTANTIATE_TEST_SUITE_P(
    Files, FixturesRefusal,
    testing::Values(BrokenFixture{"PayloadNotAnObject", "api/user/data.json", "[1, 2]"},
                    BrokenFixture{"PayloadNotJson", "api/user/data.json", "{"},
                    BrokenFixture{"StarterWithoutUserData", "starter.json", R"({"UserMaster":{}})"},
                    BrokenFixture{"PartyWithoutTeams", "party.json", R"({"UserCharacterList":[]})"},
                    BrokenFixture{"TableWithoutId", "server.json", R"({"masterTables":[{"name":"rank"}]})"},
                    BrokenFixture{"PlayerWithoutTeams", "players/weak.json", R"({"UserCharacterList":[]})"},
                    BrokenFixture{"QuestGainNotAnInteger", "server.json", R"({"quests":[{"id":1,"exp":"100"}]})"},
                    BrokenFixture{"QuestRewardWithoutId", "server.json", R"({"quests":[{"id":1,"rewards":[{"type":1}]}]})"},
                    BrokenFixture{"TermVersionNotText", "server.json", R"({"termVersion":1})"},
                    BrokenFixture{"BanWordNotText", "server.json", R"({"banWords":["a", 2]})"}),
    [](const testing::TestParamInfo<BrokenFixture>& info) { return std::string(info.param.name); });

// Each file may be missing, but the folder itself must exist. The term version then reads as empty
// text, while payloads, tables and the party state read as absent.
TEST(Fixtures, AnEmptyFolderServesNothing) {
    platform_tests::TemporaryFolder folder;
    auto fixtures = Fixtures::Load(folder.Path());
    ASSERT_TRUE(fixtures) << fixtures.Error();
    EXPECT_FALSE(fixtures->Payload("quest/resume"));
    EXPECT_EQ(fixtures->TermVersion(), "");
    EXPECT_FALSE(fixtures->MasterTable("rank"));
    EXPECT_FALSE(fixtures->PartyState());
    EXPECT_FALSE(Fixtures::Load(folder.Path() / "missing"));
}

}  // namespace
