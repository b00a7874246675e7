/*
 * Runs a gauge frame by frame and checks how its front and back fill follow a value divided by a
 * maximum. The fixture's callbacks read its value and max fields, so a test changes a field, steps
 * the runtime and reads the images. On a fall the front glides down by a fixed step while the back
 * first holds and then trails; on a rise both go up together. Further tests cover the zero
 * callbacks, following a target, the fill-up, disabling and pausing. Animation speed is global
 * state that the fixture resets before and after a test.
 */
#include "battle/hud/GaugeBehaviour.h"

#include "battle/BattleComponents.h"
#include "battle/flow/PauseManager.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentQueries.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaRepeatFlash.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

/// A gauge view: "Frame" > "FrontGauge" and "BackGauge" images under the gauge's object.
struct GaugeBehaviourTest : testing::Test {
    void SetUp() override { TimeUtil::Reset(); }
    void TearDown() override { TimeUtil::Reset(); }

    // The images exist before the component is added, and the gauge is handed back before its
    // first frame, so callbacks can still be set. Without a back gauge the back pointer stays
    // null.
    GaugeBehaviour& MakeGauge(bool withBack = true) {
        engine::Object& frame = test.Create("Frame", &view);
        front = &test.Create("FrontGauge", &frame).AddComponent<engine::Image>();
        if (withBack) back = &test.Create("BackGauge", &frame).AddComponent<engine::Image>();
        GaugeBehaviour& made = view.AddComponent<GaugeBehaviour>();
        made.SetValueFunc([this] { return value; });
        made.SetValueMaxFunc([this] { return max; });
        return made;
    }

    testing_support::TestRuntime test;
    engine::Object& view = test.Create("Gauge");
    engine::Image* front = nullptr;
    engine::Image* back = nullptr;
    float value = 100;
    float max = 100;
};

struct GaugeDropCase {
    float speed;
    float frontStep;
    // Frames count from the value change. At 0.03 the fill is 0.55 after frame 15; a further step
    // to 0.52 would leave less than one step, so frame 16 goes straight to 0.5. At 0.06 the same
    // happens on frame 8, after 0.58.
    int frontSnapFrame;
    // Frame 36 means 35 frames of hold at normal speed, frame 18 means 17 at double speed.
    int backFirstMoveFrame;
    float backStep;
    const char* name;
};

class GaugeBehaviourDrop : public GaugeBehaviourTest, public testing::WithParamInterface<GaugeDropCase> {};

TEST_P(GaugeBehaviourDrop, FrontGlidesAndSnapsWhileTheBackHoldsThenTrails) {
    const GaugeDropCase& drop = GetParam();
    TimeUtil::SetAnimationTimeScale(drop.speed);
    MakeGauge();
    test.Step();
    ASSERT_EQ(front->FillAmount(), 1);
    value = 50;
    float lastFront = 1;
    float lastBack = 1;
    int frontSnap = 0;
    int backMove = 0;
    int backSnap = 0;
    // The back needs about 100 moves of 0.005 after its hold, well within 400 frames. If it does
    // not arrive, backSnap stays 0 and the check after the loop fails instead of hanging.
    for (int frame = 1; frame <= 400 && backSnap == 0; ++frame) {
        test.Step();
        if (frontSnap == 0) {
            if (front->FillAmount() == 0.5f) {
                frontSnap = frame;
            } else {
                EXPECT_NEAR(lastFront - front->FillAmount(), drop.frontStep, 1e-5f) << "frame " << frame;
            }
        }
        if (back->FillAmount() != lastBack) {
            if (backMove == 0) backMove = frame;
            if (back->FillAmount() == 0.5f) {
                backSnap = frame;
                EXPECT_LE(lastBack - 0.5f, drop.backStep + 1e-5f);
            } else {
                EXPECT_NEAR(lastBack - back->FillAmount(), drop.backStep, 1e-5f) << "frame " << frame;
            }
        }
        lastFront = front->FillAmount();
        lastBack = back->FillAmount();
    }
    EXPECT_EQ(frontSnap, drop.frontSnapFrame);
    EXPECT_EQ(backMove, drop.backFirstMoveFrame);
    EXPECT_GT(backSnap, backMove);
    EXPECT_EQ(front->FillAmount(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, GaugeBehaviourDrop,
                         testing::Values(GaugeDropCase{1, 0.03f, 16, 36, 0.005f, "Normal"},
                                         GaugeDropCase{2, 0.06f, 8, 18, 0.01f, "Double"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GaugeBehaviourTest, ARisingValueCarriesTheBackFillAlongEveryFrame) {
    value = 20;
    // Reloading shows 0.2 at once instead of gliding down from a full gauge, which gives the rise
    // a known start.
    MakeGauge().ReloadAnimation();
    test.Step();
    ASSERT_FLOAT_EQ(front->FillAmount(), 0.2f);
    value = 80;
    for (int frame = 1; frame <= 21; ++frame) {
        test.Step();
        EXPECT_NEAR(front->FillAmount(), frame < 20 ? 0.2f + 0.03f * frame : 0.8f, 1e-4f) << "frame " << frame;
        EXPECT_EQ(back->FillAmount(), front->FillAmount()) << "frame " << frame;
    }
}

TEST_F(GaugeBehaviourTest, ZeroCallbacksWaitForTheCheckThenFireBackBeforeFrontOnce) {
    GaugeBehaviour& gauge = MakeGauge();
    std::string fired;
    bool allowed = false;
    gauge.SetOnFrontGaugeZero([&fired] { fired += "front "; });
    gauge.SetOnBackGaugeZero([&fired] { fired += "back "; });
    gauge.SetCheckGaugeZero([&allowed] { return allowed; });
    // At the usual 0.005 a frame the back would need 200 frames after its hold; the raised Rate
    // brings it to 0 within the 60 frames stepped here.
    gauge.Rate = 10;
    value = 0;
    test.Step(60);
    ASSERT_EQ(back->FillAmount(), 0);
    ASSERT_EQ(front->FillAmount(), 0);
    // Both fills are at 0 here and the callbacks are held back by the check alone; they stay
    // pending until it returns true.
    EXPECT_EQ(fired, "");
    allowed = true;
    test.Step();
    EXPECT_EQ(fired, "back front ");
    test.Step(5);
    EXPECT_EQ(fired, "back front ");
    EXPECT_FALSE(gauge.OnFrontGaugeZero());
    EXPECT_FALSE(gauge.OnBackGaugeZero());
}

TEST_F(GaugeBehaviourTest, AZeroCallbackMaySetTheNextOne) {
    GaugeBehaviour& gauge = MakeGauge(false);
    int fired = 0;
    gauge.SetOnFrontGaugeZero([&] {
        ++fired;
        // The callback replaces itself while it runs. The gauge must have let go of the old one
        // before the call, or dropping it afterwards would lose the new one, and the count would
        // stay at 1 instead of 11.
        gauge.SetOnFrontGaugeZero([&fired] { fired += 10; });
    });
    value = 0;
    gauge.ReloadAnimation();
    test.Step();
    EXPECT_EQ(fired, 1);
    test.Step();
    EXPECT_EQ(fired, 11);
}

TEST_F(GaugeBehaviourTest, AGoneTargetTakesTheGaugeAlongOnlyWithDestroyEndFollow) {
    for (const bool destroyEnd : {true, false}) {
        SCOPED_TRACE(destroyEnd);
        engine::Object& holder = test.Create("Holder");
        engine::Object& frontObject = test.Create("FrontGauge", &holder);
        engine::Image& image = frontObject.AddComponent<engine::Image>();
        engine::Object& target = test.Create("Enemy");
        target.SetPosition({300, 50, 0});
        GaugeBehaviour& gauge = holder.AddComponent<GaugeBehaviour>();
        gauge.Target = target;
        gauge.SetFollowTarget(true);
        gauge.SetDestroyEndFollow(destroyEnd);
        int calls = 0;
        // Counts the reads and returns 0. One read a frame makes calls a frame counter, and the
        // 100 of the zero callback would stand out: it stays away as the front is still gliding.
        gauge.SetValueFunc([&calls] { return ++calls, 0.0f; });
        gauge.SetValueMaxFunc([] { return 100.0f; });
        gauge.SetOnFrontGaugeZero([&calls] { calls += 100; });
        test.Step();
        EXPECT_EQ(holder.Position(), (engine::Vector3{300, 190, 0}));
        EXPECT_EQ(calls, 1);
        test.runtime.Destroy(target);
        test.Step();
        engine::Ref<engine::Object> held(holder);
        test.Step();
        if (destroyEnd) {
            EXPECT_FALSE(held);
            // Two reads, one before and one after the target went, and no third: the gauge was
            // gone by then. In the other case a third read follows and the position keeps its last
            // value.
            EXPECT_EQ(calls, 2);
        } else {
            ASSERT_TRUE(held);
            EXPECT_EQ(calls, 3);
            EXPECT_EQ(holder.Position(), (engine::Vector3{300, 190, 0}));
            EXPECT_LT(image.FillAmount(), 1);
            test.runtime.Destroy(holder);
            test.Step();
        }
    }
}

TEST_F(GaugeBehaviourTest, TheFillUpTakesTwentyFramesAtAnySpeedThenGlidesDownFromAHold) {
    for (const float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        TimeUtil::SetAnimationTimeScale(speed);
        engine::Object& bar = test.Create("Bar");
        engine::Image& barFront = test.Create("FrontGauge", &bar).AddComponent<engine::Image>();
        engine::Image& barBack = test.Create("BackGauge", &bar).AddComponent<engine::Image>();
        GaugeBehaviour& gauge = bar.AddComponent<GaugeBehaviour>();
        gauge.SetValueFunc([] { return 30.0f; });
        gauge.SetValueMaxFunc([] { return 100.0f; });
        gauge.SetInStartWait();
        EXPECT_EQ(barFront.FillAmount(), 0);
        test.Step(3);
        EXPECT_EQ(barFront.FillAmount(), 0);
        gauge.SetInAnimation();
        for (int frame = 1; frame <= 20; ++frame) {
            test.Step();
            // 20 frames of 0.05 fill the bar to 1, not to the 0.3 of the value; the speed has no
            // part in this step.
            EXPECT_NEAR(barFront.FillAmount(), 0.05f * frame, 1e-5f) << "frame " << frame;
            EXPECT_EQ(barBack.FillAmount(), 0);
            EXPECT_TRUE(gauge.InAnimation());
        }
        test.Step();
        EXPECT_FALSE(gauge.InAnimation());
        // The 21st frame ends the fill-up and already takes the first step down, to 0.97 or 0.94,
        // while the back jumps from 0 to 1.
        EXPECT_NEAR(barFront.FillAmount(), 1 - 0.03f * speed, 1e-5f);
        EXPECT_EQ(barBack.FillAmount(), 1);
        const int holdFrames = speed == 1 ? 35 : 17;
        // One held frame has already passed in the step above, hence one less: at normal speed 1 +
        // 34 = 35 frames, and the back moves on the 36th.
        test.Step(holdFrames - 1);
        EXPECT_EQ(barBack.FillAmount(), 1);
        test.Step();
        EXPECT_LT(barBack.FillAmount(), 1);
        test.Step(200);
        EXPECT_FLOAT_EQ(barFront.FillAmount(), 0.3f);
        EXPECT_FLOAT_EQ(barBack.FillAmount(), 0.3f);
        test.runtime.Destroy(bar);
        test.Step();
    }
}

TEST_F(GaugeBehaviourTest, ReloadShowsTheFractionInTheFirstFrameTheFrontIsFound) {
    value = 30;
    engine::Object& bare = test.Create("Bare");
    GaugeBehaviour& gauge = bare.AddComponent<GaugeBehaviour>();
    gauge.SetValueFunc([this] { return value; });
    gauge.SetValueMaxFunc([this] { return max; });
    gauge.ReloadAnimation();
    test.Step(3);
    // The front gauge appears after the reload was asked for, so the request has to outlast frames
    // in which there is nothing to show it on.
    engine::Image& late = test.Create("FrontGauge", &bare).AddComponent<engine::Image>();
    // The update finds it after the routine's step of this frame; the routine sets it in the next.
    test.Step();
    EXPECT_NEAR(late.FillAmount(), 0.97f, 1e-5f);
    test.Step();
    EXPECT_FLOAT_EQ(late.FillAmount(), 0.3f);

    GaugeBehaviour& fresh = MakeGauge();
    fresh.ReloadAnimation();
    test.Step();
    EXPECT_FLOAT_EQ(front->FillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(back->FillAmount(), 0.3f);
}

TEST_F(GaugeBehaviourTest, ADisabledGaugeFreezesWithItsFlashAndAdditiveColour) {
    GaugeBehaviour& gauge = MakeGauge();
    engine::Object& frontObject = front->GetObject();
    auto& flash = frontObject.AddComponent<CharaRepeatFlash>();
    auto& additive = frontObject.AddComponent<CharaAddiveColorAnimationBehaviour>();
    additive.setData(engine::Color::Clear(), engine::Color{1, 1, 1, 0}, 100);
    test.Step();
    value = 50;
    test.Step(10);
    // After ten frames the front is at 1 - 10 * 0.03 = 0.7, still on its way to 0.5, so a freeze
    // can be told from having arrived.
    const float frontThen = front->FillAmount();
    gauge.SetEnabled(false);
    EXPECT_FALSE(flash.Enabled());
    EXPECT_FALSE(additive.Enabled());
    test.Step(100);
    EXPECT_EQ(front->FillAmount(), frontThen);
    EXPECT_EQ(back->FillAmount(), 1);
    gauge.SetEnabled(true);
    EXPECT_TRUE(flash.Enabled());
    EXPECT_TRUE(additive.Enabled());
    // The hold resumes where it stopped: 35 frames of it were left after the first ten.
    test.Step(25);
    EXPECT_EQ(back->FillAmount(), 1);
    test.Step();
    EXPECT_LT(back->FillAmount(), 1);
}

struct GaugeRateCase {
    bool withValue;
    bool withMax;
    float value;
    float max;
    // Expected target: a missing callback gives 1, a maximum of 0 or less gives 0, so no division
    // by zero reaches the fill.
    float rate;
    const char* name;
};

class GaugeBehaviourRate : public GaugeBehaviourTest, public testing::WithParamInterface<GaugeRateCase> {};

TEST_P(GaugeBehaviourRate, TargetsTheFraction) {
    const GaugeRateCase& check = GetParam();
    GaugeBehaviour& gauge = MakeGauge();
    if (!check.withValue) gauge.SetValueFunc(nullptr);
    if (!check.withMax) gauge.SetValueMaxFunc(nullptr);
    value = check.value;
    max = check.max;
    EXPECT_EQ(gauge.TargetRate(), check.rate);
    // Enough for the longest way: 35 frames of hold and 200 moves of 0.005 from 1 down to 0.
    test.Step(300);
    EXPECT_FALSE(std::isnan(front->FillAmount()));
    EXPECT_FLOAT_EQ(front->FillAmount(), std::clamp(check.rate, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(back->FillAmount(), front->FillAmount());
}

INSTANTIATE_TEST_SUITE_P(Callbacks, GaugeBehaviourRate,
                         testing::Values(GaugeRateCase{true, true, 25, 100, 0.25f, "Both"},
                                         GaugeRateCase{true, false, 25, 100, 1, "ValueOnly"},
                                         GaugeRateCase{false, true, 25, 100, 1, "MaximumOnly"},
                                         GaugeRateCase{true, true, 25, 0, 0, "ZeroMaximum"},
                                         GaugeRateCase{true, true, 25, -5, 0, "NegativeMaximum"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GaugeBehaviourTest, TheSpriteCallbackSeesThePreviousAndNewFillAndMaySwapTheSprite) {
    GaugeBehaviour& gauge = MakeGauge(false);
    const std::shared_ptr<engine::Sprite> first = front->GetSprite();
    auto red = std::make_shared<engine::Sprite>();
    float seenPrev = -1;
    float seenNew = -1;
    gauge.SetChangeSprite([&](float prevRate, float newRate) -> std::shared_ptr<engine::Sprite> {
        seenPrev = prevRate;
        seenNew = newRate;
        // Null keeps the present sprite. The fill runs 0.97, 0.94, 0.91, 0.88, so red comes on the
        // fourth frame, the first below 0.9.
        return newRate < 0.9f ? red : nullptr;
    });
    value = 10;
    test.Step();
    EXPECT_EQ(seenPrev, 1);
    EXPECT_NEAR(seenNew, 0.97f, 1e-5f);
    EXPECT_EQ(front->GetSprite(), first);
    test.Step(2);
    EXPECT_NEAR(seenNew, 0.91f, 1e-5f);
    EXPECT_EQ(front->GetSprite(), first);
    test.Step();
    EXPECT_NEAR(seenPrev, 0.91f, 1e-5f);
    EXPECT_EQ(front->GetSprite(), red);
}

TEST_F(GaugeBehaviourTest, FadesAddAnAlphaAnimationOnTheGauge) {
    GaugeBehaviour& gauge = MakeGauge();
    auto& group = view.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    gauge.FadeIn();
    test.Step(8);
    // The first frame leaves the alpha at 0, so eight frames give 7 / 15 and the fade of 15 parts
    // ends on the 16th.
    EXPECT_NEAR(group.Alpha(), 7 / 15.0f, 1e-4f);
    test.Step(8);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    gauge.FadeOut();
    test.Step(16);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
}

TEST_F(GaugeBehaviourTest, IsRegisteredByNameAndTheBattlePauseStopsIt) {
    RegisterBattleComponents(test.runtime.Registry());
    engine::Object& frontObject = test.Create("FrontGauge", &view);
    front = &frontObject.AddComponent<engine::Image>();
    engine::Component& made = view.AddComponent(test.runtime.Registry().Create("GaugeBehaviour"));
    auto* gauge = dynamic_cast<GaugeBehaviour*>(&made);
    ASSERT_NE(gauge, nullptr);
    ASSERT_EQ(engine::FindComponentsNamed(test.runtime, "GaugeBehaviour").size(), 1u);
    PauseManager::PauseForPauseMenuStart();
    EXPECT_FALSE(gauge->Enabled());
    PauseManager::ResumeForPauseMenuEnd();
    EXPECT_TRUE(gauge->Enabled());
    // The pause state is static and would otherwise carry over into later tests.
    PauseManager::ClearAll();
}

}  // namespace
