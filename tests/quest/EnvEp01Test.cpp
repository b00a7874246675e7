/*
 * Plays a 30-second intro clip under EnvEp01 and checks that it holds at two pages until a button
 * turns them, shows a cursor while it holds, and ends with the view's removal. SetUp builds the
 * animator, button and cursor before the component is added and runs one frame. Tests then move by
 * animation time, using PlayTo, and raise the button's click directly.
 */
#include "quest/map/EnvEp01.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "shell/TimeUtil.h"
#include "scenario/view/EnvEffect.h"
#include "support/TestRuntime.h"
#include "ui/AnimatorExtentions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct EnvEp01Test : testing::Test {
    void SetUp() override {
        TimeUtil::Reset();
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->SetName("Intro");
        clip->length = 30;
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->states = {{"Intro", clip}};
        animator = &effect.AddComponent<engine::Animator>();
        animator->SetController(controller);
        button = &test.Create("Button", &effect).AddComponent<engine::Button>();
        cursor = &test.Create("Cursor", &effect);
        intro = &effect.AddComponent<EnvEp01>();
        test.Step();
    }
    void TearDown() override { TimeUtil::Reset(); }
    float Time() const { return AnimatorExtentions::GetTime(*animator); }
    /// Steps until the animation has reached the time (or a frame budget has run out).
    void PlayTo(float seconds) {
        for (int i = 0; i < 2000 && Time() < seconds; ++i) test.Step();
    }

    // Must stay above effect, whose initializer creates its object through this runtime.
    testing_support::TestRuntime test;
    engine::Object& effect = test.Create("EnvEffect");
    engine::Animator* animator = nullptr;
    engine::Button* button = nullptr;
    engine::Object* cursor = nullptr;
    EnvEp01* intro = nullptr;
};

TEST_F(EnvEp01Test, TheCursorIsHiddenUntilTheFirstPageHolds) {
    EXPECT_FALSE(cursor->ActiveSelf());
    EXPECT_EQ(intro->anim.Get(), animator);
    PlayTo(11);
    EXPECT_FALSE(cursor->ActiveSelf());
}

TEST_F(EnvEp01Test, HoldsAtEachPageUntilTheButtonTurnsIt) {
    PlayTo(11.15f);
    // Extra frames that would carry a running clip on; the time must stay between the page's hold
    // and its end, give or take the tolerances.
    test.Step(60);
    EXPECT_GE(Time(), EnvEp01::FirstPageHold - 0.001f);
    EXPECT_LT(Time(), EnvEp01::FirstPageEnd + 0.05f);
    EXPECT_TRUE(cursor->ActiveSelf());
    button->OnClick().Raise();
    EXPECT_EQ(intro->page, 1);
    EXPECT_FALSE(cursor->ActiveSelf());
    PlayTo(26.3f);
    test.Step(60);
    EXPECT_GE(Time(), EnvEp01::SecondPageHold - 0.001f);
    EXPECT_LT(Time(), EnvEp01::SecondPageEnd + 0.05f);
    EXPECT_TRUE(cursor->ActiveSelf());
    button->OnClick().Raise();
    EXPECT_EQ(intro->page, 2);
    // Turning the second page must release the clip, so a few frames take it past the page's end.
    test.Step(10);
    EXPECT_GT(Time(), EnvEp01::SecondPageEnd);
}

TEST_F(EnvEp01Test, ATapBeforeTheFirstHoldDoesNothing) {
    PlayTo(5);
    button->OnClick().Raise();
    EXPECT_EQ(intro->page, 0);
    // The early tap must not be remembered either: the clip still stops at the first page.
    PlayTo(11.15f);
    test.Step(30);
    EXPECT_LT(Time(), EnvEp01::FirstPageEnd + 0.05f);
}

TEST_F(EnvEp01Test, TheEffectsViewDisappearsWhenTheAnimationHasPlayedOut) {
    auto& view = effect.AddComponent<EnvEffect>();
    engine::Ref<engine::Object> alive = &effect;
    PlayTo(11.15f);
    button->OnClick().Raise();
    PlayTo(26.3f);
    test.Step();
    button->OnClick().Raise();
    PlayTo(29.8f);
    EXPECT_TRUE(alive);
    EXPECT_FALSE(view.IsRunningDisappearEnumeartor());
    // Watches the Ref and not Time(), because the animator is destroyed together with its object.
    for (int i = 0; i < 30 && alive; ++i) test.Step();
    EXPECT_FALSE(alive);
}

}  // namespace
