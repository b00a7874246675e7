/*
 * Checks how long an object lives once SelfFadeDestroy is set up on it, counted in frames of a
 * test runtime. Each timing test calls Setup and then steps until a weak reference to the object
 * turns false, comparing the count with a range because the wait may take a few extra frames. An
 * image on a child shows whether the fade reaches the tree below. The last test only looks up
 * component names in a registry.
 */
#include "script/SelfFadeDestroy.h"

#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "script/ScriptComponents.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Nothing here sets a frame rate, so this must match the rate at which the test runtime steps.
constexpr int SelfFadeFramesPerSecond = 30;
/// Frames a behaviour's wait may take beyond its time: the routine's first step, the step after the
/// count-down and rounding.
constexpr int SelfFadeWaitSlack = 5;

// TimeUtil is reset on both sides of a test so that no time state passes between tests. The
// members are built before SetUp runs.
struct SelfFadeDestroyTest : testing::Test {
    void SetUp() override { TimeUtil::Reset(); }
    void TearDown() override { TimeUtil::Reset(); }

    /// Steps until the object is gone and answers the frames it took; -1 when it outlives limit.
    int FramesUntilGone(int limit, const std::function<void(int)>& eachFrame = {}) {
        for (int frame = 1; frame <= limit; ++frame) {
            test.Step();
            if (!alive) return frame;
            // Called only for frames the object has survived, so the callback may read its
            // components.
            if (eachFrame) eachFrame(frame);
        }
        return -1;
    }

    // The order matters: the runtime comes first, and each later member is initialised from those
    // above it.
    testing_support::TestRuntime test;
    engine::Object& object = test.Create("effect");
    engine::Object& child = test.Create("glow", &object);
    engine::Ref<engine::Object> alive{object};
    SelfFadeDestroy& behaviour = object.AddComponent<SelfFadeDestroy>();
};

TEST_F(SelfFadeDestroyTest, WithoutFadeTheObjectGoesAfterTheTimeAndKeepsItsAlpha) {
    auto& image = child.AddComponent<engine::Image>();
    behaviour.Setup(2, false);
    const int frames = FramesUntilGone(200, [&](int) { EXPECT_EQ(image.GetColor().a, 1); });
    EXPECT_GT(frames, 2 * SelfFadeFramesPerSecond);
    // For 2 s this allows 61 to 65 frames.
    EXPECT_LE(frames, 2 * SelfFadeFramesPerSecond + SelfFadeWaitSlack);
}

TEST_F(SelfFadeDestroyTest, WithFadeTheTreeFadesOutDuringHalfASecondAndGoesAfterTwoPointSixSeconds) {
    auto& image = child.AddComponent<engine::Image>();
    // -1 is no valid alpha, so the checks fail if the callback never stored one.
    float alphaAtTwo = -1, lastAlpha = -1;
    behaviour.Setup(2, true);
    const int frames = FramesUntilGone(200, [&](int frame) {
        // Frame 59, the last one before the 2 s are up.
        if (frame == 2 * SelfFadeFramesPerSecond - 1) alphaAtTwo = image.GetColor().a;
        lastAlpha = image.GetColor().a;
    });
    EXPECT_EQ(alphaAtTwo, 1) << "nothing fades before the time is up";
    EXPECT_EQ(lastAlpha, 0) << "the child's image has faded out before the object goes";
    EXPECT_GT(frames, 2 * SelfFadeFramesPerSecond + 18) << "not before 2.6 s";
    // 0.6 s are 18 frames; with the slack counted twice, 79 to 88 frames pass.
    EXPECT_LE(frames, 2 * SelfFadeFramesPerSecond + 18 + 2 * SelfFadeWaitSlack);
}

TEST_F(SelfFadeDestroyTest, WhileDisabledTheCountDownHalts) {
    behaviour.Setup(2, false);
    test.Step(SelfFadeFramesPerSecond);
    behaviour.SetEnabled(false);
    // 150 frames are longer than the whole wait, so a count-down that ran on would have removed
    // the object.
    test.Step(5 * SelfFadeFramesPerSecond);
    ASSERT_TRUE(alive) << "a paused character stays";
    behaviour.SetEnabled(true);
    const int frames = FramesUntilGone(200);
    EXPECT_GE(frames, SelfFadeFramesPerSecond - 1) << "the second left goes on after the pause";
    EXPECT_LE(frames, SelfFadeFramesPerSecond + SelfFadeWaitSlack);
}

TEST_F(SelfFadeDestroyTest, OfTwoSetUpsTheFirstToEndDestroysTheObject) {
    behaviour.Setup(2, false);
    // The shorter time comes second: if the first call shut it out, the object would last over 60
    // frames instead of 31 to 35.
    behaviour.Setup(1, false);
    const int frames = FramesUntilGone(200);
    EXPECT_GT(frames, SelfFadeFramesPerSecond);
    EXPECT_LE(frames, SelfFadeFramesPerSecond + SelfFadeWaitSlack);
}

TEST_F(SelfFadeDestroyTest, TemplatesNameIt) {
    engine::ComponentRegistry registry;
    RegisterScriptComponents(registry);
    EXPECT_TRUE(registry.Has("SelfFadeDestroy"));
    EXPECT_TRUE(registry.Has("SetCanvasGroupAndPriority"));
}

}  // namespace
