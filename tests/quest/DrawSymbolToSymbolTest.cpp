/*
 * Checks the arc drawn between two map symbols: its curve and ribbon mesh, its reveal, scroll
 * pulse and fade, and the spawner of sparkles beside it. The fixture loads the sample bundle, and
 * Arc places the symbols and fills in a fresh arc before any frame runs. The mesh takes a few
 * frames to appear, so tests call StepToMesh first and count later frames from there. Loaded
 * bundles and the renderer's recording flag are shared state, which TearDown resets.
 */
#include "quest/routes/DrawSymbolToSymbol.h"

#include "RouteSampleBundles.h"
#include "content/AssetBundleCache.h"
#include "engine/Canvas.h"
#include "engine/CanvasMesh.h"
#include "engine/EngineComponents.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/UiMesh.h"
#include "quest/QuestComponents.h"
#include "quest/routes/CreateSymbolToSymbol.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// Two symbols with "Icon" children under "Symbol", and the arc's parent "Route", on the sample
/// material bundle.
struct DrawSymbolToSymbolTest : testing::Test {
    // Without the sample bundles the test is skipped before the symbols exist, so from, to and
    // route stay null. GoogleTest still calls TearDown then, which is why that touches only shared
    // state.
    void SetUp() override {
        if (!RouteSampleBundlesSet()) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        ASSERT_TRUE(RouteLoadSampleBundles({"Download/UiScene/Pack_QuestMap"}));
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterQuestComponents(test.runtime.Registry());
        engine::Object& layer = test.Create("Symbol");
        route = &test.Create("Route");
        route->AddComponent<engine::Canvas>();
        test.Create("Effect");
        from = &test.Create("sym001", &layer);
        to = &test.Create("sym002", &layer);
        for (engine::Object* symbol : {from, to}) test.Create("Icon", symbol).AddComponent<engine::RectTransform>();
    }
    // Recording is switched off here for all tests, so one that turns it on cannot leave it on for
    // the next, even when it fails halfway.
    void TearDown() override {
        engine::NullRenderer::Instance().SetRecordsCanvasMeshes(false);
        AssetBundleCache::Reset();
    }

    // Places the symbols and returns an arc that has not yet run a frame, so a test can still set
    // rate, EndDraw or its callbacks before the mesh is built. The arc joins the icons, not the
    // symbols themselves. A speed of 0 gives an arc that does not scroll.
    DrawSymbolToSymbol& Arc(engine::Vector3 a, engine::Vector3 b, float speed = 0) {
        from->SetLocalPosition(a);
        to->SetLocalPosition(b);
        engine::Object* arch = AssetBundleCache::GetInstantiatedTemplate("Download/UiScene/Pack_QuestMap/DrawArch.prefab");
        EXPECT_NE(arch, nullptr);
        arch->SetParent(route, false);
        auto* draw = arch->GetComponent<DrawSymbolToSymbol>();
        draw->A = from->Find("Icon");
        draw->B = to->Find("Icon");
        draw->width = 15;
        draw->UvSpeed = speed;
        draw->TextureName = "Download/UiScene/Pack_QuestMap/route_arrow_1.png";
        return *draw;
    }
    /// Steps until the arc has its curve; the frames it took.
    int StepToMesh(const DrawSymbolToSymbol& arc) {
        int frames = 0;
        while (arc.points.empty() && frames < 10) test.Step(), ++frames;
        return frames;
    }

    testing_support::TestRuntime test;
    engine::Object* route = nullptr;
    engine::Object* from = nullptr;
    engine::Object* to = nullptr;
};

// The curve's 30 points give 29 quads that share no vertices: 29 * 4 = 116 vertices and 29 * 6 =
// 174 indices.
TEST_F(DrawSymbolToSymbolTest, RibbonHasTwentyNineSeparateQuadsThinAtTheEnds) {
    DrawSymbolToSymbol& arc = Arc({0, 0, 0}, {290, 0, 0});
    StepToMesh(arc);
    const engine::UiMesh& mesh = arc.GetObject().GetComponent<engine::CanvasMesh>()->Mesh();
    ASSERT_EQ(mesh.vertices.size(), 116u);
    ASSERT_EQ(mesh.indices.size(), 174u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.x, 0);
    // Vertex 113 is the second one of quad 28 (28 * 4 + 1) and lies at point 29. The divisor is
    // the point count, so u ends at 29/30 and does not reach 1.
    EXPECT_FLOAT_EQ(mesh.vertices[113].uv.x, 29.0f / 30);
    EXPECT_EQ(mesh.vertices[2].uv.y, 1);
    const std::vector<int> first{0, 1, 2, 0, 2, 3};
    EXPECT_EQ(std::vector<int>(mesh.indices.begin() + 6, mesh.indices.begin() + 12),
              (std::vector<int>{4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(std::vector<int>(mesh.indices.begin(), mesh.indices.begin() + 6), first);
    // Vertices 0 and 3 of a quad face each other across the ribbon, so half their distance is the
    // half-width. The arc's width of 15 is that half-width at the middle; at both ends it shrinks
    // to 0.2 * 15 = 3.
    const auto halfWidth = [&](int quad) {
        const engine::Vector2 a = mesh.vertices[quad * 4].position, d = mesh.vertices[quad * 4 + 3].position;
        return std::hypot(d.x - a.x, d.y - a.y) / 2;
    };
    EXPECT_NEAR(halfWidth(0), 0.2f * 15, 1e-3);
    EXPECT_NEAR(halfWidth(28), 0.2f * 15, 1e-3);
    EXPECT_NEAR(halfWidth(14), 15, 1e-3);
    for (const engine::UiVertex& v : mesh.vertices) EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
}

TEST_F(DrawSymbolToSymbolTest, CurveRisesBySixthOfTheChordAndBowsByTwentyFiveAtKMinusOne) {
    // The icons sit at x 0 inside their symbols: k = (0 - 568) / 568 = -1 along the whole curve.
    DrawSymbolToSymbol& arc = Arc({100, 50, 0}, {400, 50, 0});
    StepToMesh(arc);
    ASSERT_EQ(arc.points.size(), 30u);
    // The points are relative to the start symbol: x runs from 0 to 300, not from 100 to 400.
    EXPECT_FLOAT_EQ(arc.points.front().x, 0);
    EXPECT_FLOAT_EQ(arc.points.back().x, 300);
    EXPECT_NEAR(arc.points.back().y, 0, 1e-4);
    // t = 14/29 and 15/29 straddle the middle, where t(1 - t) is nearly 1/4.
    const float t = 14.0f / 29;
    // With t = 14/29, t(1 - t) is 210/841, about 0.2497, so the point lies near x 119.86 and y
    // 49.94. The bow pulls x back from 144.83 on the straight chord.
    EXPECT_NEAR(arc.points[14].y, 300 * t * (1 - t) / 1.5f, 1e-3);
    EXPECT_NEAR(arc.points[14].x, t * 300 - 100 * t * (1 - t), 1e-3);
    EXPECT_NEAR(300 * 0.25f / 1.5f, 50, 1e-4) << "the rise at the middle is |d| / 6";
    EXPECT_NEAR(100 * 0.25f, 25, 1e-4);
    EXPECT_FLOAT_EQ(arc.GetObject().LocalPosition().x, 100) << "placed on the start symbol";
}

// The arguments are the point before, the point itself and the point after; an end of the curve
// passes nullopt for the missing neighbour. With no direction to turn, the result must be zero,
// since normalizing a zero length would put NaN into the mesh.
TEST_F(DrawSymbolToSymbolTest, CoincidentPointsGiveAZeroNormal) {
    EXPECT_EQ(DrawSymbolToSymbol::CalcNormal(engine::Vector2{1, 1}, {1, 1}, engine::Vector2{1, 1}), (engine::Vector2{0, 0}));
    EXPECT_EQ(DrawSymbolToSymbol::CalcNormal(std::nullopt, {0, 0}, std::nullopt), (engine::Vector2{0, 0}));
    // One neighbour is enough: the direction +x turns to a normal of -y.
    const engine::Vector2 n = DrawSymbolToSymbol::CalcNormal(std::nullopt, {0, 0}, engine::Vector2{2, 0});
    EXPECT_FLOAT_EQ(n.x, 0);
    EXPECT_FLOAT_EQ(n.y, -1);
    // Both symbols on one spot make every chord zero, which takes the same case through the whole
    // mesh.
    DrawSymbolToSymbol& arc = Arc({10, 10, 0}, {10, 10, 0});
    StepToMesh(arc);
    for (const engine::UiVertex& v : arc.GetObject().GetComponent<engine::CanvasMesh>()->Mesh().vertices)
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
}

struct DrawSymbolToSymbolReveal : DrawSymbolToSymbolTest, testing::WithParamInterface<float> {};

TEST_P(DrawSymbolToSymbolReveal, TakesTenFramesAfterTheMesh) {
    DrawSymbolToSymbol& arc = Arc({0, 0, 0}, {300, 0, 0});
    // The preset of 1 would count as already revealed, so it shows that building the mesh starts
    // the reveal over.
    arc.rate = GetParam();
    bool started = false;
    arc.StartFunc = [&] { started = true; };
    EXPECT_EQ(StepToMesh(arc), 3) << "the mesh comes two frames after the first";
    EXPECT_TRUE(started);
    // The mesh is built before the frame's late step, which reveals the first tenth.
    EXPECT_FLOAT_EQ(arc.rate, 0.1f) << "building the mesh resets the reveal";
    // The mesh's own frame brought the rate to 0.1; eight more bring it to 0.9, and the tenth
    // completes it.
    test.Step(8);
    EXPECT_FALSE(arc.IsCompletion());
    test.Step();
    EXPECT_TRUE(arc.IsCompletion());
    EXPECT_FLOAT_EQ(arc.material->GetFloat("_Rate"), 1);
}

INSTANTIATE_TEST_SUITE_P(Preset, DrawSymbolToSymbolReveal, testing::Values(0.0f, 1.0f));

struct DrawSymbolToSymbolPulseCase {
    const char* name;
    float speed;
    bool endDraw;
    int pulses;
};

struct DrawSymbolToSymbolPulse : DrawSymbolToSymbolTest, testing::WithParamInterface<DrawSymbolToSymbolPulseCase> {};

TEST_P(DrawSymbolToSymbolPulse, OncePerScrollCycle) {
    DrawSymbolToSymbol& arc = Arc({0, 0, 0}, {300, 0, 0}, GetParam().speed);
    arc.EndDraw = GetParam().endDraw;
    StepToMesh(arc);
    int pulses = 0;
    // Pulses are counted on the change from false to true, so a signal that lasts several frames
    // counts once. Starting from the present state keeps a signal already raised from counting.
    bool was = arc.signalFunc;
    float lowest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        test.Step();
        if (arc.signalFunc && !was) {
            ++pulses;
            // The scroll runs downward from 0, and the signal has to come just before -1, in the
            // last step or two of a cycle.
            EXPECT_LE(arc.UvSc, -0.98f);
            EXPECT_GT(arc.UvSc, -0.99f - 1e-4f);
        }
        was = arc.signalFunc;
        lowest = std::min(lowest, arc.UvSc);
    }
    EXPECT_EQ(pulses, GetParam().pulses);
    if (GetParam().speed == 0) EXPECT_EQ(lowest, 0) << "a base arc never scrolls";
    else EXPECT_LT(lowest, -0.9f);
}

// At 0.01 a frame, 300 frames hold three cycles of about 100 frames. Without EndDraw the arc still
// scrolls but must not signal.
INSTANTIATE_TEST_SUITE_P(Arcs, DrawSymbolToSymbolPulse,
                         testing::Values(DrawSymbolToSymbolPulseCase{"Arrow", 0.01f, true, 3},
                                         DrawSymbolToSymbolPulseCase{"ArrowWithoutEndDraw", 0.01f, false, 0},
                                         DrawSymbolToSymbolPulseCase{"Base", 0, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawSymbolToSymbolTest, FadeTakesElevenFramesAndStopsFunc) {
    engine::NullRenderer::Instance().SetRecordsCanvasMeshes(true);
    DrawSymbolToSymbol& arc = Arc({0, 0, 0}, {300, 0, 0});
    int calls = 0;
    arc.Func = [&] { ++calls; };
    StepToMesh(arc);
    // More than the nine frames the reveal still needs, so the fade starts from a fully drawn arc.
    test.Step(12);
    const int before = calls;
    arc.FadeOut = true;
    std::vector<float> alphas;
    for (int frame = 0; frame < 13; ++frame) {
        test.Step();
        alphas.push_back(arc.material->GetFloat("_Alpha"));
    }
    EXPECT_EQ(calls, before);
    // The first frame of the fade still shows 1 and the eleventh comes to 0 within rounding (1 -
    // 0.1 * 10). From the twelfth on the value must be exactly 0, neither negative nor left with a
    // remainder.
    for (int frame = 0; frame < 11; ++frame) EXPECT_NEAR(alphas[frame], 1 - 0.1f * frame, 1e-5) << frame;
    EXPECT_EQ(alphas[11], 0);
    EXPECT_EQ(alphas[12], 0);
    // The faded arc is still submitted as a mesh; only its alpha hides it.
    const auto& drawn = engine::NullRenderer::Instance().CanvasMeshes();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn.front().material->GetFloat("_Alpha"), 0);
    EXPECT_EQ(drawn.front().material->GetFloat("_Rate"), 1);
}

}  // namespace

namespace {

// Each frame adds a batch of 6 or 7, so the total may pass the limit by up to one batch. At 6 a
// frame, 101 frames would make 606, enough to reach the limit, and the five extra frames show that
// spawning has ended.
TEST_F(DrawSymbolToSymbolTest, SparkleSpawnerStopsAfterFiveHundred) {
    auto& spawner = test.Create("Sparkles").AddComponent<CreateSymbolToSymbol>();
    test.Step();
    EXPECT_GE(spawner.list.size(), 6u);
    EXPECT_LE(spawner.list.size(), 7u);
    test.Step(100);
    EXPECT_GT(spawner.list.size(), CreateSymbolToSymbol::MaxSparkles);
    EXPECT_LE(spawner.list.size(), CreateSymbolToSymbol::MaxSparkles + 7);
    const std::size_t made = spawner.list.size();
    test.Step(5);
    EXPECT_EQ(spawner.list.size(), made);
    EXPECT_EQ(spawner.list.front()->Parent()->Name(), "Symbol");
    EXPECT_FLOAT_EQ(spawner.list.front()->LocalPosition().z, 1);
}

}  // namespace
