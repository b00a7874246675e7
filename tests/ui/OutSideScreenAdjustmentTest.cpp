/*
 * Checks how the base scene is fitted to screens of different shapes, and how an icon keeps a
 * constant world scale below scaled parents. The first fixture sets a resolution, builds the scene
 * and adds the letterbox components; its tests then read canvas sizes, scaler match and side
 * bands. The design area is 1136 by 640: a screen with a wider aspect is matched by height and
 * gets a band on each side, while the others are matched by width and get none. A component makes
 * the wide-or-not decision once and keeps it when the resolution changes later.
 */
#include "ui/OutSideScreenAdjustment.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Image.h"
#include "engine/InputServices.h"
#include "engine/RectTransform.h"
#include "shell/BaseScene.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"
#include "ui/ConstantLossScale.h"
#include "ui/OutSideTiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using engine::Vector2;

struct ScreenAdjustmentTest : testing::Test {
    testing_support::TestRuntime test;

    engine::Screen& Screen() { return test.runtime.Service<engine::InputServices>().GetScreen(); }
    /// The base scene on a screen of the size, with the letterbox components as the start scene adds them.
    void Build(int width, int height) {
        // Must come before the components: no frame is stepped here, yet the table test reads
        // finished sizes right after Build, so the adjustment works from the resolution it finds
        // when it is added.
        Screen().SetResolution(width, height);
        BuildBaseScene(test.runtime);
        System().AddComponent<OutSideScreenAdjustment>();
        Main().AddComponent<OutSideScreenAdjustment>();
        Main().AddComponent<OutSideTiles>();
    }
    engine::Object& System() { return *test.runtime.Find("SystemAdjustmentCanvas"); }
    engine::Object& Main() { return *test.runtime.Find("MainAdjustmentCanvas"); }
    static Vector2 SizeOf(const engine::Object& object) { return object.GetComponent<engine::RectTransform>()->Size(); }
    static float Match(const engine::Object& root) { return root.GetComponent<engine::CanvasScaler>()->MatchWidthOrHeight(); }
};

struct ScreenCase {
    const char* what;
    int width, height;
    bool wide;
    Vector2 canvas;  // the size of the canvases below the roots
    float band;      // the width of each band; 0: no bands
};

class ScreenAdjustmentTable : public ScreenAdjustmentTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenAdjustmentTable, SizesTheCanvasesAndBuildsTheBandsOnWideScreensOnly) {
    const ScreenCase& screen = GetParam();
    Build(screen.width, screen.height);
    for (engine::Object* root : {&System(), &Main()}) {
        EXPECT_EQ(root->GetComponent<OutSideScreenAdjustment>()->IsWide(), screen.wide);
        // Match 1 scales by height and 0 by width, so the design height fills a wide screen and
        // the design width fills the rest.
        EXPECT_EQ(Match(*root), screen.wide ? 1 : 0);
    }
    for (const char* path : {"SystemAdjustmentCanvas/SystemCanvas", "MainAdjustmentCanvas/MainCanvas"}) {
        const engine::Object& canvas = *test.runtime.Find(path);
        // With the width matched, 1280 by 800 gives 800 * 1136 / 1280 = 710 units of height; on
        // wide screens the canvas stays at 1136 by 640.
        EXPECT_NEAR(SizeOf(canvas).x, screen.canvas.x, 0.01f) << path;
        EXPECT_NEAR(SizeOf(canvas).y, screen.canvas.y, 0.01f) << path;
        EXPECT_EQ(canvas.LocalScale(), engine::Vector3::One());
    }
    engine::Object& tiles = *test.runtime.Find("MainAdjustmentCanvas/TilePosition");
    if (screen.band == 0) {
        EXPECT_EQ(tiles.ChildCount(), 0u);
        return;
    }
    ASSERT_EQ(tiles.ChildCount(), 2u);
    for (const char* name : {"TileLeft", "TileRight"}) {
        const engine::Object& band = *tiles.Find(name);
        EXPECT_NEAR(SizeOf(band).x, screen.band, 0.01f) << name;
        EXPECT_EQ(SizeOf(band).y, 640) << name;
        EXPECT_EQ(band.GetComponent<engine::Image>()->Type(), engine::ImageType::Tiled);
    }
    // Each band lies just outside one edge of the design area, out to the screen's edge.
    const float half = static_cast<float>(screen.width) / 2;
    const auto left = tiles.Find("TileLeft")->GetComponent<engine::RectTransform>()->WorldCorners();
    const auto right = tiles.Find("TileRight")->GetComponent<engine::RectTransform>()->WorldCorners();
    // Pixels per canvas unit when the height is matched. At 2436 by 1125 it is about 1.758, so the
    // left band has to end at 1218 - 568 * 1.758, about 219.6 pixels.
    const float scale = static_cast<float>(screen.height) / 640;
    EXPECT_NEAR(left[0].x, 0, 0.05f);
    EXPECT_NEAR(left[2].x, half - 568 * scale, 0.05f);
    EXPECT_NEAR(right[0].x, half + 568 * scale, 0.05f);
    EXPECT_NEAR(right[2].x, static_cast<float>(screen.width), 0.05f);
}

// FullHd is only just wide, with bands of about 0.89 units. 1775 by 1000 equals the design aspect
// of 1.775 exactly and must not count as wide, so the comparison is strict.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenAdjustmentTable,
    testing::Values(ScreenCase{"FullHd", 1920, 1080, true, {1136, 640}, (1920 * 640.0f / 1080 - 1136) / 2},
                    ScreenCase{"Tall", 2436, 1125, true, {1136, 640}, (2436 * 640.0f / 1125 - 1136) / 2},
                    ScreenCase{"SixteenTenths", 1280, 800, false, {1136, 710}, 0},
                    ScreenCase{"ExactlyTheDesignAspect", 1775, 1000, false, {1136, 640}, 0},
                    ScreenCase{"TheDesignSize", 1136, 640, false, {1136, 640}, 0}),
    testing_support::NameFromWhat());

TEST_F(ScreenAdjustmentTest, AChildWithoutACanvasKeepsItsSizeAndScale) {
    Screen().SetResolution(1920, 1080);
    BuildBaseScene(test.runtime);
    engine::Object& plain = System().CreateChild("Plain");
    plain.AddComponent<engine::RectTransform>().SetSizeDelta({300, 200});
    plain.SetLocalScale({2, 2, 1});
    System().AddComponent<OutSideScreenAdjustment>();
    EXPECT_EQ(plain.GetComponent<engine::RectTransform>()->SizeDelta(), (Vector2{300, 200}));
    EXPECT_EQ(plain.LocalScale(), (engine::Vector3{2, 2, 1}));
}

TEST_F(ScreenAdjustmentTest, AChangedRootSizeResizesWithTheFirstDecision) {
    Build(1920, 1080);
    // A screen of 1280 by 800 would not be wide on its own; the component keeps its first answer,
    // so the canvas stays at the design size.
    Screen().SetResolution(1280, 800);
    test.Step();
    EXPECT_NEAR(SizeOf(*test.runtime.Find("MainCanvas")).x, 1136, 0.01f);
    EXPECT_NEAR(SizeOf(*test.runtime.Find("MainCanvas")).y, 640, 0.01f) << "still wide";
    EXPECT_EQ(Match(Main()), 1);
    EXPECT_EQ(test.runtime.Find("TilePosition")->ChildCount(), 2u) << "the bands stay";

    // A second runtime starts with a decision for not wide. At 1280 by 1024 the width still gives
    // 1136 units and the height becomes 1024 * 1136 / 1280 = 908.8.
    testing_support::TestRuntime other;
    other.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1280, 800);
    BuildBaseScene(other.runtime);
    engine::Object& root = *other.runtime.Find("MainAdjustmentCanvas");
    root.AddComponent<OutSideScreenAdjustment>();
    other.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1280, 1024);
    other.Step();
    EXPECT_NEAR(SizeOf(*other.runtime.Find("MainCanvas")).x, 1136, 0.01f);
    EXPECT_NEAR(SizeOf(*other.runtime.Find("MainCanvas")).y, 908.8f, 0.01f) << "the root's new size";
}

TEST_F(ScreenAdjustmentTest, TheBandsShowTheTilePictureOnceTheCommonBundleIsLoaded) {
    const char* folder = std::getenv("CLIENT_SAMPLE_BUNDLES");
    if (!folder) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    // The cache is shared by the whole process, so it is emptied first for the check that no
    // sprite exists before the load, and again at the end for later tests.
    AssetBundleCache::Reset();
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(std::filesystem::path(folder).parent_path()));
    Build(2436, 1125);
    const engine::Image& band = *test.runtime.Find("TileLeft")->GetComponent<engine::Image>();
    test.Step();
    EXPECT_EQ(band.GetSprite(), nullptr) << "the bundle is not loaded yet";
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(OutSideTiles::TileBundlePath).Ok());
    test.Step();
    ASSERT_NE(band.GetSprite(), nullptr);
    EXPECT_EQ(band.GetSprite()->rect.width, 64);
    EXPECT_EQ(test.runtime.Find("TileRight")->GetComponent<engine::Image>()->GetSprite(), band.GetSprite());
    AssetBundleCache::Reset();
}

TEST_F(ScreenAdjustmentTest, ARootWithoutItsPartsIsLeftAsItIs) {
    Screen().SetResolution(1920, 1080);
    engine::Object& bare = test.Create("Bare");
    bare.AddComponent<OutSideScreenAdjustment>();
    bare.AddComponent<OutSideTiles>();
    test.Step();
    EXPECT_EQ(bare.ChildCount(), 0u);
}

struct ConstantLossScaleTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& root = test.Create("Root");
    engine::Object& parent = root.CreateChild("Parent");
    engine::Object& icon = parent.CreateChild("Icon");
};

TEST_F(ConstantLossScaleTest, KeepsTheWorldScaleAtItsShareOfTheRootsScale) {
    parent.SetLocalScale({2, 2, 1});
    icon.SetLocalScale({1, 1, 3});
    icon.AddComponent<ConstantLossScale>().SetScale(0.8f);
    test.Step();
    // The parent doubles the scale, so the local value is 0.8 / 2 = 0.4; z is set to 1 and loses
    // its 3.
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 0.4f);
    EXPECT_FLOAT_EQ(icon.LocalScale().y, 0.4f);
    EXPECT_EQ(icon.LocalScale().z, 1);
    test.Step(3);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 0.4f) << "stable from frame to frame";

    root.SetLocalScale({0.5f, 0.5f, 1});
    parent.SetLocalScale({4, 1, 1});
    test.Step();
    // Along x the root and parent give 0.5 * 4 = 2, so a local 0.2 yields the wanted 0.4; along y
    // they give 0.5, which needs a local 0.8.
    EXPECT_FLOAT_EQ(icon.LossyScale().x, 0.8f * 0.5f) << "Scale times the root's scale";
    EXPECT_FLOAT_EQ(icon.LossyScale().y, 0.8f * 0.5f);
}

TEST_F(ConstantLossScaleTest, AnAxisWhoseWorldScaleIsZeroKeepsItsLocalScaleAndAnOwnRootScalesAgainstOne) {
    // A zero parent scale leaves no local value that could reach the target on x, and dividing by
    // it would give infinity or NaN.
    parent.SetLocalScale({0, 2, 1});
    icon.AddComponent<ConstantLossScale>().SetScale(0.8f);
    test.Step();
    EXPECT_EQ(icon.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(icon.LocalScale().y, 0.4f);

    engine::Object& alone = test.Create("Alone");
    alone.AddComponent<ConstantLossScale>().SetScale(0.5f);
    // Alone is its own root. Measured against its own changing scale it would shrink from frame to
    // frame; against one it settles at 0.5.
    test.Step(3);
    EXPECT_FLOAT_EQ(alone.LocalScale().x, 0.5f);
}

}  // namespace
