/*
 * Drives a FadeManager over a child image frame by frame and checks when it counts as active,
 * which alpha and colour the image shows, and how it is reached through the global screen fade. A
 * fade is started by a call and then moved on by test.Step, at 30 frames a second. The end comes
 * in two stages: the tween finishes first, and the manager turns inactive one frame later.
 */
#include "ui/FadeManager.h"

#include "engine/Image.h"
#include "engine/Material.h"
#include "support/TestRuntime.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Color;

struct FadeManagerTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& root = test.Create("FadeManager");
    engine::Object& imageObject = root.CreateChild("Image");
    // Members are initialised in declaration order, so the image has its material and its own
    // colour before the FadeManager below is added to the root.
    engine::Image& image = [this]() -> engine::Image& {
        auto& added = imageObject.AddComponent<engine::Image>();
        auto material = std::make_shared<engine::Material>();
        material->SetName("Fade");
        material->SetColor(SceneObjectExtentions::MultiplicativeColorProperty, Color::White());
        added.SetMaterial(std::move(material));
        added.SetColor({0.2f, 0.4f, 0.6f, 1});
        return added;
    }();
    FadeManager& fade = root.AddComponent<FadeManager>();

    // The screen fade is global and would outlive this fixture's manager; null puts the default
    // back for the next test.
    void TearDown() override { SetScreenFade(nullptr); }
};

TEST_F(FadeManagerTest, ImageIsHiddenFromTheStart) {
    EXPECT_FALSE(imageObject.ActiveSelf());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(FadeManager::Instance(), &fade);
}

class FadeManagerEnd : public FadeManagerTest, public testing::WithParamInterface<bool> {};

// The parameter is true for a fade-out, which ends at alpha 1, and false for a fade-in, which ends
// at 0.
TEST_P(FadeManagerEnd, IsActiveUntilTheFrameAfterTheTweenEnds) {
    if (GetParam()) fade.FadeOut(0.2f);
    else fade.FadeIn(0.2f);
    EXPECT_TRUE(fade.IsActive());
    int tweenEnded = 0;
    // The bound of 20 frames keeps a tween that fails to end from hanging the test; tweenEnded
    // then stays 0 and the assertion below fails.
    for (int frame = 1; frame <= 20 && !tweenEnded; ++frame) {
        test.Step();
        if (!test.runtime.Tweens().IsTweening(imageObject)) tweenEnded = frame;
        EXPECT_TRUE(fade.IsActive()) << "frame " << frame;
    }
    ASSERT_EQ(tweenEnded, 6);  // 0.2 s at 30 frames a second
    EXPECT_FLOAT_EQ(image.GetColor().a, GetParam() ? 1.0f : 0.0f);
    test.Step();
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(imageObject), Color::White());
}

INSTANTIATE_TEST_SUITE_P(OutAndIn, FadeManagerEnd, testing::Bool());

TEST_F(FadeManagerTest, FadeOfNoLengthHidesTheImageInTheFrameAfterItsOnlyStep) {
    fade.FadeOut(0);
    test.Step();
    EXPECT_TRUE(fade.IsActive());
    test.Step();
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(FadeManagerTest, FadeKeepsTheImagesOwnColourOverASetColour) {
    fade.SetColor({1, 0, 0, 1});
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(imageObject), (Color{1, 0, 0, 1}));
    fade.FadeOut(1);
    // The fade drops the red set above and takes the image's own red, green and blue, with its
    // starting alpha: 0 for a fade-out, 1 for a fade-in.
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(imageObject), (Color{0.2f, 0.4f, 0.6f, 0}));
    fade.FadeIn(1);
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(imageObject), (Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(FadeManagerTest, NewFadeCancelsTheRunningOneAndRestartsFromItsOwnEnd) {
    fade.FadeOut(1);
    test.Step(15);
    fade.FadeIn(1);
    EXPECT_EQ(test.runtime.Tweens().Count(), 1u);
    test.Step();
    // A fade-in restarted from alpha 1 is still near its start after one of its 30 frames.
    EXPECT_GT(image.GetColor().a, 0.5f);
    EXPECT_TRUE(fade.IsActive());
}

TEST_F(FadeManagerTest, CleanupThroughTheSceneSwitchersSeamHidesAtOnce) {
    fade.FadeOut(1);
    GetScreenFade().Cleanup();
    EXPECT_FALSE(fade.IsActive());
    test.runtime.DestroyImmediate(root);
    GetScreenFade().Cleanup();  // the default again: nothing to hide
    EXPECT_EQ(FadeManager::Instance(), nullptr);
}

TEST_F(FadeManagerTest, WaitOnAFadeThatIsNotRunningEndsAtOnce) {
    engine::Object& waiter = test.Create("Waiter");
    struct Probe : engine::Component {};
    auto& probe = waiter.AddComponent<Probe>();
    bool ended = false;
    // The routine takes its references as parameters, not captures: the lambda is a temporary that
    // is gone after this statement, while parameters live on in the coroutine's frame.
    probe.StartRoutine([](FadeManager& manager, bool& done) -> engine::Routine {
        co_await engine::WaitUntil([&] { return !manager.IsActive(); });
        done = true;
    }(fade, ended));
    // No step has run, so the routine must have passed its wait and finished inside StartRoutine.
    EXPECT_TRUE(ended);
}

}  // namespace
