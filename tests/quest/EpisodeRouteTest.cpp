/*
 * Checks how an EpisodeRoute turns the child objects of a route node and a list of quest groups
 * into a drawn route: matching points to groups, painting them, adding icons, badges and markers,
 * and drawing an arc for each segment up to the first open group. The fixture builds the tree and
 * the scene, and Route() fills in the component's fields before the first frame, which is when the
 * route reads them. Full-open routes are drawn at once, others arc by arc over later frames, and
 * OpenEnd() reports when that is finished, even where content is broken.
 */
#include "quest/routes/EpisodeRoute.h"

#include "QuestTreeRows.h"
#include "RouteSampleBundles.h"
#include "content/AssetBundleCache.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "quest/QuestComponents.h"
#include "quest/map/EpisodeSymbol.h"
#include "quest/routes/DrawSymbolToSymbol.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "script/ScriptComponents.h"
#include "shell/Badge.h"
#include "shell/ViewTypes.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

/// Episode 1 with route-1 groups 11, 12 and 13 (one quest each) and the route-0 group 10, a world
/// symbol "sym001" holding the route map, and the scene objects the route draws under.
struct EpisodeRouteTest : quest_rows::QuestTreeTest {
    // The base fixture comes first, since the skip and the steps after it rely on it. The master
    // rows are added before SaveQuestTree::Build(), because GroupNode() later looks the groups up
    // in the built tree.
    void SetUp() override {
        QuestTreeTest::SetUp();
        if (!RouteSampleBundlesSet()) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        TemporaryData::Reset();
        ASSERT_TRUE(RouteLoadSampleBundles(
            {"Download/UiScene/Pack_QuestMap", "Download/UiParts/Pack_Badge", "Download/UiScene/Pack_Common"}));
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterShellViews(test.runtime.Registry());
        RegisterQuestComponents(test.runtime.Registry());

        engine::Object& canvas = test.Create("MainCanvas");
        canvas.AddComponent<engine::Canvas>();
        contents = &test.Create("ContentsRoot", &canvas);
        // The route finds these four nodes by name: arcs go under Route, icons under Popup,
        // markers under Next, and effects under Route and Effect.
        for (const char* name : {"Popup", "Route", "Effect", "Next"}) test.Create(name, contents);
        engine::Object& layer = test.Create("Symbol", contents);
        world = &Symbol("sym001", &layer, {0, 0, 0});
        // A plain object with no EpisodeQuest component, so no route map counts as open in these
        // tests.
        view = &test.Create("routes", world);

        quest_rows::Episode(1, 1, 1, 1);
        for (int id : {11, 12, 13}) quest_rows::Group(id, 1, 1);
        quest_rows::Group(10, 1, 0);
        // Each group gets one quest with 100 times its id, so group 11 has quest 1100.
        for (int id : {10, 11, 12, 13}) quest_rows::Quest(id * 100, id);
        SaveQuestTree::Build();
    }
    // The shared caches are emptied before the base fixture goes, so that loaded sample bundles
    // and session data do not leak into the next test. This also runs when SetUp skips.
    void TearDown() override {
        AssetBundleCache::Reset();
        TemporaryData::Reset();
        QuestTreeTest::TearDown();
    }

    engine::Object& Symbol(const std::string& name, engine::Object* parent, engine::Vector3 at) {
        engine::Object& symbol = test.Create(name, parent);
        symbol.AddComponent<engine::RectTransform>();
        symbol.SetLocalPosition(at);
        engine::Object& icon = test.Create("Icon", &symbol);
        icon.AddComponent<engine::RectTransform>().SetSizeDelta({24, 24});
        // Icons start out as not cleared, so a clear sprite seen later must have been set by the
        // route.
        icon.AddComponent<engine::Image>().SetSprite(
            AssetBundleCache::GetSprite("Download/UiScene/Pack_QuestMap/icon_point_notclear.png"));
        return symbol;
    }
    /// A route object with children of these names, 100 units apart.
    EpisodeRoute& Route(const std::string& name, const std::vector<std::string>& children, std::vector<int> groups,
                        bool fullOpen = true) {
        engine::Object& object = test.Create(name, view);
        float x = 0;
        // x is raised before use, so the first child sits at 100 and the second at 200.
        for (const std::string& child : children) Symbol(child, &object, {x += 100, 0, 0});
        auto& route = object.AddComponent<EpisodeRoute>();
        // The order matters: the route's own groups come first, matching s1, s2 and so on, and the
        // route-0 group for the end comes last.
        for (int id : groups) route.QuestGroupList.push_back(quest_rows::GroupNode(id));
        route.FullOpen = fullOpen;
        return route;
    }
    // A symbol whose object is gone is listed as "-", so the entry keeps its place in the list.
    static std::vector<std::string> Names(const EpisodeRoute& route) {
        std::vector<std::string> names;
        for (const auto& symbol : route.SymbolList) names.push_back(symbol.Get() ? symbol->Name() : "-");
        return names;
    }
    // A drawn segment consists of two of these, the base first and the arrow second, so the counts
    // in the tests are twice the number of segments.
    std::vector<DrawSymbolToSymbol*> Arcs() const {
        return contents->Find("Route")->GetComponentsInChildren<DrawSymbolToSymbol>(true);
    }
    static std::string PointSprite(const engine::Object& symbol) {
        const auto& sprite = symbol.Find("Icon")->GetComponent<engine::Image>()->GetSprite();
        return sprite ? sprite->Name() : "";
    }

    testing_support::TestRuntime test;
    engine::Object* contents = nullptr;
    engine::Object* world = nullptr;
    engine::Object* view = nullptr;
};

struct EpisodeRouteCountersCase {
    const char* name;
    std::vector<std::string> children;
    std::vector<std::string> symbols;
};

struct EpisodeRouteCounters : EpisodeRouteTest, testing::WithParamInterface<EpisodeRouteCountersCase> {};

// In p3_s2 the 3 is the position along the route and the 2 is the group. A point without an s
// part, such as p2, uses up a position but is not listed. A point is taken when both numbers are
// the next ones due.
TEST_P(EpisodeRouteCounters, TakeThePointsThatNameTheirPositionAndGroup) {
    EpisodeRoute& route = Route("route1", GetParam().children, {11, 12, 13, 10});
    test.Step();
    EXPECT_EQ(Names(route), GetParam().symbols);
    EXPECT_TRUE(route.OpenEnd());
}

// In the second row p2_s2 comes while group 1 is still due, so it is passed over and p3_s1 is
// taken. In the third row the world symbol that holds the map replaces the absent start.
INSTANTIATE_TEST_SUITE_P(
    Children, EpisodeRouteCounters,
    testing::Values(
        EpisodeRouteCountersCase{"PlainPointCounts", {"start", "p1_s1", "p2", "p3_s2", "end1"}, {"start", "p1_s1", "p3_s2", "end1"}},
        EpisodeRouteCountersCase{"SecondGroupBeforeFirst", {"start", "p1", "p2_s2", "p3_s1", "end1"}, {"start", "p3_s1", "end1"}},
        EpisodeRouteCountersCase{"WithoutStartTheWorldSymbol", {"p1_s1", "p2_s2", "end1"}, {"sym001", "p1_s1", "p2_s2", "end1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// With 11 and 12 cleared, group 13 is the first open one, so the arcs run start to p1, p1 to p2
// and p2 to p3. The segment from p3 to the end is left out, and the end point gets the black
// sprite.
TEST_F(EpisodeRouteTest, PaintsPointsByStateAndStopsTheFullDrawAfterTheFirstOpenGroup) {
    quest_rows::ClearGroup(11);
    quest_rows::ClearGroup(12);
    EpisodeRoute& route = Route("route1", {"start", "p1_s1", "p2_s2", "p3_s3", "end1"}, {11, 12, 13, 10});
    test.Step();
    const engine::Object& object = route.GetObject();
    EXPECT_EQ(PointSprite(*object.Find("p1_s1")), "icon_point_clear");
    EXPECT_EQ(PointSprite(*object.Find("p3_s3")), "icon_point_notclear");
    EXPECT_EQ(PointSprite(*object.Find("end1")), "icon_point_notclear_black") << "the route-0 group waits";
    EXPECT_EQ(Arcs().size(), 6u) << "three segments, base and arrow each, up to the open group";
    EXPECT_TRUE(route.OpenEnd());
    EXPECT_EQ(object.Find("p3_s3")->GetComponent<EpisodeSymbol>()->MasterQuestGroup->id(), 13);
    EXPECT_EQ(object.Find("end1")->GetComponent<EpisodeSymbol>()->MasterQuestGroup->id(), 10);
    for (const DrawSymbolToSymbol* arc : Arcs()) EXPECT_EQ(arc->rate, 1);
}

TEST_F(EpisodeRouteTest, IconsCarryTheBadgeUntilEveryQuestIsCleared) {
    quest_rows::ClearGroup(11);
    EpisodeRoute& route = Route("route1", {"start", "p1_s1", "p2_s2", "end1"}, {11, 12, 10});
    test.Step();
    const engine::Object* popup = contents->Find("Popup");
    // The two group points get an icon here; the start and the end do not.
    ASSERT_EQ(popup->ChildCount(), 2u);
    const engine::Object* cleared = popup->Find("p1_s1");
    const engine::Object* open = popup->Find("p2_s2");
    ASSERT_NE(cleared, nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(cleared->GetComponentInChildren<Badge>(true), nullptr);
    EXPECT_NE(open->GetComponentInChildren<Badge>(true), nullptr);
    EXPECT_EQ(route.BadgeList.size(), 1u);
    EXPECT_FALSE(open->Find("Node_level")->ActiveSelf());
    test.Step(30);
    EXPECT_FLOAT_EQ(route.BadgeList.front()->GetObject().LocalScale().x, 1) << "pops to twice its size and settles";
}

// The tap handler goes through the open route map. Without one it must return before it selects a
// group, so the id stays at its reset value of 0.
TEST_F(EpisodeRouteTest, TapsWithoutAnOpenRouteMapAreIgnored) {
    Route("route1", {"start", "p1_s1", "end1"}, {11, 10});
    test.Step();
    engine::Object* icon = contents->Find("Popup")->Find("p1_s1");
    ASSERT_NE(icon, nullptr);
    icon->GetComponent<engine::Button>()->OnClick().Raise();
    EXPECT_EQ(TemporaryData::QuestData().selected_group_id, 0);
}

// A freshly cleared group holds back the segment that leaves its point, even in a full draw. The
// segments up to p2 are complete at once, and the one from p2 to p3 starts at rate 0 and is
// revealed over the following frames.
TEST_F(EpisodeRouteTest, FirstClearLeavesItsSegmentToTheAnimation) {
    quest_rows::ClearGroup(11);
    quest_rows::ClearGroup(12);
    TemporaryData::QuestData().FirstClearQuestGroupId = 12;
    EpisodeRoute& route = Route("route1", {"start", "p1_s1", "p2_s2", "p3_s3", "end1"}, {11, 12, 13, 10});
    test.Step();
    EXPECT_EQ(Arcs().size(), 6u) << "two drawn segments and the animated one";
    ASSERT_NE(route.CurrentArtch.Get(), nullptr);
    EXPECT_EQ(route.CurrentArtch->rate, 0);
    EXPECT_EQ(route.CurrentArtch->TextureName, "Download/UiScene/Pack_QuestMap/route_base_1.png");
    test.Step(20);
    EXPECT_EQ(route.CurrentArtch.Get(), nullptr);
    EXPECT_TRUE(route.OpenEnd());
}

// With full open off, the arcs appear one after the other and OpenEnd() stays false in between.
// Group 11 is cleared and 12 is open, so two segments are due: start to p1 and p1 to p2.
TEST_F(EpisodeRouteTest, AnimatedDrawOpensOnceEverySegmentIsRevealed) {
    quest_rows::ClearGroup(11);
    EpisodeRoute& route = Route("route1", {"start", "p1_s1", "p2_s2", "end1"}, {11, 12, 10}, false);
    test.Step();
    EXPECT_FALSE(route.OpenEnd());
    EXPECT_NE(route.CurrentArtch.Get(), nullptr);
    test.Step(60);
    EXPECT_TRUE(route.OpenEnd());
    EXPECT_EQ(route.CurrentArtch.Get(), nullptr);
    EXPECT_EQ(Arcs().size(), 4u) << "to the cleared group's symbol and on to the open one";
}

struct EpisodeRouteUnmadeArcCase {
    const char* name;
    /// Done once the first arc is under way, so that the next arcs cannot be made.
    void (*spoil)(EpisodeRoute& route);
};

struct EpisodeRouteUnmadeArc : EpisodeRouteTest, testing::WithParamInterface<EpisodeRouteUnmadeArcCase> {};

// An arc that cannot be made is counted as done, so the sequence carries on. If the route waited
// for it instead, OpenEnd() would stay false and whatever waits on it would hang.
TEST_P(EpisodeRouteUnmadeArc, CountsAsDrawnAndTheRouteOpens) {
    quest_rows::ClearGroup(11);
    quest_rows::ClearGroup(12);
    EpisodeRoute& route = Route("route1", {"start", "p1_s1", "p2_s2", "end1"}, {11, 12, 10}, false);
    test.Step();
    ASSERT_NE(route.CurrentArtch.Get(), nullptr) << "the first arc is drawn";
    GetParam().spoil(route);
    test.Step(90);
    EXPECT_TRUE(route.OpenEnd()) << "the map's after-battle sequence waits for this";
    EXPECT_EQ(route.CurrentArtch.Get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, EpisodeRouteUnmadeArc,
    testing::Values(EpisodeRouteUnmadeArcCase{"ASymbolGone",
                                              [](EpisodeRoute& route) {
                                                  // Destroyed at once and not at the end of a frame,
                                                  // so the symbol is already missing when the arc from
                                                  // p1 to p2 is due.
                                                  route.GetRuntime().DestroyImmediate(*route.GetObject().Find("p2_s2"));
                                              }},
                    EpisodeRouteUnmadeArcCase{"TheArcTemplateGone",
                                              [](EpisodeRoute&) {
                                                  // Removes the bundle from which the arcs take their
                                                  // textures. The first arc exists already, so this
                                                  // affects the ones that follow.
                                                  AssetBundleCache::RemoveAssetBunde("Download/UiScene/Pack_QuestMap");
                                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// Both routes have an end1 at the same place, as happens when they share the episode's end. The
// second request finds the marker already there and adds none, neither under Next nor to its own
// list.
TEST_F(EpisodeRouteTest, SharedEndsGetOneNextMarker) {
    EpisodeRoute& first = Route("route1", {"start", "p1_s1", "end1"}, {11, 10});
    EpisodeRoute& second = Route("route2", {"start", "p1_s1", "end1"}, {12, 10});
    test.Step();
    const engine::Object* next = contents->Find("Next");
    // The routes may have placed markers of their own while opening, so the test compares with
    // this count and not with 0.
    const std::size_t before = next->ChildCount();
    const std::size_t secondBefore = second.NextIcons.size();
    first.OpenNextIcon(*first.EndSymbol.Get());
    second.OpenNextIcon(*second.EndSymbol.Get());
    ASSERT_EQ(next->ChildCount(), before + 1);
    EXPECT_EQ(next->Children().back()->Name(), "NextIcon_end1");
    EXPECT_EQ(second.NextIcons.size(), secondBefore);
    // Both routes must close, since each removes the markers in its own list. The markers take
    // some frames to leave, hence the steps before the count.
    first.CloseNextIcon(true);
    second.CloseNextIcon(true);
    test.Step(30);
    EXPECT_TRUE(first.NextIcons.empty());
    EXPECT_EQ(next->ChildCount(), 0u) << "the markers left";
}

// Route number 0 has no artwork of its own, so textures and effect ids are those of route 1. One
// segment from start to end gives the two arcs, the base and then the arrow.
TEST_F(EpisodeRouteTest, RouteZeroOnlyUsesRouteOnesLook) {
    EpisodeRoute& route = Route("route0", {"start", "end1"}, {10});
    test.Step();
    EXPECT_EQ(Names(route), (std::vector<std::string>{"start", "end1"}));
    EXPECT_EQ(route.E80004(), 80004);
    ASSERT_EQ(Arcs().size(), 2u);
    EXPECT_EQ(Arcs()[0]->TextureName, "Download/UiScene/Pack_QuestMap/route_base_1.png");
    EXPECT_EQ(Arcs()[1]->TextureName, "Download/UiScene/Pack_QuestMap/route_arrow_1.png");
    EXPECT_FLOAT_EQ(Arcs()[1]->UvSpeed, 0.01f);
}

// The second id lies 4 above the first, so route 2 gives 80015 and 80019. Route 6 is not among the
// numbers with ids of their own and falls back to 80004, as for route 1.
TEST_F(EpisodeRouteTest, EffectIdsFollowTheRouteNumber) {
    const std::vector<std::pair<int, int>> table{{1, 80004}, {2, 80015}, {3, 80020}, {4, 80010}, {5, 80025}, {6, 80004}};
    for (const auto& [routeNo, base] : table) {
        const int id = 100 + routeNo;
        quest_rows::Group(id, 1, routeNo);
        // The tree is rebuilt in each round because the group row was added just now and
        // GroupNode() would not find it otherwise.
        SaveQuestTree::Build();
        // A bare component without an object or a frame is enough, as the ids depend on the group
        // list alone.
        EpisodeRoute route;
        route.QuestGroupList = {quest_rows::GroupNode(id)};
        EXPECT_EQ(route.E80004(), base) << routeNo;
        EXPECT_EQ(route.E80008(), base + 4) << routeNo;
    }
}

// The three faults are no end, two ends, and points for more groups than the list holds. Each
// route gives up before it draws anything but still reports itself open, even with full open off,
// so that nobody waits for it.
TEST_F(EpisodeRouteTest, ContentErrorsCountAsOpened) {
    EpisodeRoute& noEnd = Route("route1", {"start", "p1_s1"}, {11, 10}, false);
    EpisodeRoute& twoEnds = Route("route2", {"start", "end1", "end2"}, {11, 10}, false);
    EpisodeRoute& tooMany = Route("route3", {"start", "p1_s1", "p2_s2", "end1"}, {10}, false);
    test.Step();
    for (const EpisodeRoute* route : {&noEnd, &twoEnds, &tooMany}) EXPECT_TRUE(route->OpenEnd()) << route->GetObject().Name();
    EXPECT_TRUE(Arcs().empty());
}

// Between two of its own symbols the route returns the nodes from one to the other, both included.
// A foreign node such as the world symbol is accepted when the last argument is false: it is
// replaced by the start or the end, and that node then appears twice, once as the replacement and
// once as part of the walk.
TEST_F(EpisodeRouteTest, NodeListsBetweenSymbols) {
    EpisodeRoute& route = Route("route1", {"start", "p1_s1", "p2_s2", "end1"}, {11, 12, 10});
    test.Step();
    const engine::Object& object = route.GetObject();
    // A missing result becomes an empty list here, so the two cases without a walk are checked on
    // the optional itself below.
    const auto names = [](const std::optional<std::vector<engine::Object*>>& nodes) {
        std::vector<std::string> list;
        for (const engine::Object* node : nodes.value_or(std::vector<engine::Object*>{})) list.push_back(node->Name());
        return list;
    };
    EXPECT_EQ(names(route.NodeListInSymbolToSymbol(object.Find("p1_s1"), object.Find("end1"), false)),
              (std::vector<std::string>{"p1_s1", "p2_s2", "end1"}));
    EXPECT_EQ(names(route.NodeListInSymbolToSymbol(world, object.Find("p1_s1"), false)),
              (std::vector<std::string>{"start", "start", "p1_s1"}));
    EXPECT_EQ(names(route.NodeListInSymbolToSymbol(object.Find("p1_s1"), world, false)),
              (std::vector<std::string>{"p1_s1", "p2_s2", "end1", "end1"}));
    EXPECT_FALSE(route.NodeListInSymbolToSymbol(object.Find("p2_s2"), object.Find("p1_s1"), false)) << "start after end";
    EXPECT_FALSE(route.NodeListInSymbolToSymbol(world, object.Find("p1_s1"), true));
}

TEST_F(EpisodeRouteTest, EffectsComeFromTheCharacterManagerWithTheirMotions) {
    RegisterScriptComponents(test.runtime.Registry());
    // The object needs exactly this name, since the sprite resources are looked up through it.
    test.Create(std::string(CharaMotionSpriteResouces::ObjectName)).AddComponent<CharaMotionSpriteResouces>();
    test.Create("CharacterManager").AddComponent<CharacterManager>();
    quest_rows::ClearGroup(11);
    EpisodeRoute& route = Route("route1", {"start", "p1_s1", "p2_s2", "end1"}, {11, 12, 10}, false);
    // Every effect seen under the route and effect nodes, with whether its sprite motions loaded.
    std::set<std::string> seen;
    bool allMoving = true;
    for (int frame = 0; frame < 240; ++frame) {
        test.Step();
        for (const char* node : {"Route", "Effect"})
            for (const engine::Object* child : contents->Find(node)->Children()) {
                const auto* body = child->GetComponent<CharacterBodyImage>();
                // Arcs lie under Route as well and have no body image, so they are passed over.
                if (!body) continue;
                seen.insert(std::string(node) + "/" + child->Name());
                // Tested on each frame an effect is seen, so one that appears before its motions
                // are loaded fails the test too.
                if (body->GetMotionNames().empty()) allMoving = false;
            }
    }
    EXPECT_TRUE(route.OpenEnd());
    EXPECT_EQ(seen, (std::set<std::string>{"Route/e80004", "Effect/e80005", "Effect/e80006", "Effect/e80007", "Effect/e80008"}))
        << "the spark, the arrival bursts, the resting marker and the arrow's pulse";
    EXPECT_TRUE(allMoving) << "every effect has its motions";
}

}  // namespace
