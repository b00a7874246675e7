/*
 * Runs the BG component on small object trees and checks how it hides tiles far from "MainCamera",
 * moves the sea material's vectors and tells sea tiles by name. Hiding and moving happen per
 * frame, so those tests place the objects, step the runtime and then read the image or the
 * material back. The name check is static and needs no runtime.
 */
#include "quest/map/BG.h"

#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Vector4.h"
#include "script/TvImage.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct BGCullCase {
    engine::Vector3 offset;  ///< from the camera
    bool shown;
};

class BGCulling : public testing::TestWithParam<BGCullCase> {};

TEST_P(BGCulling, DrawsOnlyTilesNearTheCamera) {
    testing_support::TestRuntime test;
    test.Create("MainCamera").SetLocalPosition({568, 320, -10});
    engine::Object& map = test.Create("BG");
    engine::Object& tile = test.Create("m_001", &map);
    auto& image = tile.AddComponent<TvImage>();
    // The offset counts from the camera in x and y only: the camera stands at z -10, while the
    // tile's z starts from 0.
    tile.SetLocalPosition(engine::Vector3{568, 320, 0} + GetParam().offset);
    map.AddComponent<BG>();
    test.Step();
    EXPECT_EQ(image.Enabled(), GetParam().shown);
}

// The range is not a plain box: 1100, 1000 lies inside both single-axis limits yet is hidden at a
// planar distance of about 1487, while 1000, 1000 at about 1414 shows. Depth must not count.
INSTANTIATE_TEST_SUITE_P(Edges, BGCulling,
                         testing::Values(BGCullCase{{1450, 0, 0}, true}, BGCullCase{{-1451, 0, 0}, false},
                                         BGCullCase{{0, 1030, 0}, true}, BGCullCase{{0, 1031, 0}, false},
                                         BGCullCase{{0, -1030, 0}, true}, BGCullCase{{0, -1031, 0}, false},
                                         BGCullCase{{1000, 1000, 0}, true}, BGCullCase{{1100, 1000, 0}, false},
                                         BGCullCase{{0, 0, 5000}, true}));

TEST(BGTest, SwitchesATileOnceEachTimeItCrossesTheRange) {
    testing_support::TestRuntime test;
    engine::Object& camera = test.Create("MainCamera");
    engine::Object& map = test.Create("BG");
    auto& image = test.Create("m_001", &map).AddComponent<TvImage>();
    test.Create("m_002", &map).SetLocalPosition({5000, 0, 0});
    map.AddComponent<BG>();
    std::vector<bool> states;
    // The tile at the origin goes out of range between 1449 and 1451 and returns between 1460 and
    // 100; moves on one side of the limit must not change it.
    for (const float x : {0.0f, 1449.0f, 1451.0f, 1460.0f, 100.0f, 200.0f}) {
        camera.SetLocalPosition({x, 0, 0});
        test.Step();
        states.push_back(image.Enabled());
    }
    EXPECT_EQ(states, (std::vector<bool>{true, true, false, false, true, true}));
}

TEST(BGTest, MovesTheSeaMaterialsVectorsByTheirPhasesEveryFrame) {
    testing_support::TestRuntime test;
    engine::Object& map = test.Create("BG");
    auto& bg = map.AddComponent<BG>();
    // This step has no sea material and must still advance both phases, hence frames + 1 below.
    test.Step();
    bg.m_sea = std::make_shared<engine::Material>();
    const int frames = 10;
    test.Step(frames);
    const float r = (frames + 1) * BG::WaveStep;
    const float r0 = (frames + 1) * BG::SwellStep;
    EXPECT_NEAR(bg.r, r, 1e-4f);
    EXPECT_NEAR(bg.r0, r0, 1e-4f);
    // The vectors use the phase from before the frame's own advance: after 11 steps r is 11 * pi /
    // 64, but vec comes from 10 * pi / 64, about 0.491, which puts vec.x near 1.323.
    const float previousR = frames * BG::WaveStep;
    const float previousR0 = frames * BG::SwellStep;
    const engine::Vector4 vec = bg.m_sea->GetVector("_vec");
    const engine::Vector4 vec0 = bg.m_sea->GetVector("_vec0");
    EXPECT_NEAR(vec.x, std::cos(previousR) * 4.5f * 0.3334871f, 1e-4f);
    EXPECT_NEAR(vec.y, std::sin(previousR) * 1.5f * 0.9427547f, 1e-4f);
    EXPECT_NEAR(vec0.x, 2 * std::cos(previousR0), 1e-4f);
    EXPECT_NEAR(vec0.y, 6 * std::sin(previousR0), 1e-4f);
    EXPECT_NEAR(BG::WaveStep, std::numbers::pi_v<float> / 64, 1e-6f);
    EXPECT_NEAR(BG::SwellStep, 2 * std::numbers::pi_v<float> / 264, 1e-6f);
}

struct BGTileNameCase {
    const char* name;
    bool sea;
};

class BGTileNames : public testing::TestWithParam<BGTileNameCase> {};

TEST_P(BGTileNames, SeaTilesBeginWithMsAndDoNotEndWithOne) {
    EXPECT_EQ(BG::IsSeaTile(GetParam().name), GetParam().sea);
}

// The rejected ending is "(1)", not the digit, as "m_s001" passes. The prefix is case-sensitive
// and is enough alone.
INSTANTIATE_TEST_SUITE_P(Names, BGTileNames,
                         testing::Values(BGTileNameCase{"m_s001", true}, BGTileNameCase{"m_s001 (1)", false},
                                         BGTileNameCase{"m_s(1)", false}, BGTileNameCase{"m_001", false},
                                         BGTileNameCase{"M_s001", false}, BGTileNameCase{"m_s", true}));

}  // namespace
