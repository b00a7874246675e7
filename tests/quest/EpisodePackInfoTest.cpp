// The episode pack reader: route and point names against the episode's quest groups, the scenario
// scripts of each point, the lookups by quest group and of cleared scenes, pack names and the sample packs.

#include "quest/routes/EpisodePackInfo.h"

#include "MasterSetFixture.h"
#include "QuestTreeRows.h"
#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/BundleArchive.h"
#include "quest/routes/ScenarioGroup.h"
#include "support/CaseNames.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using quest_rows::CharaEpisode;
using quest_rows::ClearGroup;
using quest_rows::Episode;
using quest_rows::EpisodeNode;
using quest_rows::EventEpisode;
using quest_rows::FakeClock;
using quest_rows::FakePossessions;
using quest_rows::Group;
using quest_rows::Quest;
using quest_rows::QuestTreeTest;

/// What a point reads as: its route number, the id of its quest group (0: none) and its scenario number
/// (-1: none), with the first script when there is a scenario.
struct ReadPoint {
    int32_t route;
    int32_t group;
    int32_t scenario;
    // Defaults to none so that the sample table can leave it out; ReadWithTheirGroupsAndScripts
    // compares the other three fields and checks the scripts by itself.
    std::optional<std::string> beforeAnabasis = std::nullopt;
    // Compares all four fields, so the point table also pins the text of the script and not just
    // the numbers.
    friend bool operator==(const ReadPoint&, const ReadPoint&) = default;
};

std::ostream& operator<<(std::ostream& out, const ReadPoint& point) {
    return out << "{route " << point.route << ", group " << point.group << ", scenario " << point.scenario << ", "
               << point.beforeAnabasis.value_or("(none)") << "}";
}

// Flattens the routes into one list, keeping the reader's order of routes and of points within a
// route. The tables compare whole vectors, so a change of order fails them as surely as a wrong
// number.
std::vector<ReadPoint> PointsOf(const EpisodePackInfo& reader) {
    std::vector<ReadPoint> points;
    for (const RouteInfo& route : reader.RouteInfoList())
        for (const SymbolInfo& symbol : route.SymbolInfoList) {
            const auto& scenario = symbol.ScenarioGroup;
            // The group and the scenario are independent of each other, so each has its own mark
            // for none: start_sc07 on route 2 reads as {2, 0, 7} and p3_s2 as {2, 22, -1}.
            points.push_back({symbol.Route.RouteNumber, symbol.QuestGroup ? symbol.QuestGroup->master->id() : 0,
                              scenario ? scenario->ScenarioNumber() : -1,
                              scenario ? scenario->BeforeAnabasis() : std::nullopt});
        }
    return points;
}

// Keeps the order of the groups, so comparing the result checks their sorting as well. The groups
// must not be null.
std::vector<int32_t> Numbers(const std::vector<std::shared_ptr<const ScenarioGroup>>& groups) {
    std::vector<int32_t> numbers;
    for (const auto& group : groups) numbers.push_back(group->ScenarioNumber());
    return numbers;
}

/// Episode 1 (section 1, chapter 1, symbol 1): group 11 on route 0, 21 and 22 on route 2, 31 on route 3. Its pack, Download/EpisodeMain/Pack_sc01_ch01_ep01_sym001, is written by each test.
struct EpisodePackInfoTest : QuestTreeTest {
    // The name as the reader asks for it. WritePack cuts the leading "Download/" off to find the
    // file's place.
    static constexpr const char* Pack = "Download/EpisodeMain/Pack_sc01_ch01_ep01_sym001";

    // The rows have to be in place before SaveQuestTree::Build; a test that adds rows later builds
    // the tree again. The cache is reset before it gets the resources over this test's own folder.
    void SetUp() override {
        QuestTreeTest::SetUp();
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(folder.Path()));
        quest_rows::Symbol(1);
        Episode(1, 1, 1);
        // Only the first pair spells out its type, and the list takes the element type from it. It
        // must stay spelled out when rows are added or moved.
        for (const auto& [group, route] : {std::pair{11, 0}, {21, 2}, {22, 2}, {31, 3}}) {
            Group(group, 1, route);
            // Ten times the group id keeps the quest ids apart: 110, 210, 220 and 310.
            Quest(group * 10, group);
        }
        SaveQuestTree::Build();
    }
    // The cache is reached through static calls and would outlast the fixture, so it is emptied
    // here, while the folder still exists.
    void TearDown() override {
        AssetBundleCache::Reset();
        QuestTreeTest::TearDown();
    }

    /// A pack of the routes (name, point names) and of scripts (asset path, text).
    void WritePack(const std::vector<std::pair<std::string, std::vector<std::string>>>& routes,
                   const std::vector<std::pair<std::string, std::string>>& scripts = {},
                   const char* pack = Pack) const {
        // Each pack starts with a child that is no route, so each test that writes one also checks
        // that the reader passes over it.
        nlohmann::json children = nlohmann::json::array({{{"name", "Background"}}});
        for (const auto& [route, points] : routes) {
            // Made as an array outright, so that a route without points still gets an empty list
            // rather than a null.
            nlohmann::json nodes = nlohmann::json::array();
            for (const auto& point : points) nodes.push_back({{"name", point}});
            children.push_back({{"name", route}, {"children", nodes}});
        }
        // The template with the tree of routes comes first and the scripts follow as text files,
        // found by a path such as 04/before_anabasis.bytes, whose folder is the scenario number in
        // two digits.
        std::vector<engine::BundleFile> files{
            {"routes.prefab", "template", "", nlohmann::json{{"name", "routes"}, {"children", children}}.dump()}};
        for (const auto& [path, text] : scripts) files.push_back({path, "text", "", text});
        // Nine characters is the length of "Download/", so
        // Download/EpisodeMain/Pack_sc01_ch01_ep01_sym001 goes to
        // BuildInAndroid/EpisodeMain/Pack_sc01_ch01_ep01_sym001.assetbundle. A pack name without
        // that prefix would lose the start of its own path.
        const auto file = folder.Path() / "BuildInAndroid" / (std::string(pack).substr(9) + ".assetbundle");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary and closes at the end of the statement, so the whole file is
        // on disk before a reader opens it. Binary mode keeps the bytes from being changed on the
        // way.
        std::ofstream(file, std::ios::binary) << engine::BundleArchive::Write(files);
    }

    TempFolder folder;
};

// One row: the text that names the case, a pack of a single route with a single point, and the
// points expected. An empty list means that the reader drops the point or its route.
struct PointCase {
    const char* what;
    const char* route;
    const char* point;
    std::vector<ReadPoint> read;
};

struct EpisodePackInfoPoints : EpisodePackInfoTest, testing::WithParamInterface<PointCase> {};

// Four scripts with different texts lie in each pack, so a row passes only if the scenario number
// picks the right folder. Folder 05 is left out for the row about a missing script.
TEST_P(EpisodePackInfoPoints, ReadAsTheirNamesSay) {
    WritePack({{GetParam().route, {GetParam().point}}},
              {{"04/before_anabasis.bytes", "four"}, {"12/before_anabasis.bytes", "twelve"},
               {"07/before_anabasis.bytes", "seven"}, {"03/before_anabasis.bytes", "three"}});
    EXPECT_EQ(PointsOf(EpisodePackInfo(1)), GetParam().read);
}

// The s number counts from one within the groups of the point's route: on route 2, s1 is group 21
// and s2 is 22, whatever the p number. The oversized numbers would look valid if cut to 32 bits:
// 4294967298 would become route 2, 4294967297 would become s1 and 4294967300 would become sc04. A
// wrong cut therefore shows up as a group or scenario in the result.
INSTANTIATE_TEST_SUITE_P(
    Table, EpisodePackInfoPoints,
    testing::Values(
        PointCase{"p2_s1_sc04 names the first group of route 2 and scenario 4", "route2", "p2_s1_sc04",
                  {{2, 21, 4, "four"}}},
        PointCase{"the second s names the second group", "route2", "p3_s2", {{2, 22, -1, std::nullopt}}},
        PointCase{"end names the route 0 group on any route", "route3", "end", {{3, 11, -1, std::nullopt}}},
        PointCase{"end_sc12 also names scenario 12", "route0", "end_sc12", {{0, 11, 12, "twelve"}}},
        PointCase{"start names neither", "route2", "start", {{2, 0, -1, std::nullopt}}},
        PointCase{"a lone sc07 is a scenario without a group", "route2", "start_sc07", {{2, 0, 7, "seven"}}},
        PointCase{"an s beyond the route's groups names none", "route3", "p1_s2_sc03", {{3, 0, 3, "three"}}},
        PointCase{"the last part of a kind wins", "route2", "p1_s1_s2_sc12_sc04", {{2, 22, 4, "four"}}},
        PointCase{"a route name that is no number is route 0", "routeA", "p1_s1", {{0, 11, -1, std::nullopt}}},
        PointCase{"a route number beyond 32 bits is route 0", "route4294967298", "p1_s1", {{0, 11, -1, std::nullopt}}},
        PointCase{"an s number beyond 32 bits names no group", "route2", "p1_s4294967297", {{2, 0, -1, std::nullopt}}},
        PointCase{"an sc number beyond 32 bits names no scenario", "route2", "p1_s1_sc4294967300",
                  {{2, 21, -1, std::nullopt}}},
        PointCase{"a missing script is none", "route2", "p1_s1_sc05", {{2, 21, 5, std::nullopt}}},
        PointCase{"a name without a point pattern is no point", "route2", "p1_sc04", {}},
        PointCase{"a child not named route is no route", "road2", "p1_s1_sc04", {}}),
    testing_support::NameFromWhat{});

// A bare end can stand for the route 0 group only while there is just one. Here 40 and 41 both
// qualify, so end reads as 0, while p1_s2 still picks 41 by its place.
TEST_F(EpisodePackInfoTest, EndNamesNoGroupInAnEpisodeWithTwoRouteZeroGroups) {
    Episode(2, 1, 2);
    for (const int32_t group : {40, 41}) {
        Group(group, 2, 0);
        Quest(group * 10, group);
    }
    // SetUp has already built the tree from the rows of episode 1, so it is built again to take in
    // episode 2.
    SaveQuestTree::Build();
    WritePack({{"route0", {"end", "p1_s2"}}}, {}, "Download/EpisodeMain/Pack_sc01_ch02_ep01_sym001");
    EXPECT_EQ(PointsOf(EpisodePackInfo(2)),
              (std::vector<ReadPoint>{{0, 0, -1, std::nullopt}, {0, 41, -1, std::nullopt}}));
}

TEST_F(EpisodePackInfoTest, ReadsAllThreeScriptsOfAScenarioFolder) {
    WritePack({{"route2", {"p2_s1_sc04"}}}, {{"04/before_anabasis.bytes", "<name=A>,before,<end=1>"},
                                             {"04/after_anabasis.bytes", "after"},
                                             {"04/after_battle.bytes", "battle"}});
    // The reader is a temporary and is gone after this statement, so the scenario has to keep its
    // scripts without it. Group 21 is found through s1 on route 2.
    const auto scenario = EpisodePackInfo(1).GetScenarioGroupFromQuestGroup(21);
    ASSERT_NE(scenario, nullptr);
    // The tags and commas come back as written: the reader hands out the raw text and does not
    // parse it.
    EXPECT_EQ(scenario->BeforeAnabasis(), "<name=A>,before,<end=1>");
    EXPECT_EQ(scenario->AfterAnabasis(), "after");
    EXPECT_EQ(scenario->AfterBattle(), "battle");
}

// The first point that names the group decides, even if it has no scenario. The two points of
// group 11 show this, since only the second one carries a number.
TEST_F(EpisodePackInfoTest, AGroupFindsTheScenarioOfTheFirstPointNamingIt) {
    WritePack({{"route0", {"start_sc09", "p1_s1", "p2_s1_sc02"}}, {"route2", {"p1_s1_sc04", "p2_s2_sc05"}}});
    const EpisodePackInfo reader(1);
    // p1_s1 comes first and names no scenario, so the answer is null and p2_s1_sc02 further on is
    // not used.
    EXPECT_EQ(reader.GetScenarioGroupFromQuestGroup(11), nullptr);
    ASSERT_NE(reader.GetScenarioGroupFromQuestGroup(21), nullptr);
    EXPECT_EQ(reader.GetScenarioGroupFromQuestGroup(21)->ScenarioNumber(), 4);
    EXPECT_EQ(reader.GetScenarioGroupFromQuestGroup(22)->ScenarioNumber(), 5);
    EXPECT_EQ(reader.GetScenarioGroupFromQuestGroup(31), nullptr);
    // 9 is the scenario number of start_sc09 and no group id, so a lookup that mixed up the two
    // would be caught here.
    EXPECT_EQ(reader.GetScenarioGroupFromQuestGroup(9), nullptr);
}

// Scenarios 3 (group 21), 1 (group 22) and 3 again (group 11) qualify, which leaves 1 and 3 after
// sorting and dropping the repeat. 7 falls out because start has no group, and 2 because route 0
// has no second group.
TEST_F(EpisodePackInfoTest, ClearedScenesComeByNumberEachOnceWithoutGrouplessPoints) {
    WritePack({{"route2", {"start_sc07", "p1_s1_sc03", "p2_s2_sc01"}}, {"route0", {"p1_s1_sc03", "p2_s2_sc02"}},
               {"route3", {"p1_s1_sc08"}}});
    // Group 31 stays uncleared, which keeps scenario 8 out of the result.
    for (const int32_t group : {11, 21, 22}) ClearGroup(group);
    const EpisodePackInfo reader(1);
    const auto cleared = reader.GetClearedScenarioGroups();
    // The routes keep the order of the pack, not of their numbers, so index 0 in the check below
    // is route 2 and its second point is p1_s1_sc03.
    EXPECT_EQ(Numbers(cleared), (std::vector<int32_t>{1, 3}));
    // Of the two points with sc03 the first in route order is kept.
    EXPECT_EQ(cleared[1], reader.RouteInfoList()[0].SymbolInfoList[1].ScenarioGroup);
}

// The inner block ends the reader's life before the list of borrowers is looked at; the loan must
// end with the reader, without a call by its owner.
TEST_F(EpisodePackInfoTest, TheReaderReturnsThePackItLent) {
    WritePack({{"route2", {"p2_s1_sc04"}}});
    { const EpisodePackInfo reader(1); }
    EXPECT_TRUE(AssetBundleCache::BorrowerList().empty());
}

TEST_F(EpisodePackInfoTest, AMissingPackOrTemplateOrEpisodeReadsAsNoRoutes) {
    // No test pack has been written yet, so episode 1 is in the tree but its file is not there.
    EXPECT_TRUE(EpisodePackInfo(1).RouteInfoList().empty());
    EXPECT_TRUE(EpisodePackInfo(99).RouteInfoList().empty());
    // 99 has no row at all, so the reader has neither routes nor an episode and must still be
    // usable.
    EXPECT_EQ(EpisodePackInfo(99).Episode(), nullptr);
    const auto file = folder.Path() / "BuildInAndroid/EpisodeMain/Pack_sc01_ch01_ep01_sym001.assetbundle";
    std::filesystem::create_directories(file.parent_path());
    // This pack opens, but it has no routes template inside.
    std::ofstream(file, std::ios::binary) << engine::BundleArchive::Write({{"other.txt", "text", "", "x"}});
    EXPECT_TRUE(EpisodePackInfo(1).RouteInfoList().empty());
}

struct PackNameCase {
    const char* what;
    int32_t episode;
    const char* name;
};

// Needs the quest tree alone: the names come from the rows, and no pack is written or read.
struct EpisodePackNames : QuestTreeTest, testing::WithParamInterface<PackNameCase> {
    void SetUp() override {
        QuestTreeTest::SetUp();
        quest_rows::Symbol(1);
        quest_rows::Symbol(42);
        Episode(1, 10, 2, 1);
        // Episodes 2, 3 and 4 share section, chapter and symbol, so the number in the name has to
        // come from their order: episode 4 is the third and gives ep03.
        Episode(2, 1, 2, 42);
        Episode(3, 1, 2, 42);
        Episode(4, 1, 2, 42);
        CharaEpisode(100001, 123, 1);
        EventEpisode(200001, 100000, 1);
        SaveQuestTree::Build();
    }
};

TEST_P(EpisodePackNames, FollowThePrefixAndPaddedNumbers) {
    EXPECT_EQ(EpisodeNode(GetParam().episode)->ToPackFileName(), GetParam().name);
}

// The numbers are padded with zeros to a width that depends on the part: two digits for section,
// chapter and episode, three for the symbol, five for the character. So 42 becomes sym042 and 123
// becomes c00123.
INSTANTIATE_TEST_SUITE_P(Table, EpisodePackNames,
                         testing::Values(PackNameCase{"section 10 gives sc10", 1, "Pack_sc10_ch02_ep01_sym001"},
                                         PackNameCase{"character 123 gives c00123", 100001, "Pack_c00123_ch01_ep01_sym001"},
                                         PackNameCase{"event period 100000 gives ev100000", 200001,
                                                      "Pack_ev100000_ch01_ep01_sym001"},
                                         PackNameCase{"the third episode gives _ep03 and symbol 42 _sym042", 4,
                                                      "Pack_sc01_ch02_ep03_sym042"}),
                         testing_support::NameFromWhat{});

// The rows give route, group and scenario only; the test derives from the scenario number which
// scripts must exist.
struct SamplePackCase {
    const char* what;
    int32_t episode;
    std::vector<ReadPoint> read;
};

/// The sample master set's tree and the sample packs as the build packs them.
struct EpisodePackInfoSamples : MasterSetFixture, testing::WithParamInterface<SamplePackCase> {
    void SetUp() override {
        MasterSetFixture::SetUp();
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        // Skipping leaves SetUp here and the test body does not run, but TearDown still does, so
        // it has to cope with a setup that stopped at this point.
        if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        // The clock and the possessions are members lent by address, and TearDown takes them out
        // again before they are destroyed.
        SetQuestProgressClock(&clock);
        SetQuestProgressPossessions(&possessions);
        AssetBundleCache::Reset();
        // The variable names the bundle folder itself, while the resources take the folder above
        // it, just as the tests with their own packs pass the folder that contains BuildInAndroid.
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        InstallSampleSet();
        // The sample set is installed first, then read, and only then is the tree built from it. A
        // failed read ends SetUp, and the test body is not run.
        const auto loaded = MasterData::ReadMasterData();
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        SaveQuestTree::Build();
    }
    void TearDown() override {
        AssetBundleCache::Reset();
        SetQuestProgressPossessions(nullptr);
        SetQuestProgressClock(nullptr);
        MasterSetFixture::TearDown();
    }
    FakeClock clock;
    FakePossessions possessions;
};

TEST_P(EpisodePackInfoSamples, ReadWithTheirGroupsAndScripts) {
    const EpisodePackInfo reader(GetParam().episode);
    const auto points = PointsOf(reader);
    // Stops at a different count, because the loop below indexes the expected rows without a check
    // of its own.
    ASSERT_EQ(points.size(), GetParam().read.size());
    std::size_t i = 0;
    // Walks in the same order as PointsOf, so i stands for the same point in both lists.
    for (const RouteInfo& route : reader.RouteInfoList())
        for (const SymbolInfo& symbol : route.SymbolInfoList) {
            const ReadPoint& want = GetParam().read[i];
            EXPECT_EQ(std::tuple(points[i].route, points[i].group, points[i].scenario),
                      std::tuple(want.route, want.group, want.scenario))
                << "point " << i;
            // Counted before the jump for points without a scenario, so that these are counted
            // too. The messages further down therefore use i - 1.
            ++i;
            if (!symbol.ScenarioGroup) continue;
            // Folder 01 lacks the script after the walk but in episode 1, whose first battle has all
            // three; 03 lacks the one after the battle; 02 has all three.
            const ScenarioGroup& scenario = *symbol.ScenarioGroup;
            EXPECT_TRUE(scenario.BeforeAnabasis()) << "point " << i - 1;
            // For example, scenario 1 in episode 4 must lack this script, while the same number in
            // episode 1 must have it.
            EXPECT_EQ(scenario.AfterAnabasis().has_value(), scenario.ScenarioNumber() != 1 || GetParam().episode == 1)
                << "point " << i - 1;
            EXPECT_EQ(scenario.AfterBattle().has_value(), scenario.ScenarioNumber() != 3) << "point " << i - 1;
        }
}

// The same -1 that PointsOf writes for a point without a scenario.
constexpr int None = -1;

// The route is the one the point lies on, not the one its group belongs to: the only group of
// episode 1 is on route 0, yet its point reads as route 1. The first row of each episode is a
// point with neither group nor scenario.
INSTANTIATE_TEST_SUITE_P(
    Table, EpisodePackInfoSamples,
    testing::Values(
        SamplePackCase{"episode 1 has only its route 0 group", 1, {{1, 0, None}, {1, 1, 1}}},
        SamplePackCase{"episode 2 has a group on route 1", 2, {{1, 0, None}, {1, 3, 3}, {1, 2, 1}}},
        SamplePackCase{"episode 3", 3, {{1, 0, None}, {1, 5, 2}, {1, 4, 3}}},
        SamplePackCase{"episode 4", 4, {{1, 0, None}, {1, 6, 1}}},
        SamplePackCase{"character episode 100001", 100001, {{1, 0, None}, {1, 100001, 1}}},
        SamplePackCase{"event episode 200001", 200001, {{1, 0, None}, {1, 200001, 1}}}),
    testing_support::NameFromWhat{});

// Runs once on the parameterised fixture, outside its table, so GetParam must not be called here.
TEST_F(EpisodePackInfoSamples, EpisodeTwosEndHasTheTutorialsPoint) {
    const EpisodePackInfo reader(2);
    ASSERT_EQ(reader.RouteInfoList().size(), 1u);
    EXPECT_EQ(reader.RouteInfoList()[0].RouteNumber, 1);
    // Group 2 has scenario 1, as in the row {1, 2, 1} of the table, so the script after the walk
    // is missing and the one after the battle is there.
    const auto scenario = reader.GetScenarioGroupFromQuestGroup(2);
    ASSERT_NE(scenario, nullptr);
    EXPECT_EQ(scenario->AfterAnabasis(), std::nullopt);
    EXPECT_NE(scenario->AfterBattle(), std::nullopt);
}

}  // namespace
