/*
 * Plays the warning overlay and checks when it appears, when it goes and when its two callbacks
 * run, counted in frames. Play starts the effect and its callbacks note the current frame, while
 * Step advances the runtime and notes when loading ended and when the overlay came and went. Tests
 * compare these numbers with a timetable, or check that repeated plays, disabling and incomplete
 * content leave the callbacks in order. Play has to come before Step, which reads the effect that
 * Play creates.
 */
#include "battle/flow/WarningEffect.h"

#include "QuestEffectFixture.h"

namespace {

using battle_flow_testing::QuestEffectOverlayFiles;

/// The warning on a frame counter: the frames at which the overlay came and went and the callbacks ran.
class WarningEffectTimes : public battle_flow_testing::QuestEffectFixture {
protected:
    WarningEffect& Effect() {
        if (!effect) effect = &AddEffect<WarningEffect>("WarningEffect");
        return *effect;
    }
    void Play(bool withTime100 = true) {
        WarningEffect::Action time100;
        // Without this the action stays empty, which is how a caller without a time-100 action is
        // imitated.
        if (withTime100) time100 = [this] { time100Frames.push_back(frame); };
        Effect().Play([this] { endFrames.push_back(frame); }, time100);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the runtime steps, so a callback that runs inside the step notes the
            // same number as the checks below it.
            ++frame;
            test.Step();
            const bool loading = effect->IsExistsEnumerator("LoadWarningEffectAsync");
            if (loading) loadSeen = true;
            // The end of loading is seen as the coroutine's disappearance, so it must have been
            // found running after an earlier frame; otherwise loadedAt stays -1. Each of these
            // marks is set once and keeps its first value.
            if (loadSeen && !loading && loadedAt < 0) loadedAt = frame;
            if (effect->IsShowing() && shownAt < 0) shownAt = frame;
            if (!effect->IsShowing() && shownAt >= 0 && goneAt < 0) goneAt = frame;
        }
    }
    bool StepUntil(const std::function<bool()>& condition) {
        for (testing_support::FrameBudget budget(EffectFrames); budget.Next() && !condition();) {
            Step();
            // Gives other threads a chance to run between frames, as the frames here are stepped
            // without any real waiting.
            std::this_thread::yield();
        }
        return condition();
    }

    WarningEffect* effect = nullptr;
    int frame = 0;
    bool loadSeen = false;
    int loadedAt = -1;
    int shownAt = -1;
    int goneAt = -1;
    std::vector<int> time100Frames;
    std::vector<int> endFrames;
};

// At 30 frames a second, 2.5 s is 75 frames, and at speed 2 it is 37.5, rounded up to 38. Wait(2)
// is 60 frames plus 3 for joining and resuming, or 15 plus 3 at speed 2. Wait(1) is 30 plus 2, or
// 7.5 rounded up to 8 plus 2.
struct WarningEffectSpeedCase {
    int stored;
    int fadeFrames;  // the 2.5-s fade wait, from the sprite load's end
    int time100;     // Wait(2) after the overlay, with the frames of joining and resuming
    int end;         // Wait(1) after the time-100 action
};

class WarningEffectSpeed : public WarningEffectTimes, public testing::WithParamInterface<WarningEffectSpeedCase> {};

TEST_P(WarningEffectSpeed, TheCallbacksKeepTheirTimetable) {
    if (!UseSample(BattleBundle)) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    ApplyStoredSpeed(GetParam().stored);
    Play();
    ASSERT_TRUE(StepUntil([&] { return !endFrames.empty(); }));
    ASSERT_GT(loadedAt, 0);
    // The overlay may not come early, but it may come up to two frames late: 75 to 77 frames after
    // the load at speed 1.
    EXPECT_GE(shownAt - loadedAt, GetParam().fadeFrames);
    EXPECT_LE(shownAt - loadedAt, GetParam().fadeFrames + 2);
    ASSERT_EQ(time100Frames.size(), 1u);
    EXPECT_NEAR(time100Frames[0] - shownAt, GetParam().time100, 1);
    EXPECT_NEAR(endFrames[0] - time100Frames[0], GetParam().end, 1);
    // Stepping on well past the end shows that neither callback runs a second time.
    Step(200);
    EXPECT_EQ(time100Frames.size(), 1u);
    EXPECT_EQ(endFrames.size(), 1u);
    EXPECT_FALSE(effect->IsShowing());
    EXPECT_EQ(errors, "");
}

// TvBehaviour waits divide by the scale and count the scaled step: a quarter of the frames at speed 2.
INSTANTIATE_TEST_SUITE_P(Stored, WarningEffectSpeed,
                         testing::Values(WarningEffectSpeedCase{1, 75, 63, 32}, WarningEffectSpeedCase{2, 38, 18, 10},
                                         WarningEffectSpeedCase{-1, 75, 63, 32}));

TEST_F(WarningEffectTimes, AnOverlayReachingEndGoesBeforeTheEndCallback) {
    if (!UseSample(BattleBundle)) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    Play();
    ASSERT_TRUE(StepUntil([&] { return effect->IsShowing(); }));
    engine::Animator* animator = AnimatorBelow(*effect);
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !effect->IsShowing(); }));
    // StepUntil stops at the first frame without the overlay, so an end callback in that same
    // frame would already be noted here.
    EXPECT_TRUE(endFrames.empty());
    EXPECT_EQ(time100Frames.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return !endFrames.empty(); }));
    EXPECT_LT(goneAt, endFrames[0]);
}

TEST_F(WarningEffectTimes, APlayWhileShowingIsIgnored) {
    if (!UseSample(BattleBundle)) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    Play();
    ASSERT_TRUE(StepUntil([&] { return effect->IsShowing(); }));
    int ignored = 0;
    effect->Play([&] { ++ignored; }, [&] { ++ignored; });
    // Long enough to outlast the 63 + 32 = 95 frames of the timetable at speed 1, so a second play
    // that had been queued or restarted would show up.
    Step(300);
    EXPECT_EQ(ignored, 0);
    EXPECT_EQ(time100Frames.size(), 1u);
    EXPECT_EQ(endFrames.size(), 1u);
}

TEST_F(WarningEffectTimes, APlayWhilePreparingIsIgnoredToo) {
    if (!UseSample(BattleBundle)) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    Play();
    // No frame has run since the first Play, so the second one arrives while the overlay is still
    // being prepared.
    int ignored = 0;
    effect->Play([&] { ++ignored; }, [&] { ++ignored; });
    ASSERT_TRUE(StepUntil([&] { return effect->IsShowing(); }));
    EXPECT_EQ(effect->GetObject().Children().size(), 1u) << "one overlay";
    ASSERT_TRUE(StepUntil([&] { return !endFrames.empty() && !effect->IsShowing(); }));
    Step(200);
    EXPECT_EQ(effect->GetObject().Children().size(), 0u);
    EXPECT_EQ(time100Frames.size(), 1u);
    EXPECT_EQ(endFrames.size(), 1u);
    EXPECT_EQ(ignored, 0);
}

TEST_F(WarningEffectTimes, AnEmptyTime100ActionIsSkipped) {
    if (!UseSample(BattleBundle)) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    Play(false);
    ASSERT_TRUE(StepUntil([&] { return !endFrames.empty(); }));
    EXPECT_TRUE(time100Frames.empty());
}

TEST_F(WarningEffectTimes, DisablingTheEffectAndItsAnimatorHoldsEverything) {
    if (!UseSample(BattleBundle)) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    Play();
    ASSERT_TRUE(StepUntil([&] { return effect->IsShowing(); }));
    Step(20);
    engine::Animator* animator = AnimatorBelow(*effect);
    ASSERT_NE(animator, nullptr);
    // As the pause does: the behaviour and the first animator below it.
    effect->SetEnabled(false);
    animator->SetEnabled(false);
    const auto held = animator->GetCurrentAnimatorStateInfo();
    // More frames than the whole timetable needs, so a wait that kept running while disabled would
    // have fired its callback by now.
    Step(300);
    EXPECT_TRUE(effect->IsShowing());
    EXPECT_TRUE(time100Frames.empty());
    EXPECT_TRUE(endFrames.empty());
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, held.name);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, held.normalizedTime);
    const int resumed = frame;
    effect->SetEnabled(true);
    animator->SetEnabled(true);
    ASSERT_TRUE(StepUntil([&] { return !endFrames.empty(); }));
    ASSERT_EQ(time100Frames.size(), 1u);
    // Of the 63 frames, 20 had passed before the hold, so 43 remain after resuming. The 300 held
    // frames must not count towards the wait.
    EXPECT_NEAR(time100Frames[0] - resumed, 63 - 20, 1);
    EXPECT_FALSE(effect->IsShowing());
}

struct WarningEffectContentCase {
    const char* name;
    bool withTemplate;
};

class WarningEffectMissingContent : public WarningEffectTimes,
                                    public testing::WithParamInterface<WarningEffectContentCase> {};

// These cases build their own bundle and so run without the sample bundles. An overlay that cannot
// be shown must not hold up the callbacks, since whoever called Play waits for the end.
TEST_P(WarningEffectMissingContent, IsLoggedTheOverlayCountsAsEndedAndTheCallbacksStillCome) {
    if (GetParam().withTemplate) UseBattleBundle(QuestEffectOverlayFiles("Warning/Warning.prefab", "Warning", false));
    else UseBattleBundle({{"Other/readme.txt", {}, {}, "no overlays"}});
    Play();
    ASSERT_TRUE(StepUntil([&] { return !endFrames.empty(); }));
    EXPECT_EQ(time100Frames.size(), 1u);
    EXPECT_FALSE(effect->IsShowing());
    EXPECT_NE(errors, "");
    Step(100);
    EXPECT_EQ(endFrames.size(), 1u);
}

// The case's name becomes part of the test's name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Content, WarningEffectMissingContent,
                         testing::Values(WarningEffectContentCase{"NoTemplate", false},
                                         WarningEffectContentCase{"NoAnimator", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
