/*
 * Checks how ScrollBgManager moves background layers in one frame, and what its static functions
 * report. The fixture goes to the home scene, takes the manager found there, and hangs hand-made
 * layers below "Ref_Bg"; a test then sets speeds, steps, and reads back a local x or a texture
 * offset u. Ground speed is shared through the manager's statics, while scale, drift and loop
 * points belong to the layer. At the default ground speed and 30 frames a second the ground moves
 * 5 units a frame, the figure behind most expected values. The last two tests need no scene and
 * use a bare runtime.
 */
#include "BattleSceneFixture.h"

#include "battle/flow/ScrollBg.h"
#include "battle/flow/ScrollBgGroundLayer.h"
#include "battle/flow/ScrollBgManager.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RawImage.h"
#include "engine/ViewTemplate.h"
#include "support/MapAssetResolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using battle_flow_testing::BattleSceneTest;

/// The scroll of hand-made layers on the home screen, whose layer set is every active layer below
/// "Ref_Bg" (or "Ref_PopUpBg").
class ScrollBgHome : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked here
        // before the scene is built.
        if (IsSkipped()) return;
        manager = &BuildStartScene(test.runtime);
        manager->NextScene(SceneList::Scene::MyPage);
        // The switch takes several frames, and the manager and "Ref_Bg" are looked up only once it
        // is over.
        ASSERT_TRUE(StepUntil([&] { return !manager->Switching(); }));
        // The home template's own scroller and stage parent.
        scroller = test.runtime.FindObjectOfType<ScrollBgManager>();
        ASSERT_NE(scroller, nullptr);
        refBg = test.runtime.Find("Ref_Bg");
        ASSERT_NE(refBg, nullptr);
    }
    // Adds a layer at x 0 with the graphic its mode needs: a RawImage for UV, a plain Image for
    // the rest. The loop runs from 1136 to -1136, so a wrap moves a layer by 2272.
    ScrollBg& Layer(engine::Object& parent, ScrollBgMode mode, float scale, float constant) {
        engine::Object& object = parent.CreateChild("Layer");
        if (mode == ScrollBgMode::UV) {
            auto texture = std::make_shared<engine::Texture>();
            // A UV layer turns units into u by dividing by this width, so 5 units become 5/2048.
            texture->width = 2048;
            object.AddComponent<engine::RawImage>().SetTexture(texture);
        } else {
            object.AddComponent<engine::Image>();
        }
        ScrollBg& layer = object.AddComponent<ScrollBg>();
        layer.mode = mode;
        layer.speedScaleForGroundScroll = scale;
        layer.constantScrollSpeed = constant;
        layer.loopStartPointX = 1136;
        layer.loopEndPointX = -1136;
        return layer;
    }
    static float X(const ScrollBg& layer) { return layer.GetObject().LocalPosition().x; }
    // Only for UV layers: the others have no RawImage to read.
    static float U(const ScrollBg& layer) { return layer.GetComponent<engine::RawImage>()->UvRect().x; }

    ScrollBgManager* scroller = nullptr;
    engine::Object* refBg = nullptr;
};

TEST_F(ScrollBgHome, APositionLayerPastItsEndPointWrapsOnceByTheLoopLength) {
    ScrollBg& layer = Layer(*refBg, ScrollBgMode::Position, 1, 0);
    // One frame at 10 units takes -1130 to -1140, which is past -1136, and adding 2272 gives 1132.
    // The remainder of 4 units is kept instead of snapping to 1136, so tiles do not drift apart.
    // The y and z values must come through unchanged.
    layer.GetObject().SetLocalPosition({-1130, 7, 3});
    ScrollBgManager::SetGroundScrollSpeed(300);  // 10 units a frame
    test.Step();
    EXPECT_FLOAT_EQ(X(layer), 1132) << "-1140 lands at or left of -1136";
    EXPECT_EQ(layer.GetObject().LocalPosition().y, 7);
    EXPECT_EQ(layer.GetObject().LocalPosition().z, 3);
    test.Step();
    EXPECT_FLOAT_EQ(X(layer), 1122);
}

TEST_F(ScrollBgHome, AUvLayerAdvancesByTheGroundOverItsTextureWidthAndWrapsBelowOne) {
    ScrollBg& layer = Layer(*refBg, ScrollBgMode::UV, 1, 0);
    test.Step();
    EXPECT_FLOAT_EQ(U(layer), 5.0f / 2048);
    EXPECT_EQ(layer.GetComponent<engine::RawImage>()->UvRect(), (engine::Rect{U(layer), 0, 1, 1}));
    // Five texels on from 1 - 2/2048 is 1 + 3/2048, which wraps to 3/2048. The odd y, width and
    // height are there to show that the manager writes the whole rectangle: the width must return
    // to 1.
    layer.GetComponent<engine::RawImage>()->SetUvRect({1 - 2.0f / 2048, 0.5f, 2, 2});
    test.Step();
    EXPECT_NEAR(U(layer), 3.0f / 2048, 1e-6);
    EXPECT_EQ(layer.GetComponent<engine::RawImage>()->UvRect().width, 1);
}

// One layer, one frame: the movement is the ground speed times scale plus the constant drift, both
// divided by the frame rate, with the drift subject to a threshold on UV layers.
struct ScrollDriftCase {
    const char* name;
    ScrollBgMode mode;
    float ground;    // units a second
    float scale;
    float constant;  // units a second
    float moved;     // x units, or u in texture pixels, in one frame
    int frameRate = 30;
};

class ScrollBgDrift : public ScrollBgHome, public testing::WithParamInterface<ScrollDriftCase> {};

TEST_P(ScrollBgDrift, MovesALayerInOneFrame) {
    const ScrollDriftCase& row = GetParam();
    ScrollBg& layer = Layer(*refBg, row.mode, row.scale, row.constant);
    ScrollBgManager::SetGroundScrollSpeed(row.ground);
    test.runtime.SetTargetFrameRate(row.frameRate);
    test.Step();
    // Layers move towards negative x, so the sign is turned to compare with a positive distance,
    // and u is scaled back to texture pixels. The None and UV_SHAKE rows take the second branch
    // because their layers carry an Image.
    if (row.mode == ScrollBgMode::UV) EXPECT_NEAR(U(layer) * 2048, row.moved, 1e-3);
    else EXPECT_NEAR(-X(layer), row.moved, 1e-4);
}

// For example, 150 and 6 units a second at 30 frames give 5 + 0.2 = 5.2 pixels, while 150 and 1 at
// 10 frames give 15 because a drift of 0.1 is not above the threshold. The rows on either side of
// 0.1 pin the comparison as strict.
INSTANTIATE_TEST_SUITE_P(
    Tables, ScrollBgDrift,
    testing::Values(
        // At 10 frames a second 1 unit a second drifts exactly 0.1 a frame; at 30 none does in floats,
        // and 3 units a second drift 0.10000001.
        ScrollDriftCase{"UvDriftOfExactlyOneTenthAddsNothing", ScrollBgMode::UV, 150, 1, 1, 15, 10},
        ScrollDriftCase{"UvDriftJustAboveOneTenthAdds", ScrollBgMode::UV, 0, 1, 3, 0.1f},
        ScrollDriftCase{"UvDriftAboveOneTenthAdds", ScrollBgMode::UV, 150, 1, 6, 5.2f},
        ScrollDriftCase{"ParallaxHalvesTheGround", ScrollBgMode::Position, 150, 0.5f, 0, 2.5f},
        ScrollDriftCase{"PositionDriftAddsToTheGround", ScrollBgMode::Position, 150, 1, 3, 5.1f},
        ScrollDriftCase{"GroundStoppedLeavesAPositionDrift", ScrollBgMode::Position, 0, 1, 3, 0.1f},
        ScrollDriftCase{"GroundStoppedLeavesAUvDriftAboveOneTenth", ScrollBgMode::UV, 0, 1, 6, 0.2f},
        ScrollDriftCase{"GroundStoppedHoldsAUvDriftOfOneTenth", ScrollBgMode::UV, 0, 1, 1, 0, 10},
        ScrollDriftCase{"GroundStoppedHoldsAPlainPositionLayer", ScrollBgMode::Position, 0, 1, 0, 0},
        ScrollDriftCase{"NoneStays", ScrollBgMode::None, 150, 1, 30, 0},
        ScrollDriftCase{"ShakeStays", ScrollBgMode::UV_SHAKE, 150, 1, 30, 0}),
    [](const testing::TestParamInfo<ScrollDriftCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollBgHome, DoubleBattleSpeedDoublesTheGroundAndEveryLayer) {
    ScrollBg& position = Layer(*refBg, ScrollBgMode::Position, 1, 3);
    ScrollBg& uv = Layer(*refBg, ScrollBgMode::UV, 1, 0);
    // The scale applies to ground and drift alike: (5 + 0.1) * 2 = 10.2 for the position layer and
    // 5 * 2 = 10 texels for the UV one.
    TimeUtil::SetAnimationTimeScale(2);
    EXPECT_FLOAT_EQ(ScrollBgManager::GroundScrollSpeedPerFrame(), 10);
    test.Step();
    EXPECT_NEAR(X(position), -10.2f, 1e-4);
    EXPECT_FLOAT_EQ(U(uv), 10.0f / 2048);
}

TEST_F(ScrollBgHome, APopUpBackgroundScrollsInsteadOfTheHomeBackground) {
    ScrollBg& home = Layer(*refBg, ScrollBgMode::Position, 1, 0);
    engine::Object& popUp = test.Create("Ref_PopUpBg");
    // The layer sits one level deeper than in the other tests, so the search has to go through all
    // descendants and not just direct children.
    ScrollBg& shown = Layer(popUp.CreateChild("Deep"), ScrollBgMode::Position, 1, 0);
    test.Step();
    EXPECT_EQ(X(home), 0);
    EXPECT_FLOAT_EQ(X(shown), -5);
    test.runtime.Destroy(popUp);
    // Two steps move the home layer by 5 and not 10, so it scrolls in only one of them.
    test.Step(2);
    EXPECT_FLOAT_EQ(X(home), -5) << "the home background scrolls again once the pop-up has gone";
}

// A layer can be taken out of the scroll in two ways, by its own enabled flag or by its object's
// active state, and either one is enough.
TEST_F(ScrollBgHome, InactiveAndDisabledLayersStay) {
    ScrollBg& disabled = Layer(*refBg, ScrollBgMode::Position, 1, 0);
    disabled.SetEnabled(false);
    ScrollBg& hidden = Layer(*refBg, ScrollBgMode::Position, 1, 0);
    hidden.GetObject().SetActive(false);
    test.Step();
    EXPECT_EQ(X(disabled), 0);
    EXPECT_EQ(X(hidden), 0);
}

TEST_F(ScrollBgHome, ADisabledManagerMovesNothingButStillReportsTheFramesDistance) {
    ScrollBg& layer = Layer(*refBg, ScrollBgMode::Position, 1, 3);
    EXPECT_TRUE(ScrollBgManager::IsDoingScroll());
    scroller->SetEnabled(false);
    test.Step(3);
    EXPECT_EQ(X(layer), 0);
    EXPECT_FALSE(ScrollBgManager::IsDoingScroll());
    EXPECT_FLOAT_EQ(ScrollBgManager::GroundScrollSpeedPerFrame(), 5);
    // The manager is switched on again so that the stopped ground is the only thing left that can
    // make IsDoingScroll() false.
    scroller->SetEnabled(true);
    ScrollBgManager::SetGroundScrollSpeed(0);
    EXPECT_FALSE(ScrollBgManager::IsDoingScroll()) << "a stopped ground does not scroll";
    EXPECT_EQ(ScrollBgManager::GroundScrollSpeed(), 0);
}

TEST_F(ScrollBgHome, OtherScenesScrollNothing) {
    ScrollBg& layer = Layer(*refBg, ScrollBgMode::Position, 1, 3);
    manager->NextScene(SceneList::Scene::Party);
    // On the home screen three frames would have moved this layer by 3 * 5.1 = 15.3 units.
    test.Step(3);
    EXPECT_EQ(X(layer), 0);
    EXPECT_TRUE(ScrollBgManager::IsDoingScroll()) << "the speed stands; only the layers are not of this scene";
}

TEST(ScrollBgManagerStatics, WithoutAManagerTheGroundStandsAndTheShadowsTakeTheDefaultColours) {
    testing_support::TestRuntime test;
    EXPECT_EQ(ScrollBgManager::GroundScrollSpeed(), 0);
    // With no manager to hold it the value is dropped, and the getter goes on answering 0.
    ScrollBgManager::SetGroundScrollSpeed(150);
    EXPECT_EQ(ScrollBgManager::GroundScrollSpeed(), 0);
    EXPECT_FALSE(ScrollBgManager::IsDoingScroll());
    EXPECT_EQ(ScrollBgManager::AdditionalShadowColor(), (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(ScrollBgManager::BlendingShadowColor(), (engine::Color{1, 1, 1, 1}));
    // The shadow colours come from the ground layer and not from the manager, so adding this
    // component is enough to replace the default.
    ScrollBgGroundLayer& ground = test.Create("Ground").AddComponent<ScrollBgGroundLayer>();
    ground.additionalShadowColor = {0.1f, 0, 0, 0};
    EXPECT_EQ(ScrollBgManager::AdditionalShadowColor(), (engine::Color{0.1f, 0, 0, 0}));
    auto& speed = test.Create("Manager").AddComponent<ScrollBgManager>();
    EXPECT_EQ(ScrollBgManager::GroundScrollSpeed(), ScrollBgManager::DefaultGroundScrollSpeed);
    test.runtime.DestroyImmediate(speed.GetObject());
}

TEST(ScrollBgFields, ALayerOfAnUnknownModeIsLoggedAndStays) {
    testing_support::TestRuntime test;
    // The type has to be registered under the name the JSON uses before the template is turned
    // into objects.
    test.runtime.Registry().Add<ScrollBg>("ScrollBg");
    auto parsed = engine::ViewTemplate::Parse(
        R"({"components": [{"type": "ScrollBg", "fields": {"mode": 7, "constantScrollSpeed": 4}}]})", "Layer.prefab",
        testing_support::MapAssetResolver{});
    ASSERT_TRUE(parsed) << parsed.Error();
    std::vector<std::string> logged;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    const ScrollBg* layer = parsed.Value()->Instantiate(test.runtime).GetComponent<ScrollBg>();
    // The sink holds a reference to the local vector, so it is removed before the first ASSERT
    // that could leave the test and end the vector's life.
    engine::SetLogSink({});
    ASSERT_NE(layer, nullptr);
    // An unknown mode falls back to None, which does not scroll, while the other fields of the
    // component are still applied.
    EXPECT_EQ(layer->mode, ScrollBgMode::None);
    EXPECT_EQ(layer->constantScrollSpeed, 4);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("unknown mode 7"), std::string::npos) << logged[0];
}

}  // namespace
