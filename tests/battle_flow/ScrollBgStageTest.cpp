/*
 * Runs the forest and harbour sample stages through the real scroller and renderer. The scrolling
 * tests enter the battle, place a stage's bg and fg prefabs under the two canvases, and compare
 * layer positions before and after a step. The picture tests leave the battle out: they put the
 * same prefabs on canvases of 1136 by 640, draw one frame headless and compare single pixels. The
 * expected distances rest on a ground of 5 units a frame, of which each layer takes its own share
 * plus a drift.
 */
#include "BattleSceneFixture.h"

#include "battle/flow/FrontLineCollider.h"
#include "battle/flow/ScrollBg.h"
#include "battle/flow/ScrollBgManager.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/RawImage.h"
#include "engine/SdlRenderer.h"
#include "support/FramePixels.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <string>
#include <vector>

namespace {

using battle_flow_testing::BattleSceneTest;

/// The sample stages in the battle scene, placed under its canvases as the view places them.
class ScrollBgStage : public BattleSceneTest {
protected:
    // Reports failure when the battle cannot be entered, the bundle does not load or the
    // background is absent. A stage without a foreground still counts as success, so a test that
    // reads foreground layers has to check for them itself.
    bool EnterWithStage(const std::string& stage) {
        if (!EnterBattle()) return false;
        // Held as a boss on the field holds it, so that an empty field does not stop the ground.
        if (engine::Object* front = Find("FlontLine")) front->GetComponent<FrontLineCollider>()->SetEnabled(false);
        if (!AssetBundleCache::LoadAssetBundle(stage)) return false;
        // The instance is renamed so that layers can be found by fixed paths such as
        // "CanvasBg/bg/Sky", whatever name it was created with.
        if (engine::Object* bg = AssetBundleCache::GetInstantiatedTemplate(stage + "/bg.prefab", Find("CanvasBg")))
            bg->SetName("bg");
        if (engine::Object* fg = AssetBundleCache::GetInstantiatedTemplate(stage + "/fg.prefab", Find("CanvasFg")))
            fg->SetName("fg");
        return Find("CanvasBg/bg") != nullptr;
    }
    // Neither helper checks the result of Find, so the path must exist, and U() also needs a
    // RawImage there.
    float X(const char* path) const { return Find(path)->LocalPosition().x; }
    float U(const char* path) const { return Find(path)->GetComponent<engine::RawImage>()->UvRect().x; }
    std::string MaterialOf(const char* path) const {
        // Looking for the base type Graphic finds an Image as well as a RawImage.
        const auto* image = Find(path)->GetComponent<engine::Graphic>();
        return image->GetMaterial() ? image->GetMaterial()->Name() : "none";
    }
};

TEST_F(ScrollBgStage, TheForestSlidesEachLayerByItsShareOfTheGroundAndItsOwnDrift) {
    ASSERT_TRUE(EnterWithStage("Download/BgStage/Pack_bg0001"));
    ASSERT_NE(Find("CanvasFg/fg"), nullptr);
    // Position layers start wherever the prefab puts them, so their places are noted first and
    // only the difference is checked. UV offsets start at 0 and are compared directly.
    const float mountains = X("CanvasBg/bg/Mountains1"), mist = X("CanvasBg/bg/Mist2");
    const float grass = X("CanvasFg/fg/Grass1"), sky = X("CanvasBg/bg/Sky");
    ASSERT_EQ(ScrollBgManager::GroundScrollSpeed(), ScrollBgManager::DefaultGroundScrollSpeed);
    test.Step();
    EXPECT_NEAR(X("CanvasBg/bg/Mountains1"), mountains - 1, 1e-3) << "a fifth of the ground";
    EXPECT_NEAR(X("CanvasBg/bg/Mist2"), mist - 0.5f, 1e-3) << "drift only";
    EXPECT_NEAR(X("CanvasFg/fg/Grass1"), grass - 6.5f, 1e-3) << "the foreground outruns the ground";
    EXPECT_EQ(X("CanvasBg/bg/Sky"), sky);
    EXPECT_NEAR(U("CanvasBg/bg/Ground"), 5.0f / 2048, 1e-6);
    // The clouds take 0.25 pixels from the ground and 0.3 from their own drift, on a texture 512
    // wide.
    EXPECT_NEAR(U("CanvasBg/bg/Clouds"), (0.25f + 0.3f) / 512, 1e-6);
    EXPECT_EQ(MaterialOf("CanvasBg/bg/Ground"), "DefaultBGHorizontalScrollMaterial");
    EXPECT_EQ(MaterialOf("CanvasBg/bg/Mountains1"), "DefaultBGMaterial");
    // The stage supplies its own shadow colours in place of the defaults, which are all zeros for
    // the additional colour and all ones for the blending one.
    EXPECT_EQ(ScrollBgManager::AdditionalShadowColor(), (engine::Color{0.04f, 0.06f, 0, 0}));
    EXPECT_EQ(ScrollBgManager::BlendingShadowColor(), (engine::Color{0.55f, 0.68f, 0.45f, 1}));
}

TEST_F(ScrollBgStage, TheForestsTilesTakeTurnsAcrossTheScreen) {
    ASSERT_TRUE(EnterWithStage("Download/BgStage/Pack_bg0001"));
    // 2.6 units a frame for 900 frames: past the loop's 2272 units, so each tile wraps from -1136 to 1136.
    for (int frame = 0; frame < 900; ++frame) {
        // 60 units a second is 2 a frame, and the grass moves at 1.3 times the ground, as 6.5 to 5
        // in the test above shows.
        ScrollBgManager::SetGroundScrollSpeed(60);
        test.Step();
        const float one = X("CanvasFg/fg/Grass1"), two = X("CanvasFg/fg/Grass2");
        // The lower bound is exclusive because a tile that lands exactly on -1136 already wraps,
        // while 1136 itself can be reached.
        ASSERT_GT(one, -1136.0f);
        ASSERT_LE(one, 1136.0f);
        // The tiles stay half a loop apart. When one wraps from -1136 to 1136 the other is near 0,
        // so the distance is 1136 on both sides of the jump.
        ASSERT_NEAR(std::abs(one - two), 1136, 2) << "frame " << frame;
    }
}

TEST_F(ScrollBgStage, TheHarbourHasNoForegroundAndStillScrolls) {
    ASSERT_TRUE(EnterWithStage("Download/BgStage/Pack_bg0002"));
    EXPECT_EQ(Find("CanvasFg/fg"), nullptr);
    const float warehouses = X("CanvasBg/bg/Warehouses1");
    test.Step();
    // The warehouses take half of the ground's 5 units.
    EXPECT_NEAR(X("CanvasBg/bg/Warehouses1"), warehouses - 2.5f, 1e-3);
    EXPECT_NEAR(U("CanvasBg/bg/Pier"), 5.0f / 2048, 1e-6);
    // The sea takes 1.5 from the ground and 4 units a second of drift, 4/30 a frame, which is
    // above the 0.1 that a UV drift has to exceed.
    EXPECT_NEAR(U("CanvasBg/bg/Sea"), (1.5f + 4.0f / 30) / 1024, 1e-6) << "a drift of 0.133 a frame counts";
}

// A point in the captured frame, counted from the top left, with the exact colour expected there;
// the layer name is printed when it differs.
struct StagePixel {
    int x, yFromTop;
    std::array<int, 3> rgb;
    const char* layer;
};

struct StagePicture {
    const char* name;
    const char* stage;
    std::vector<StagePixel> pixels;
};

class ScrollBgStagePicture : public ScrollBgStage, public testing::WithParamInterface<StagePicture> {};

TEST_P(ScrollBgStagePicture, DrawsItsLayersInOrder) {
    auto renderer = engine::SdlRenderer::Headless(1136, 640);
    ASSERT_TRUE(renderer) << renderer.Error();
    const std::string stage = GetParam().stage;
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(stage));
    // Both canvases have the size of the render target, so layout units and captured pixels match
    // one to one.
    engine::Object& back = testing_support::MakeCanvas(test.runtime, {1136, 640}, "CanvasBg");
    engine::Object& front = testing_support::MakeCanvas(test.runtime, {1136, 640}, "CanvasFg");
    // The higher sorting order draws the foreground last. Without it nothing here would settle
    // which canvas covers the other.
    front.GetComponent<engine::Canvas>()->SetSortingOrder(1);
    ASSERT_NE(AssetBundleCache::GetInstantiatedTemplate(stage + "/bg.prefab", &back), nullptr);
    // The result is not asserted, because the harbour has no foreground prefab.
    AssetBundleCache::GetInstantiatedTemplate(stage + "/fg.prefab", &front);
    (*renderer)->Render(test.runtime);
    const engine::Texture frame = (*renderer)->Capture();
    for (const StagePixel& pixel : GetParam().pixels)
        EXPECT_EQ(testing_support::RgbAt(frame, pixel.x, pixel.yFromTop), pixel.rgb) << pixel.layer;
    // This comes after the pixel checks, which use EXPECT so that a mismatch does not end the test
    // before the frame can be kept.
    testing_support::KeepFrameOnFailure(**renderer, std::string(GetParam().name) + ".png");
}

// The points are chosen where layers meet: the forest's last one is five rows above the bottom
// edge, where grass covers the ground, and the harbour's two at height 440 lie in a gap between
// warehouses and on a warehouse.
INSTANTIATE_TEST_SUITE_P(
    Samples, ScrollBgStagePicture,
    testing::Values(StagePicture{"Forest", "Download/BgStage/Pack_bg0001",
                                 {{20, 10, {158, 209, 245}, "sky"},
                                  {20, 440, {46, 96, 52}, "trees"},
                                  {20, 520, {140, 108, 70}, "ground"},
                                  {20, 635, {58, 120, 48}, "grass in front"}}},
                    StagePicture{"Harbour", "Download/BgStage/Pack_bg0002",
                                 {{20, 10, {245, 199, 148}, "sky"},
                                  {20, 440, {40, 96, 150}, "sea between the warehouses"},
                                  {60, 440, {176, 160, 138}, "warehouse"},
                                  {20, 520, {120, 92, 60}, "pier"}}}),
    [](const testing::TestParamInfo<StagePicture>& info) { return std::string(info.param.name); });

}  // namespace
