/*
 * Checks the route map that EpisodeQuest::Create opens under a symbol of the world map: how its
 * bundle is named and read, which route nodes get an EpisodeRoute, how the view is zoomed, and how
 * it opens, closes and chooses the character's next symbol. A typical test writes master rows and
 * a small JSON pack, builds SaveQuestTree, calls Create and then steps the runtime, since routes
 * and tweens advance by frames. The open map is shared through EpisodeQuest::Instance(), and
 * master rows and TemporaryData are shared too, so a test must set them before the code that reads
 * them runs.
 */
#include "quest/routes/EpisodeQuest.h"

#include "EpisodeQuestFixture.h"
#include "QuestTreeRows.h"
#include "content/AssetBundleCache.h"
#include "content/MasterQuestEpisode.h"
#include "engine/BuiltinResources.h"
#include "engine/BundleArchive.h"
#include "engine/Button.h"
#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "quest/QuestComponents.h"
#include "quest/map/Symbol.h"
#include "quest/routes/EpisodeRoute.h"
#include "quest/routes/MiniChara.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using quest_testing::EpisodeQuestNode;
using quest_testing::EpisodeQuestPoint;
using quest_testing::EpisodeQuestTest;

struct EpisodeQuestPathCase {
    const char* name;
    const char* bundle;
};

class EpisodeQuestPath : public testing::TestWithParam<EpisodeQuestPathCase> {};

// The leading letters of the name pick the folder and the whole name follows Pack_, so
// sc01_ch02_ep01_sym001 ends up in EpisodeMain. The kind has to be matched at the start of the
// name: the event and main names also contain a c further on, in ch01 and ch02.
TEST_P(EpisodeQuestPath, NamesTheBundleOfThePackKind) {
    EXPECT_EQ(EpisodeQuest::PackBundlePath(GetParam().name), GetParam().bundle);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EpisodeQuestPath,
    testing::Values(EpisodeQuestPathCase{"c10023_ch01_ep01_sym012", "Download/EpisodeCharacter/Pack_c10023_ch01_ep01_sym012"},
                    EpisodeQuestPathCase{"sc01_ch02_ep01_sym001", "Download/EpisodeMain/Pack_sc01_ch02_ep01_sym001"},
                    EpisodeQuestPathCase{"ev00001_ch01_ep01_sym004", "Download/EpisodeEvent/Pack_ev00001_ch01_ep01_sym004"},
                    EpisodeQuestPathCase{"", "Download/Episode/Pack_"}));

// An empty number means that the name holds no usable one, which stays distinct from a real 0.
struct EpisodeQuestNumberCase {
    const char* name;
    std::optional<int32_t> number;
};

class EpisodeQuestNumber : public testing::TestWithParam<EpisodeQuestNumberCase> {};

// The name is split at underscores and the first part with the prefix and a number counts:
// Order_x_bgm4_bgm5 gives 4, not 5, and leading zeros are dropped, so bgm012 gives 12. A bare
// prefix, a letter after it, or 99999999999, which exceeds the int32_t maximum of 2147483647,
// gives no value instead of an exception.
TEST_P(EpisodeQuestNumber, IsReadFromTheFirstPartWithoutThrowing) {
    EXPECT_EQ(EpisodeQuest::NumberPart(GetParam().name, "bgm"), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Table, EpisodeQuestNumber,
                         testing::Values(EpisodeQuestNumberCase{"Order_bgm012", 12}, EpisodeQuestNumberCase{"Order_x_bgm4_bgm5", 4},
                                         EpisodeQuestNumberCase{"Order", std::nullopt},
                                         EpisodeQuestNumberCase{"Order_bgm", std::nullopt},
                                         EpisodeQuestNumberCase{"Order_bgmX", std::nullopt},
                                         EpisodeQuestNumberCase{"p1_s1_bgm99999999999", std::nullopt}));

// The name alone is enough here: its last part, sym012, selects the world symbol that becomes the
// parent, and no quest tree is built first. The pack has no Bg node, so the map is not in the
// framed layout and IsInMap() is false.
TEST_F(EpisodeQuestTest, APackNameOpensItsBundleUnderItsWorldSymbol) {
    WritePack("Download/EpisodeCharacter/Pack_c10023_ch01_ep01_sym012", json::array({EpisodeQuestNode("route1")}));
    EpisodeQuest* view = EpisodeQuest::Create("c10023_ch01_ep01_sym012");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(EpisodeQuest::Instance(), view);
    EXPECT_EQ(view->GetObject().Parent(), symbols->Find("sym012"));
    EXPECT_EQ(view->GetObject().Name(), "routes");
    EXPECT_EQ(view->FileName, "c10023_ch01_ep01_sym012");
    EXPECT_FALSE(view->IsInMap());
}

// The defaults describe a valid episode 12 on symbol 12, so a row states just the one thing that
// makes Create fail. children is a function, so the JSON is built while the test runs and not
// during static initialisation.
struct EpisodeQuestErrorCase {
    const char* what;
    std::function<json()> children;
    int32_t symbol = 12;
    bool extraEnd = false;
};

// The fixture is already a testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class EpisodeQuestError : public EpisodeQuestTest, public testing::WithParamInterface<EpisodeQuestErrorCase> {};

TEST_P(EpisodeQuestError, OpensNoRouteMapAndLeavesTheWorldMap) {
    if (GetParam().extraEnd) quest_rows::Group(124, 12, 0);
    // Replaces the last episode row, so this relies on episode 12 being the last one that the
    // fixture added. It must happen before Master(12) is read below.
    if (GetParam().symbol != 12) MasterData::questEpisode().back() = std::make_shared<MasterQuestEpisode>(12, 1, 1, GetParam().symbol, 0, "", 0);
    // The pack is written for the same symbol number as the master row. For 42 the bundle
    // therefore exists, and the absent world symbol is what stops Create.
    const std::string pack = fmt::format("Download/EpisodeMain/Pack_sc01_ch01_ep01_sym{:03}", GetParam().symbol);
    WritePack(pack, GetParam().children());
    SaveQuestTree::Build();
    EXPECT_EQ(EpisodeQuest::Create(Master(12)), nullptr);
    EXPECT_EQ(EpisodeQuest::Instance(), nullptr);
    // The symbols are searched after a frame has passed, so a half-built map need not vanish
    // inside Create itself, but it must not stay behind as a routes child.
    test.Step();
    for (engine::Object* symbol : symbols->Children()) EXPECT_EQ(symbol->Find("routes"), nullptr) << symbol->Name();
}

INSTANTIATE_TEST_SUITE_P(
    Table, EpisodeQuestError,
    testing::Values(EpisodeQuestErrorCase{"RouteNameNoNumber", [] { return json::array({EpisodeQuestNode("routeA")}); }},
                    EpisodeQuestErrorCase{"TwoEndGroups", [] { return json::array({EpisodeQuestNode("route1")}); }, 12, true},
                    EpisodeQuestErrorCase{"MissingWorldSymbol", [] { return json::array({EpisodeQuestNode("route1")}); }, 42},
                    EpisodeQuestErrorCase{"FramedWithoutStartIcon",
                                          [] {
                                              return json::array({EpisodeQuestNode("Bg"),
                                                                  EpisodeQuestNode("route1", {}, json::array({EpisodeQuestNode("start")}))});
                                          }}),
    [](const testing::TestParamInfo<EpisodeQuestErrorCase>& info) { return std::string(info.param.what); });

// The row points to symbol 12, as the valid episode does, so the world symbol is not the cause of
// the refusal: the id 999999999 matches no kind of episode.
TEST_F(EpisodeQuestTest, AnEpisodeOfNoKnownKindOpensNoRouteMap) {
    SaveQuestTree::Build();
    const MasterQuestEpisode unknown(999999999, 0, 1, 12, 0, "", 0);
    EXPECT_EQ(EpisodeQuest::Create(unknown), nullptr);
    EXPECT_EQ(EpisodeQuest::Instance(), nullptr);
}

// The Order node carries settings in its name: the part bgm012 is read as 12 into bgmNo. The lock
// is set along with it, even though no music change takes place in this test.
TEST_F(EpisodeQuestTest, AnOrderPartSetsTheMusicNumberAndLocksTheAreaMusic) {
    WriteEpisode12("Order_bgm012");
    EpisodeQuest* view = Open12();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->bgmNo, 12);
    EXPECT_TRUE(view->IsLockBGM) << "set whether or not the music changed (no quest map here)";
}

// Create replaces an open map instead of refusing. It destroys the old view, empties the four
// shared nodes under the contents root, where earlier routes may have left objects, and then
// registers the new view as the instance.
TEST_F(EpisodeQuestTest, ASecondCreateClearsTheMapNodesAndPendingRewardsMeanNoBackButton) {
    WriteEpisode12();
    EpisodeQuest* first = Open12();
    ASSERT_NE(first, nullptr);
    // The raw pointer dangles after the second Create, while the Ref turns false once its object
    // is destroyed. No frame is stepped in between, so a deferred destroy would fail the check
    // below.
    const engine::Ref<EpisodeQuest> firstRef = first;
    for (const char* name : {"Popup", "Route", "Effect", "Next"}) test.Create("left", contentsRoot->Find(name));
    // One entry is enough to count as pending, even a null one: the test depends on the list not
    // being empty and not on what the reward holds.
    TemporaryData::BattleData().AfterProcess().m_Params.EpisodeRewards = {nullptr};
    EpisodeQuest* second = EpisodeQuest::Create(Master(12));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(firstRef) << "the first map goes at once";
    for (const char* name : {"Popup", "Route", "Effect", "Next"}) EXPECT_EQ(contentsRoot->Find(name)->ChildCount(), 0u) << name;
    EXPECT_FALSE(second->IsEnableBackButton);
    EXPECT_EQ(EpisodeQuest::Instance(), second);
}

// Group 0 stands for not having entered a group yet. An id without a point, such as 777, falls
// back to the same start node, so callers get a node to stand on in both cases.
TEST_F(EpisodeQuestTest, GroupZeroOrAGroupWithoutAPointGivesTheStart) {
    WriteEpisode12();
    EpisodeQuest* view = Open12();
    ASSERT_NE(view, nullptr);
    const engine::Object* start = view->GetObject().Find("route1/start");
    EXPECT_EQ(view->QuestGroupSymbol(0), start);
    EXPECT_EQ(view->QuestGroupSymbol(777), start);
}

// Just the first group row, 121, is kept, which is the end group. With no numbered route left to
// choose from, both route nodes get an EpisodeRoute holding that single group, and both draw the
// end.
TEST_F(EpisodeQuestTest, OnlyEndGroupsGiveEveryRouteNodeARouteThatDrawsTheEnd) {
    MasterData::questGroup().erase(MasterData::questGroup().begin() + 1, MasterData::questGroup().end());
    WritePack("Download/EpisodeMain/Pack_sc01_ch01_ep01_sym012",
              json::array({EpisodeQuestNode("route1", {}, json::array({EpisodeQuestPoint("start", {}), EpisodeQuestPoint("end", {})})),
                           EpisodeQuestNode("route2", {}, json::array({EpisodeQuestPoint("start", {}), EpisodeQuestPoint("end", {})}))}));
    SaveQuestTree::Build();
    EpisodeQuest* view = EpisodeQuest::Create(Master(12));
    ASSERT_NE(view, nullptr);
    test.Step();
    for (const char* name : {"route1", "route2"}) {
        const auto* route = view->GetObject().Find(name)->GetComponent<EpisodeRoute>();
        ASSERT_NE(route, nullptr) << name;
        EXPECT_TRUE(route->EndDraw) << name;
        ASSERT_EQ(route->QuestGroupList.size(), 1u) << name;
        EXPECT_EQ(route->QuestGroupList.front()->master->id(), 121) << name;
    }
}

TEST_F(EpisodeQuestTest, AnInvisibleRouteIsHiddenAndTheNextDrawnRouteDrawsTheEnd) {
    // Route 1 waits for the end group's clear; route 2 shows.
    MasterData::questGroup().erase(MasterData::questGroup().begin() + 1, MasterData::questGroup().end());
    // The unlock type makes route 1 invisible until the episode is cleared, although its node is
    // in the pack.
    quest_rows::Group(122, 12, 1, RouteUnlockType::EpisodeClear);
    quest_rows::Group(124, 12, 2);
    quest_rows::Quest(1240, 124);
    // The Image is added to the start's first child, its Icon, because hiding a route shows up as
    // an icon alpha of 0 and there would be nothing to measure without it.
    const auto route = [](const char* name) {
        json start = EpisodeQuestPoint("start", {-100, 0});
        start["children"][0]["components"].push_back({{"type", "Image"}});
        return EpisodeQuestNode(name, {}, json::array({start, EpisodeQuestPoint("p1_s1", {0, 40}), EpisodeQuestPoint("end", {100, 0})}));
    };
    WritePack("Download/EpisodeMain/Pack_sc01_ch01_ep01_sym012", json::array({route("route1"), route("route2")}));
    EpisodeQuest* view = Open12();
    ASSERT_NE(view, nullptr);
    const engine::Object& hidden = *view->GetObject().Find("route1");
    EXPECT_EQ(hidden.GetComponent<EpisodeRoute>(), nullptr);
    EXPECT_FLOAT_EQ(hidden.Find("start/Icon")->GetComponent<engine::Image>()->Alpha(), 0) << "hidden";
    const auto* drawn = view->GetObject().Find("route2")->GetComponent<EpisodeRoute>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->EndDraw) << "the first drawn route draws the end";
    // A route's list holds its own groups first and the shared end group last, here 124 and then
    // 121. The order of the symbols along the route depends on this.
    ASSERT_EQ(drawn->QuestGroupList.size(), 2u);
    EXPECT_EQ(drawn->QuestGroupList.front()->master->id(), 124);
    EXPECT_EQ(drawn->QuestGroupList.back()->master->id(), 121);
    // FirstRoute() looks at the first route node and does not search on to route2, so callers must
    // expect null even when another route is drawn.
    EXPECT_EQ(view->FirstRoute(), nullptr) << "the first route node carries no route";
}

// The walk goes from prev to group, and a prev of 0 means from the start.
struct EpisodeQuestWalkCase {
    const char* what;
    int32_t group, prev;
    /// Paths under the view; empty for no walk.
    std::vector<const char*> nodes;
};

class EpisodeQuestWalk : public EpisodeQuestTest, public testing::WithParamInterface<EpisodeQuestWalkCase> {};

// The routes are first asked for a walk in which both ends are their own nodes, and then again
// with a foreign end allowed. For 124 from 0, the start found is route1/start, which route 2 does
// not own. The lenient pass puts route2/start in its place and then walks from route2/start, which
// is why that node appears twice. From 123 back to 122 the start lies after the end, so both
// passes give nothing.
TEST_P(EpisodeQuestWalk, AsksTheRoutesStrictlyThenLeniently) {
    // Route 1 over groups 122 (cleared) and 123, route 2 over 124; 121 the end of both.
    quest_rows::Group(124, 12, 2);
    quest_rows::Quest(1240, 124);
    WritePack("Download/EpisodeMain/Pack_sc01_ch01_ep01_sym012",
              json::array({EpisodeQuestNode("route1", {}, json::array({EpisodeQuestPoint("start", {-100, 0}),
                                                                       EpisodeQuestPoint("p1_s1", {0, 40}),
                                                                       EpisodeQuestPoint("p2_s2", {60, 40}),
                                                                       EpisodeQuestPoint("end", {100, 0})})),
                           EpisodeQuestNode("route2", {}, json::array({EpisodeQuestPoint("start", {-100, -60}),
                                                                       EpisodeQuestPoint("p1_s1", {0, -80}),
                                                                       EpisodeQuestPoint("end", {100, -60})}))}));
    SaveQuestTree::Build();
    quest_rows::ClearGroup(122);
    EpisodeQuest* view = EpisodeQuest::Create(Master(12));
    ASSERT_NE(view, nullptr);
    test.Step();
    const auto walk = view->Vector3InSymbolToSymbol(GetParam().group, GetParam().prev);
    if (GetParam().nodes.empty()) {
        EXPECT_FALSE(walk);
        return;
    }
    ASSERT_TRUE(walk);
    std::vector<engine::Vector3> expected;
    for (const char* path : GetParam().nodes) {
        const engine::Object* node = view->GetObject().Find(path);
        ASSERT_NE(node, nullptr) << path;
        // The expected points go through the same conversion as the walk. The nodes are nested
        // under a route and the view, so their own local positions would be in another space.
        expected.push_back(Symbol::SymbolLocalPos(*node));
    }
    // The sizes must match before the loop, which indexes the walk by the expected count.
    ASSERT_EQ(walk->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ((*walk)[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ((*walk)[i].y, expected[i].y) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EpisodeQuestWalk,
    testing::Values(EpisodeQuestWalkCase{"FromTheStart", 122, 0, {"route1/start", "route1/p1_s1"}},
                    EpisodeQuestWalkCase{"AlongItsRoute", 123, 122, {"route1/p1_s1", "route1/p2_s2"}},
                    EpisodeQuestWalkCase{"ToTheEnd", 121, 123, {"route1/p2_s2", "route1/end"}},
                    // Route 1's start is no child of route 2: the lenient walk sets out from route 2's start.
                    EpisodeQuestWalkCase{"OntoAnotherRoute", 124, 0, {"route2/start", "route2/start", "route2/p1_s1"}},
                    EpisodeQuestWalkCase{"Backwards", 122, 123, {}}),
    [](const testing::TestParamInfo<EpisodeQuestWalkCase>& info) { return std::string(info.param.what); });

// Placing the character turns the selected group into the group to stand on: with 123 selected,
// the walk there sets out from 122, so 122 is stored in quest_group_id and the character moves to
// the point p1_s1.
TEST_F(EpisodeQuestTest, TheCharacterStandsOnTheSelectedGroupsWalkStart) {
    WriteEpisode12();
    EpisodeQuest* view = Open12();
    ASSERT_NE(view, nullptr);
    TemporaryData::QuestData().selected_group_id = 123;
    // Starts at 0 so that the 122 checked below can come from nothing but SetQuestGroupPos().
    TemporaryData::QuestData().quest_group_id = 0;
    MiniChara* chara = MiniChara::Instance();
    ASSERT_NE(chara, nullptr);
    chara->SetQuestGroupPos();
    EXPECT_EQ(TemporaryData::QuestData().quest_group_id, 122) << "the walk to 123 starts at 122";
    const engine::Object* point = view->GetObject().Find("route1/p1_s1");
    ASSERT_EQ(view->QuestGroupSymbol(122), point);
    EXPECT_FLOAT_EQ(chara->GetObject().Position().x, point->Position().x);
    EXPECT_FLOAT_EQ(chara->GetObject().Position().y, point->Position().y);
}

struct EpisodeQuestFrameCase {
    const char* what;
    engine::Vector2 low, high;
    float scale;
};

class EpisodeQuestFrame : public EpisodeQuestTest, public testing::WithParamInterface<EpisodeQuestFrameCase> {};

// The points are bounded together with the view's origin, scaled by the content's 0.6 and moved by
// the symbol's position. The zoom is the smaller of 640 / (height + 300) and 1136 / (width + 360),
// kept between 0.5 and 1.6666666, except that a wide route takes 0.6. The content is then moved to
// minus the middle of the box.
TEST_P(EpisodeQuestFrame, ZoomsAndCentresOnThePoints) {
    const auto [what, low, high, scale] = GetParam();
    WritePack("Download/EpisodeMain/Pack_sc01_ch01_ep01_sym012",
              json::array({EpisodeQuestNode("route1", {}, json::array({EpisodeQuestPoint("start", low), EpisodeQuestPoint("end", high)}))}));
    SaveQuestTree::Build();
    EpisodeQuest* view = EpisodeQuest::Create(Master(12));
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->GetViewNodeScale().x, scale, 1e-4f);
    EXPECT_FLOAT_EQ(view->GetViewNodeScale().z, 1);
    const engine::Vector3 P = symbols->Find("sym012")->LocalPosition();
    // The 0 in min and max stands for the view's own origin, which belongs to the box even when
    // the points all lie to one side of it.
    const float left = 0.6f * (P.x + std::min(low.x, 0.0f)), right = 0.6f * (P.x + std::max(high.x, 0.0f));
    const float bottom = 0.6f * (P.y + std::min(low.y, 0.0f)), top = 0.6f * (P.y + std::max(high.y, 0.0f));
    // Both sides must be large for the wide treatment. Wide measures 900 x 550 and passes; Huge
    // measures 3000 x 60 and fails on its height, so it gets no extra shift of 50.
    const bool wide = top - bottom >= 500 && right - left >= 700;
    EXPECT_NEAR(view->GetContentPos().x, -0.5f * (left + right), 1e-3f);
    EXPECT_NEAR(view->GetContentPos().y, -0.5f * (bottom + top) - (wide ? 50 : 0), 1e-3f);
}

// Small is 120 x 0, which would give 640 / 300 = 2.13 and is capped at 1.6666666. Middle is 360 x
// 120, where the height decides: 640 / 420 = 1.524 against 1136 / 720 = 1.578. Huge gives 1136 /
// 3360 = 0.338 and is raised to 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, EpisodeQuestFrame,
    // 900 x 550 after the content's zoom: m would be 0.753, the wide route takes 0.6.
    testing::Values(EpisodeQuestFrameCase{"Wide", {0, 0}, {1500, 916.6667f}, 0.6f},
                    EpisodeQuestFrameCase{"Small", {-100, 0}, {100, 0}, 1.6666666f},
                    EpisodeQuestFrameCase{"Middle", {-300, -100}, {300, 100}, std::min(640 / (120.0f + 300), 1136 / (360.0f + 300))},
                    EpisodeQuestFrameCase{"Huge", {0, 0}, {5000, 100}, 0.5f}),
    [](const testing::TestParamInfo<EpisodeQuestFrameCase>& info) { return std::string(info.param.what); });

// A Bg node in the pack switches to the framed layout. Its zoom is a constant that cancels the
// content's 0.6, as 0.6 * 1.6666666 is about 1, and the content is moved to the symbol at (1200,
// 600) rather than to the middle of a box.
TEST_F(EpisodeQuestTest, TheFramedLayoutZoomsToItsFixedScaleOnItsSymbol) {
    WritePack("Download/EpisodeMain/Pack_sc01_ch01_ep01_sym012",
              json::array({EpisodeQuestNode("Bg"),
                           EpisodeQuestNode("route1", {}, json::array({EpisodeQuestPoint("start", {}), EpisodeQuestPoint("end", {})}))}));
    SaveQuestTree::Build();
    EpisodeQuest* view = EpisodeQuest::Create(Master(12));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsInMap());
    EXPECT_FLOAT_EQ(view->GetViewNodeScale().x, 1.6666666f);
    EXPECT_FLOAT_EQ(view->GetContentPos().x, -0.6f * 1200);
    EXPECT_FLOAT_EQ(view->GetContentPos().y, -0.6f * 600);
}

struct EpisodeQuestPrevCase {
    const char* what;
    int32_t prev, group;
    bool follows;
};

class EpisodeQuestPrev : public quest_rows::QuestTreeTest, public testing::WithParamInterface<EpisodeQuestPrevCase> {};

// The answer comes from the master group rows, with no view open and no tree built after they are
// added. Group 21 has route number 1 as well but belongs to episode 2, so it must not displace 12
// as the last group of episode 1's route 1.
TEST_P(EpisodeQuestPrev, TellsWhetherTheGroupDirectlyFollows) {
    // Episode 1: 11 and 12 on route 1, 13 on route 2, 14 the end; episode 2: 21 on route 1.
    for (const auto& [id, episode, route] : {std::tuple{11, 1, 1}, {12, 1, 1}, {13, 1, 2}, {14, 1, 0}, {21, 2, 1}})
        quest_rows::Group(id, episode, route);
    EXPECT_EQ(EpisodeQuest::IsPrevQuestGroup(GetParam().prev, GetParam().group), GetParam().follows);
}

// A prev of 0 accepts the first group of a numbered route, 11 or 13, but not the end group 14. The
// end follows the last group of a route: 12 is followed by 14, whereas 11 is not, because 12 still
// lies between them.
INSTANTIATE_TEST_SUITE_P(Table, EpisodeQuestPrev,
                         testing::Values(EpisodeQuestPrevCase{"NoGroup", 11, 0, false},
                                         EpisodeQuestPrevCase{"FirstOfItsRoute", 0, 11, true},
                                         EpisodeQuestPrevCase{"SecondOfItsRoute", 0, 12, false},
                                         EpisodeQuestPrevCase{"FirstOfRoute2", 0, 13, true},
                                         EpisodeQuestPrevCase{"EndWithoutPrevious", 0, 14, false},
                                         EpisodeQuestPrevCase{"NextOnTheRoute", 11, 12, true},
                                         EpisodeQuestPrevCase{"OtherRoute", 12, 13, false},
                                         EpisodeQuestPrevCase{"EndAfterTheRoutesLast", 12, 14, true},
                                         EpisodeQuestPrevCase{"EndAfterAMiddleGroup", 11, 14, false},
                                         EpisodeQuestPrevCase{"UnknownGroup", 11, 99, false}),
                         [](const testing::TestParamInfo<EpisodeQuestPrevCase>& info) { return std::string(info.param.what); });

/// Episode 12 in the framed layout.
class EpisodeQuestRoutine : public EpisodeQuestTest {
protected:
    // Leaves the map one frame into its opening, so the counts in the tests below start from frame
    // 1. It can return null, and the caller has to assert on that.
    EpisodeQuest* OpenFramed(bool restored) {
        WritePack("Download/EpisodeMain/Pack_sc01_ch01_ep01_sym012",
                  json::array({EpisodeQuestNode("Bg"),
                               EpisodeQuestNode("route1", {}, json::array({EpisodeQuestPoint("start", {-100, 0}),
                                                                           EpisodeQuestPoint("p1_s1", {0, 0}),
                                                                           EpisodeQuestPoint("end", {100, 0})}))}));
        SaveQuestTree::Build();
        EpisodeQuest* view = EpisodeQuest::Create(Master(12));
        // FullOpen must be set between Create and the first frame, when the opening routine reads
        // it to decide whether to animate.
        if (view) view->FullOpen = restored;
        test.Step();
        return view;
    }
    float SpotAlpha(const EpisodeQuest& view) const { return view.RouteSpot->GetComponent<engine::Image>()->Alpha(); }
};

// A frame lasts 1/30 s, so the 0.3 s tweens are a ninth done after one frame: 1 - 2^(-10/9) is
// about 0.54. That is the expected scale of the frame and the expected share of the spot's final
// alpha. The three durations, 0.1 s, 0.3 s and 1 s, are told apart by checking between them.
TEST_F(EpisodeQuestRoutine, OpensByScalingTheFrameFadingTheSpotAndOtherSymbolsAndTweeningTheContent) {
    EpisodeQuest* view = OpenFramed(false);
    ASSERT_NE(view, nullptr);
    // An ease-out exponential from nothing, a ninth of the way through.
    EXPECT_NEAR(view->GetObject().LocalScale().x, 1 - std::pow(2.0f, -10.0f / 9), 0.01f) << "the frame starts from nothing";
    ASSERT_TRUE(view->RouteSpot);
    EXPECT_EQ(view->RouteSpot->Parent(), contentsRoot->Find("AreaRect"));
    EXPECT_NEAR(SpotAlpha(*view), EpisodeQuest::SpotAlpha * (1 - std::pow(2.0f, -10.0f / 9)), 0.01f) << "from 0";
    // Five frames in total, about 0.17 s: past the fade of the symbols but short of the end of the
    // scaling.
    test.Step(4);
    EXPECT_FLOAT_EQ(IconAlpha(*symbols->Find("sym001")), 0) << "other symbols are gone after 0.1 s";
    EXPECT_FLOAT_EQ(IconAlpha(*symbols->Find("sym012")), 1) << "the episode's own symbol stays";
    EXPECT_LT(view->GetObject().LocalScale().x, 1);
    // Eleven frames, about 0.37 s: scale and spot have arrived while the content, which takes 1 s,
    // is still more than one unit away.
    test.Step(6);
    EXPECT_FLOAT_EQ(view->GetObject().LocalScale().x, 1) << "0.3 s";
    EXPECT_FLOAT_EQ(SpotAlpha(*view), EpisodeQuest::SpotAlpha);
    const engine::Vector3 to = view->GetContentPos();
    EXPECT_GT(std::abs(Content().LocalPosition().x - to.x), 1) << "the content still moves";
    // Thirty-three frames, 1.1 s, so the slowest tween has ended too.
    test.Step(22);
    EXPECT_FLOAT_EQ(Content().LocalPosition().x, to.x) << "1 s";
    EXPECT_FLOAT_EQ(Content().LocalPosition().y, to.y);
    EXPECT_EQ(view->EndTarget.Get(), symbols->Find("sym012"));
}

// The content is parked at (7, 8), away from the map's target, so a tween would move it. Forty
// frames cover more than the whole second that an animated opening takes.
TEST_F(EpisodeQuestRoutine, ARestoredMapNeitherScalesNorTweens) {
    Content().SetLocalPosition({7, 8, 0});
    EpisodeQuest* view = OpenFramed(true);
    ASSERT_NE(view, nullptr);
    for (int frame = 0; frame < 40; ++frame) {
        EXPECT_FLOAT_EQ(view->GetObject().LocalScale().x, 1) << frame;
        EXPECT_FLOAT_EQ(Content().LocalPosition().x, 7) << frame;
        test.Step();
    }
}

// End is a request that the view's routine picks up once its opening has run, not an immediate
// close. The checks fall at 56, 68 and 128 frames: still open, fading out, and destroyed.
TEST_F(EpisodeQuestRoutine, EndDuringTheOpeningClosesAfterTheTweensAndASecondAndHandsTheMapBack) {
    EpisodeQuest* view = OpenFramed(false);
    ASSERT_NE(view, nullptr);
    const engine::Ref<EpisodeQuest> ref = view;
    view->End = true;
    test.Step(55);
    // view is a raw pointer, so the Ref has to confirm that the map still exists before its spot
    // is read.
    ASSERT_TRUE(ref);
    EXPECT_FLOAT_EQ(SpotAlpha(*view), EpisodeQuest::SpotAlpha) << "still open 1.3 s + 1 s after the start";
    EXPECT_FLOAT_EQ(IconAlpha(*symbols->Find("sym001")), 0);
    test.Step(12);
    ASSERT_TRUE(ref);
    EXPECT_LT(SpotAlpha(*view), EpisodeQuest::SpotAlpha) << "closing";
    // The episode id is already reset while the map is still fading, so it cannot be used to tell
    // whether the view is gone.
    EXPECT_EQ(TemporaryData::QuestData().episode_id, 0);
    test.Step(60);
    EXPECT_FALSE(ref) << "gone once the content has reached the end symbol";
    EXPECT_EQ(EpisodeQuest::Instance(), nullptr);
    EXPECT_FLOAT_EQ(IconAlpha(*symbols->Find("sym001")), 1) << "the other symbols are back";
    EXPECT_TRUE(symbols->Find("sym001")->GetComponent<engine::Button>()->Enabled());
    const MiniChara* chara = MiniChara::Instance();
    ASSERT_NE(chara, nullptr);
    EXPECT_EQ(chara->InSymbol.Get(), symbols->Find("sym012")) << "InSymbol is EndTarget";
    EXPECT_FALSE(chara->CheckBGMInSymbol);
    EXPECT_FLOAT_EQ(chara->GetObject().LocalScale().x, 0.8f);
}

// target is the world symbol the character should go to, and listOpen tells whether the episode
// list opens on arrival.
struct EpisodeQuestClearCase {
    const char* what;
    int32_t episode;
    bool successor;
    bool successorShown;
    const char* target;
    bool listOpen;
};

class EpisodeQuestClear : public EpisodeQuestTest, public testing::WithParamInterface<EpisodeQuestClearCase> {};

// After a clear the character goes to the next episode of the same kind if there is one and its
// symbol is shown, and then the list opens as well. Otherwise it goes to the end symbol and the
// list stays shut.
TEST_P(EpisodeQuestClear, ChoosesWhereTheCharacterGoes) {
    const auto& param = GetParam();
    if (param.successor) {
        quest_rows::Episode(13, 1, 2, 13);
        quest_rows::Group(131, 13, 0);
    }
    quest_rows::CharaEpisode(100001, 10001, 1);
    quest_rows::Group(1000011, 100001, 0);
    if (param.successor) {
        quest_rows::CharaEpisode(100002, 10001, 2);
        quest_rows::Group(1000021, 100002, 0);
    }
    // sym001 is where the character episodes sit, so hiding it takes away the target of 100002
    // without removing the episode itself.
    symbols->Find("sym001")->SetActive(param.successorShown);
    WriteEpisode12();
    EpisodeQuest* view = Open12();
    ASSERT_NE(view, nullptr);
    // The map on screen remains that of episode 12 and just the episode being judged is swapped.
    // That is why the fallback is sym012 even for character episode 100001.
    view->m_Episode = quest_rows::EpisodeNode(param.episode);
    view->QuestClearEnd();
    EXPECT_TRUE(view->End);
    ASSERT_TRUE(view->EndTarget);
    EXPECT_EQ(view->EndTarget->Name(), param.target);
    EXPECT_EQ(view->EpisodeListOpen, param.listOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EpisodeQuestClear,
    // Without a quest map there is no next symbol: the fallback is the end symbol, here the episode's own.
    testing::Values(EpisodeQuestClearCase{"MainToItsSuccessor", 12, true, true, "sym013", true},
                    EpisodeQuestClearCase{"MainWithoutSuccessor", 12, false, true, "sym012", false},
                    EpisodeQuestClearCase{"CharaToItsSuccessor", 100001, true, true, "sym001", true},
                    EpisodeQuestClearCase{"CharaWithHiddenSuccessor", 100001, true, false, "sym012", false}),
    [](const testing::TestParamInfo<EpisodeQuestClearCase>& info) { return std::string(info.param.what); });

}  // namespace
