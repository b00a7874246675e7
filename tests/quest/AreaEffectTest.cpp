/*
 * Checks which area shows its environment effect, how the effect fades and when it is removed. The
 * fixture scrolls the map content with LookAt; an area that comes to hold the tested point loads
 * its pack and puts the effect under a common node, where Effect finds it. Loading runs on a
 * worker, so tests first wait with StepUntilShown and only then count frames. The later tests open
 * a route map, which changes the tested point to the character or its symbol and turns the mask
 * off.
 */
#include "quest/map/AreaEffect.h"

#include "BareRouteMap.h"
#include "MotionFixture.h"
#include "engine/Asset.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/InputServices.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "quest/QuestComponents.h"
#include "quest/map/AreaEffectInOut.h"
#include "quest/map/AreaEffectManager.h"
#include "quest/map/ContentLocal.h"
#include "quest/map/Map.h"
#include "quest/routes/EpisodeQuest.h"
#include "quest/routes/MiniChara.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

/// An effect manager over three areas of the content, 200 wide around x 0 (effect 1), x 300 (effect
/// 0) and x 600 (effect 2, whose pack is missing), with the sample effect pack and mask picture.
struct AreaEffectTest : script_test::MotionFixture {
    void SetUp() override {
        MotionFixture::SetUp();
        EpisodeQuest::Reset();
        // The effects come from packed samples, so without them there is nothing to test. The skip
        // leaves SetUp here, and the pointers below stay null.
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        RegisterQuestComponents(test.runtime.Registry());
        // The pack of effect 2 is deliberately not among these, which makes the third area's load
        // fail.
        for (const char* bundle : {"Download/Prefabs/Pack_MapEnv001", "Download/UiScene/Pack_QuestMap"}) ASSERT_TRUE(CopySample(bundle));
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_QuestMap"));
        engine::Object& map = test.Create("QuestMap");
        // This object stands for the scrolled content. Moving it is how LookAt changes what lies
        // under the screen centre.
        probe = &test.Create("RefPosDM", &map);
        probe->AddComponent<ContentLocal>();
        node = &test.Create(AreaEffect::NodeName);
        test.Create(MiniChara::ObjectName).AddComponent<MiniChara>();
        engine::Object& root = test.Create("AreaEffect");
        root.AddComponent<engine::RectTransform>();
        manager = &root.AddComponent<AreaEffectManager>();
        first = &Area(root, 1, 0);
        Area(root, 0, 300);
        missing = &Area(root, 2, 600);
        // Starts far to the left of the areas, so that no load has begun when a test makes its
        // first move.
        LookAt(-1000);
    }
    // Each area is 200 wide around x, so the one at 300 reaches from 200 to 400 and the three
    // never overlap. Number 0 stands for an area without an effect.
    AreaEffect& Area(engine::Object& root, int32_t envNo, float x) {
        engine::Object& area = test.Create("Area", &root);
        area.AddComponent<engine::RectTransform>();
        auto& effect = area.AddComponent<AreaEffect>();
        effect.EnvNo = envNo;
        auto& rect = test.Create("Rect", &area).AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({200, 200});
        rect.SetAnchoredPosition({x, 0});
        return effect;
    }
    /// Scrolls the content so that the screen centre lies over x; two frames, as the areas and the
    /// manager step in no fixed order.
    void LookAt(float x) {
        // The content moves against the view: for x 300 it is placed 300 left of the centre, which
        // brings its point 300 under the centre.
        probe->SetPosition({Map::ScreenCenterX - x, Map::ScreenCenterY, 0});
        test.Step(2);
    }
    // Looks for the effect by the name of the first area's pack, so it stays null for the other
    // areas.
    engine::Object* Effect() const { return node->Find("env001"); }
    /// Steps while the area's pack loads, giving the loader's worker the processor between frames.
    void StepWhileLoading(const AreaEffect& area) {
        // The load takes real time and no fixed number of frames, so the wait is bounded by a
        // clock. A load that hangs fails the check below after 20 seconds instead of blocking the
        // run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (area.currentRoutine && std::chrono::steady_clock::now() < deadline) {
            test.Step();
            std::this_thread::yield();
        }
        EXPECT_FALSE(area.currentRoutine) << "the load did not end";
    }
    // Covers the first area only. A finished load is not enough, as it can also end without an
    // effect, so the result says whether one is there.
    bool StepUntilShown() {
        StepWhileLoading(*first);
        return Effect() != nullptr;
    }
    static float Alpha(const engine::Object& effect) { return effect.GetComponent<engine::CanvasGroup>()->Alpha(); }

    engine::Object* probe = nullptr;
    engine::Object* node = nullptr;
    AreaEffectManager* manager = nullptr;
    AreaEffect* first = nullptr;
    AreaEffect* missing = nullptr;
};

TEST_F(AreaEffectTest, TheAreaUnderTheScreenCentreFadesItsEffectInAThirtiethAFrame) {
    LookAt(0);
    ASSERT_TRUE(StepUntilShown());
    engine::Object& effect = *Effect();
    EXPECT_EQ(effect.Parent(), node);
    EXPECT_EQ(first->EnvEffect(), &effect);
    EXPECT_NE(effect.GetComponent<AreaEffectInOut>(), nullptr);
    // The fade may have begun during the wait, so the test measures the gain of a single frame and
    // not an absolute value.
    const float before = Alpha(effect);
    test.Step();
    EXPECT_NEAR(Alpha(effect) - before, 1.0f / 30, 1e-4f);
    // With the frame above this makes 30, enough for a whole fade from any start; the value must
    // then stop at 1.
    test.Step(29);
    EXPECT_FLOAT_EQ(Alpha(effect), 1);
}

TEST_F(AreaEffectTest, TheMaskParametersAreSetOnceOnCopiesOfTheImagesMaterials) {
    LookAt(0);
    ASSERT_TRUE(StepUntilShown());
    const engine::Screen& screen = test.runtime.Service<engine::InputServices>().GetScreen();
    const auto spot = AssetBundleCache::GetSprite(AreaEffect::MaskPath);
    ASSERT_NE(spot, nullptr);
    int images = 0;
    for (const engine::Image* image : Effect()->GetComponentsInChildren<engine::Image>(true)) {
        const auto& material = image->GetMaterial();
        ASSERT_NE(material, nullptr);
        // The values are written to copies, so the materials shared through the pack keep their
        // own.
        EXPECT_TRUE(material->IsCopy());
        EXPECT_FLOAT_EQ(material->GetFloat("_maskMaxX"), static_cast<float>(screen.Width()));
        EXPECT_FLOAT_EQ(material->GetFloat("_maskMaxY"), static_cast<float>(screen.Height()));
        EXPECT_EQ(material->GetTexture("_MaskTex"), spot->texture);
        EXPECT_FLOAT_EQ(material->GetFloat("_MaskAlpha"), 1);
        ++images;
    }
    // Without this the test would pass if the effect had no images and the loop never ran.
    EXPECT_GT(images, 0);
}

struct AreaEffectLeaveCase {
    const char* name;
    float to;
};

class AreaEffectLeave : public AreaEffectTest, public testing::WithParamInterface<AreaEffectLeaveCase> {};

TEST_P(AreaEffectLeave, FadesTheEffectOutAThirtiethAFrameAndShowsNone) {
    LookAt(0);
    ASSERT_TRUE(StepUntilShown());
    // Thirty frames bring the effect to full opacity, so that the fade out has its whole length to
    // run.
    test.Step(30);
    // The effect is destroyed at the end of its fade, and the Ref turns empty then, which is what
    // the last checks look at.
    const engine::Ref<engine::Object> effect = Effect();
    LookAt(GetParam().to);
    test.Step();
    ASSERT_TRUE(effect);
    const float before = Alpha(*effect);
    EXPECT_LT(before, 1);
    test.Step();
    EXPECT_NEAR(before - Alpha(*effect), 1.0f / 30, 1e-4f);
    test.Step(30);
    EXPECT_FALSE(effect);
    EXPECT_EQ(node->Children().size(), 0u);
}

// x 1000 lies outside the three areas, while x 300 lies in the area with effect 0. Both must end
// the old effect in the same way.
INSTANTIATE_TEST_SUITE_P(Leaves, AreaEffectLeave,
                         testing::Values(AreaEffectLeaveCase{"IntoNoArea", 1000}, AreaEffectLeaveCase{"IntoAnAreaWithoutEffect", 300}),
                         [](const testing::TestParamInfo<AreaEffectLeaveCase>& info) { return std::string(info.param.name); });

TEST_F(AreaEffectTest, WithoutARouteMapTheScreenCentreCountsNotTheCharacter) {
    // The character stands in the middle of the first area and the screen centre far outside, so
    // an effect could appear only if the character counted.
    MiniChara::Instance()->GetObject().SetLocalPosition({0, 0, 0});
    LookAt(1000);
    test.Step(10);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_FALSE(first->InRect);
}

TEST_F(AreaEffectTest, AnEffectPackThatFailsShowsNothingAndItsAreaStillLetsGo) {
    LookAt(600);
    StepWhileLoading(*missing);
    EXPECT_EQ(missing->EnvEffect(), nullptr);
    // The routine has to end after a failure too, because StepWhileLoading takes a set routine for
    // a load still running.
    EXPECT_FALSE(missing->currentRoutine.has_value());
    EXPECT_EQ(node->Children().size(), 0u);
    EXPECT_GT(Logged("Pack_MapEnv002"), 0) << logged;
    // Leaves the failed area and comes back to it, to show that it neither blocks the next area's
    // effect nor keeps the next one from fading out and returning.
    LookAt(0);
    ASSERT_TRUE(StepUntilShown());
    LookAt(600);
    // A fade out takes 30 frames; the others leave room for noticing the move and removing the
    // object.
    test.Step(32);
    EXPECT_EQ(Effect(), nullptr);
    LookAt(0);
    EXPECT_TRUE(StepUntilShown());
}

TEST_F(AreaEffectTest, ARefreshKeepsTheShownEffectInsteadOfAddingAnother) {
    LookAt(0);
    ASSERT_TRUE(StepUntilShown());
    // The refresh makes the manager choose again while the same area still holds the centre. The
    // node must keep its one child, and the area must still own it.
    manager->Refresh();
    test.Step(10);
    EXPECT_EQ(node->Children().size(), 1u);
    EXPECT_EQ(first->EnvEffect(), Effect());
}

TEST_F(AreaEffectTest, DestroyingTheAreaTakesItsEffectAtOnce) {
    LookAt(0);
    ASSERT_TRUE(StepUntilShown());
    // No frame is stepped between this and the check, so the effect has to go together with the
    // area and not through a fade.
    test.runtime.DestroyImmediate(first->GetObject());
    EXPECT_EQ(Effect(), nullptr);
}

/// The route map of world symbol sym001: a bare pack, framed when it has the child "Bg".
struct AreaEffectRouteTest : AreaEffectTest {
    void TearDown() override {
        // Clears the route map's shared state before the base fixture goes, so that the next test
        // starts without a route map.
        EpisodeQuest::Reset();
        AreaEffectTest::TearDown();
    }
    // A failed assertion returns only from this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void OpenRouteMap(bool framed) { ASSERT_NE(quest_testing::OpenBareRouteMap(*this, framed), nullptr); }
};

struct AreaEffectLayoutCase {
    const char* name;
    bool routeMap;
    bool framed;
    bool firstHolds;
    bool missingHolds;
};

class AreaEffectLayout : public AreaEffectRouteTest, public testing::WithParamInterface<AreaEffectLayoutCase> {};

// The three candidate points lie in different places: the screen centre at 1000 in no area, the
// character at 0 in the first and its symbol at 600 in the last. The two flags therefore show
// which point was tested: the centre without a route map, the character on an open one and the
// symbol on a framed one.
TEST_P(AreaEffectLayout, TestsTheCentreTheCharacterOrItsSymbol) {
    const AreaEffectLayoutCase& c = GetParam();
    if (c.routeMap) {
        ASSERT_NO_FATAL_FAILURE(OpenRouteMap(c.framed));
    }
    test.Step();  // the route map's set-up places the character itself
    MiniChara* chara = MiniChara::Instance();
    engine::Object& symbol = test.Create("point");
    symbol.SetLocalPosition({600, 0, 0});
    chara->InSymbol = &symbol;
    chara->GetObject().SetLocalPosition({0, 0, 0});
    LookAt(1000);
    EXPECT_EQ(first->InRect, c.firstHolds);
    EXPECT_EQ(missing->InRect, c.missingHolds);
}

INSTANTIATE_TEST_SUITE_P(Layouts, AreaEffectLayout,
                         testing::Values(AreaEffectLayoutCase{"NoRouteMap", false, false, false, false},
                                         AreaEffectLayoutCase{"Open", true, false, true, false},
                                         AreaEffectLayoutCase{"Framed", true, true, false, true}),
                         [](const testing::TestParamInfo<AreaEffectLayoutCase>& info) { return std::string(info.param.name); });

TEST_F(AreaEffectRouteTest, AnEffectMadeUnderAnOpenRouteMapKeepsItsMaskOffAfterTheMapCloses) {
    ASSERT_NO_FATAL_FAILURE(OpenRouteMap(false));
    MiniChara::Instance()->GetObject().SetLocalPosition({0, 0, 0});
    // The centre is moved away from the areas, so the effect appears because of the character at 0
    // alone.
    LookAt(1000);
    ASSERT_TRUE(StepUntilShown());
    // Looks the effect up anew on each call, so the later check reads the materials as they are
    // after the map has closed.
    const auto alphas = [this] {
        std::vector<float> values;
        for (const engine::Image* image : Effect()->GetComponentsInChildren<engine::Image>(true))
            values.push_back(image->GetMaterial()->GetFloat("_MaskAlpha"));
        return values;
    };
    // An empty list would let the loops below pass without checking anything.
    ASSERT_FALSE(alphas().empty());
    for (const float alpha : alphas()) EXPECT_FLOAT_EQ(alpha, 0);
    test.runtime.DestroyImmediate(EpisodeQuest::Instance()->GetObject());
    EpisodeQuest::Reset();
    // With the map gone the screen centre counts again. It is moved into the first area before
    // another frame runs, so the area keeps its effect, and the check meets the same one and not a
    // new one made with the mask on.
    LookAt(0);
    ASSERT_NE(Effect(), nullptr);
    for (const float alpha : alphas()) EXPECT_FLOAT_EQ(alpha, 0);
}

}  // namespace
