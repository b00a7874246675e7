#include "devserver/core/Fixtures.h"

#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

namespace {

using devserver::Fixtures;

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
    ASSERT_TRUE(fixtures->PartyState());
    const auto party = nlohmann::json::parse(*fixtures->PartyState());
    EXPECT_EQ(party["UserCharacterList"].size(), 3u);
    EXPECT_EQ(party["UserPartyList"].size(), 3u);
    ASSERT_TRUE(fixtures->MasterTable("rank"));
    EXPECT_GE(fixtures->HighestMasterTableId(), fixtures->MasterTable("rank")->id);
}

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
    folder.Write(GetParam().file, GetParam().text);
    const auto fixtures = Fixtures::Load(folder.Path());
    ASSERT_FALSE(fixtures);
    EXPECT_NE(fixtures.Error().find(std::filesystem::path(GetParam().file).filename().string()), std::string::npos)
        << fixtures.Error();
}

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
                    BrokenFixture{"TermVersionNotText", "server.json", R"({"termVersion":1})"}),
    [](const testing::TestParamInfo<BrokenFixture>& info) { return std::string(info.param.name); });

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
