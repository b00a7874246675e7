/*
 * Checks FadeSystem's panel, its callbacks and what happens when one fade meets another. A fade
 * takes its first step inside the starting call and the rest in later frames, at a pace set by the
 * animation time scale. The tests need the sample bundles named by an environment variable and are
 * skipped without it. Time scale and resource cache are shared by the whole process, so they are
 * reset around each test.
 */
#include "ui/FadeSystem.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/Graphic.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using engine::Color;

struct FadeSystemTest : testing::Test {
    // The component is added last, once the engine components are registered and the builtin
    // resources are in place, so that it can build its panel. That is why `fade` is a pointer set
    // here and not a reference member.
    void SetUp() override {
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        TimeUtil::Reset();
        engine::RegisterEngineComponents(test.runtime.Registry());
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        fade = &test.Create("Fade").AddComponent<FadeSystem>();
    }
    // Runs after a skipped SetUp too, so it touches nothing that SetUp would have had to create.
    void TearDown() override {
        AssetBundleCache::Reset();
        TimeUtil::Reset();
    }
    float PanelAlpha() const { return fade->FadePanel()->GetComponent<engine::Graphic>()->GetColor().a; }

    testing_support::TestRuntime test;
    FadeSystem* fade = nullptr;
};

TEST_F(FadeSystemTest, PlacesAHiddenPanelAndBecomesTheInstance) {
    ASSERT_NE(fade->FadePanel(), nullptr);
    EXPECT_EQ(fade->FadePanel()->Parent(), &fade->GetObject());
    EXPECT_FALSE(fade->FadePanel()->ActiveSelf());
    EXPECT_EQ(FadeSystem::GetInstance(), fade);
    test.runtime.DestroyImmediate(fade->GetObject());
    EXPECT_EQ(FadeSystem::GetInstance(), nullptr);
}

// With alpha already at 0 the step taken inside the call finishes the fade, so the callback has
// run before FadeIn returns and no frame is needed.
TEST_F(FadeSystemTest, FadeInFromNoAlphaCallsBackInTheSameCallAndHidesThePanel) {
    int calls = 0;
    fade->FadeIn({1, 1, 1, 0}, [&] { ++calls; }, 0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(fade->IsFade());
    EXPECT_FALSE(fade->FadePanel()->ActiveSelf());
}

struct SpeedCase {
    float timeScale;
    int steps;  // 0.5 s on the animation clock at 30 frames a second
};

class FadeSystemSpeed : public FadeSystemTest, public testing::WithParamInterface<SpeedCase> {};

// At scale 1 a step adds 1/15: one step in the call and 13 frames give 14/15, and the next frame
// reaches 1. At scale 2 a step adds 2/15: seven steps give 14/15 and the eighth ends at 1, hence
// 15 / 2 rounded up. The callback comes one frame after full alpha, and the panel stays shown.
TEST_P(FadeSystemSpeed, FadeOutReachesOpaqueInOneStepPerFrameOfTheAnimationClock) {
    TimeUtil::SetAnimationTimeScale(GetParam().timeScale);
    const int steps = GetParam().steps;
    int calls = 0;
    fade->FadeOut({1, 0, 0, 1}, [&] { ++calls; }, 0.5f);  // the first step runs in the call
    EXPECT_TRUE(fade->FadePanel()->ActiveSelf());
    test.Step(steps - 2);
    EXPECT_LT(PanelAlpha(), 1);
    test.Step();
    EXPECT_FLOAT_EQ(PanelAlpha(), 1);
    EXPECT_EQ(calls, 0);
    test.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(fade->IsFade());
    EXPECT_TRUE(fade->FadePanel()->ActiveSelf());
    EXPECT_EQ(fade->Color(), (Color{1, 0, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(Scales, FadeSystemSpeed, testing::Values(SpeedCase{1, 15}, SpeedCase{2, 8}));

// The order of callback and flag differs by direction. A fade-out still counts as running while
// its callback runs, so a fade-out started there is dropped; a fade-in has already cleared the
// flag by then.
TEST_F(FadeSystemTest, FadeOutFromItsOwnCallbackIsIgnoredButFadeInFromItsCallbackSeesNoFade) {
    bool fadeInside = false;
    int ignoredCalls = 0;
    fade->FadeOut(Color::Black(), [&] {
        fadeInside = fade->IsFade();
        fade->FadeOut(Color::Black(), [&] { ++ignoredCalls; }, 0.1f);
    }, 0);
    test.Step(3);
    EXPECT_TRUE(fadeInside);
    EXPECT_EQ(ignoredCalls, 0);

    fade->FadeIn(Color::Black(), [&] { fadeInside = fade->IsFade(); }, 0);
    test.Step(2);
    EXPECT_FALSE(fadeInside);
    EXPECT_FALSE(fade->FadePanel()->ActiveSelf());
}

class FadeSystemTakeover : public FadeSystemTest, public testing::WithParamInterface<bool> {};

// Two fade-ins on one colour would both call back; a fade-out left running beside the fade-in would
// add back every step the fade-in takes away, and neither would ever end.
TEST_P(FadeSystemTakeover, AFadeInOverARunningFadeTakesOverAndOnlyItsCallbackRunsOnce) {
    const bool firstFadesOut = GetParam();
    int first = 0;
    int second = 0;
    if (firstFadesOut) fade->FadeOut(Color::Black(), [&] { ++first; }, 0.5f);
    else fade->FadeIn(Color::Black(), [&] { ++first; }, 0.5f);
    test.Step(3);
    fade->FadeIn(Color::Black(), [&] { ++second; }, 0.5f);
    // More than the 15 or so frames that a 0.5 s fade needs, so a callback of the first fade, if
    // still pending, would have run as well.
    test.Step(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(fade->IsFade());
    EXPECT_FALSE(fade->FadePanel()->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(RunningFades, FadeSystemTakeover, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "OverAFadeOut" : "OverAFadeIn");
                         });

}  // namespace
