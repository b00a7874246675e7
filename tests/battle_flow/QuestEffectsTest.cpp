/*
 * Steps the quest start, reload, clear and failed effects through the runtime and checks in which
 * frame each calls back, that it does so once, and how long its overlay stays. A test adds the
 * effect, hands Play a lambda that counts calls, and advances frames until the count changes;
 * steps run after that would expose a second call. Overlays come from the sample bundles, without
 * which those tests skip, or from small bundles built in the test. The missing-content cases
 * expect a logged error together with the callback, so that the battle flow is not left waiting.
 */
#include "battle/flow/QuestClearEffect.h"
#include "battle/flow/QuestFailedEffect.h"
#include "battle/flow/QuestReloadEffect.h"
#include "battle/flow/QuestStartEffect.h"

#include "QuestEffectFixture.h"

#include <filesystem>

namespace {

using battle_flow_testing::QuestEffectOverlayFiles;

constexpr const char* QuestEffectClearPrefab = "QuestClear/questclear.prefab";
constexpr const char* QuestEffectFailedPrefab = "QuestFailed/questfailed.prefab";

class QuestEffects : public battle_flow_testing::QuestEffectFixture {
protected:
    /// The built-in script player template, which the start effect's script needs; false outside ctest.
    bool CopyPlayerTemplate() const {
        if (SampleBundles().empty()) return false;
        const auto target = folder.Path() / "Prefabs/Chara";
        // The recursive copy below makes the target folder itself but not its parents, so the
        // whole path has to exist first.
        std::filesystem::create_directories(target);
        // The templates lie beside the bundle folder, hence parent_path(). Without
        // overwrite_existing, a file already at the target would make the copy fail.
        std::filesystem::copy(SampleBundles().parent_path() / "Prefabs/Chara", target,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        return true;
    }
};

// A stored speed setting with the inclusive range of frames in which the start effect has to end.
struct QuestEffectSpeedCase {
    int stored;
    int minFrames;
    int maxFrames;
};

class QuestStartEffectSpeed : public QuestEffects, public testing::WithParamInterface<QuestEffectSpeedCase> {};

TEST_P(QuestStartEffectSpeed, ItsOneSecondWaitFollowsTheBattleSpeed) {
    if (!CopyPlayerTemplate()) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    ApplyStoredSpeed(GetParam().stored);
    auto& effect = AddEffect<QuestStartEffect>("QuestStartEffect");
    int ended = 0;
    effect.Play([&] { ++ended; });
    const int frames = FramesUntil([&] { return ended > 0; });
    EXPECT_GE(frames, GetParam().minFrames);
    EXPECT_LE(frames, GetParam().maxFrames);
    // Two more seconds at 30 frames a second, to show that the callback does not come again.
    test.Step(60);
    EXPECT_EQ(ended, 1);
}

// One frame to join, then the wait's frames at 1/30 s (1/15 s at speed 2); a stored 0 counts as 1.
INSTANTIATE_TEST_SUITE_P(Stored, QuestStartEffectSpeed,
                         testing::Values(QuestEffectSpeedCase{1, 30, 33}, QuestEffectSpeedCase{2, 15, 18},
                                         QuestEffectSpeedCase{0, 30, 33}));

// With no HUD in the scene there is nothing to wait for, so the callback is due within the first
// step.
TEST_F(QuestEffects, TheReloadEffectEndsOnceWithoutAHudToSlide) {
    auto& effect = AddEffect<QuestReloadEffect>("QuestReloadEffect");
    int ended = 0;
    effect.Play([&] { ++ended; });
    test.Step();
    EXPECT_EQ(ended, 1);
    test.Step(10);
    EXPECT_EQ(ended, 1);
}

TEST_F(QuestEffects, AClearWhilePreparingOrShowingIsIgnoredAndTheOverlayGoesAfterOnePass) {
    if (!UseSample(BattleBundle)) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    auto& effect = AddEffect<QuestClearEffect>("QuestClearEffect");
    int first = 0, second = 0;
    effect.Play([&] { ++first; });
    test.Step();
    // This call comes during preparation and the one further down while the overlay shows. Both
    // count into the same variable, so a final 0 means that their callbacks are dropped, not
    // queued for later.
    effect.Play([&] { ++second; });
    ASSERT_GE(FramesUntil([&] { return effect.IsShowing(); }), 30);
    engine::Animator* animator = AnimatorBelow(effect);
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->IsName("questclear"));
    effect.Play([&] { ++second; });
    ASSERT_GT(FramesUntil([&] { return first > 0; }), 0);
    EXPECT_FALSE(effect.IsShowing());
    // IsShowing() is already false in the frame of the callback, but the overlay object is looked
    // for only after one more step.
    test.Step();
    EXPECT_EQ(AnimatorBelow(effect), nullptr) << "one overlay only";
    test.Step(200);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(errors, "");
}

TEST_F(QuestEffects, TheFailedCallbackComesInTheFirstFrameThatFindsTheIdleState) {
    if (!UseSample(BattleBundle)) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    auto& effect = AddEffect<QuestFailedEffect>("QuestFailedEffect");
    int failed = 0, again = 0;
    effect.Play([&] { ++failed; });
    const int created = FramesUntil([&] { return effect.IsShowing(); });
    EXPECT_GE(created, 75);
    EXPECT_LE(created, 77);
    engine::Animator* animator = AnimatorBelow(effect);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(failed, 0);
    effect.Play([&] { ++again; });
    bool reached = false;
    // The state is read before the step, so it is the one the previous frame left behind. If it is
    // idle, the callback must come in the step that follows; until then the count must stay 0.
    // Reading it after the step would expect the callback a frame too early.
    for (int frame = 0; frame < 120 && !reached; ++frame) {
        reached = animator->IsName(QuestFailedEffect::IdleState);
        test.Step();
        EXPECT_EQ(failed, reached ? 1 : 0) << "frame " << frame;
    }
    ASSERT_TRUE(reached);
    // Unlike the clear overlay, this one stays on show after its callback and goes only through
    // Remove().
    test.Step(60);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(effect.IsShowing());
    effect.Remove();
    EXPECT_FALSE(effect.IsShowing());
    test.Step();
    EXPECT_EQ(AnimatorBelow(effect), nullptr);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(errors, "");
}

// The counterpart of the test above: the overlay is built already in its idle state, so no frame
// may pass between its appearance and the callback.
TEST_F(QuestEffects, AFailedOverlayIdlingWhenCreatedCallsBackInThatFrame) {
    UseBattleBundle(QuestEffectOverlayFiles(QuestEffectFailedPrefab, QuestFailedEffect::IdleState));
    auto& effect = AddEffect<QuestFailedEffect>("QuestFailedEffect");
    int failed = 0;
    effect.Play([&] { ++failed; });
    // The loop ends with the first frame that shows the overlay, so the count is compared in that
    // very frame and in each one before it.
    for (int frame = 0; frame < 120 && !effect.IsShowing(); ++frame) {
        test.Step();
        EXPECT_EQ(failed, effect.IsShowing() ? 1 : 0) << "frame " << frame;
    }
    EXPECT_TRUE(effect.IsShowing());
}

struct QuestEffectContentCase {
    const char* name;
    bool withTemplate;
    bool showingAfter;  // the failed overlay without an animator stays until removed
};

class QuestEffectsMissingContent : public QuestEffects, public testing::WithParamInterface<QuestEffectContentCase> {
protected:
    // Without a template the bundle holds one unrelated file, so the prefab cannot be found;
    // otherwise the prefab is there but has no animator to play the state.
    void UseContent(const char* prefab, const char* state) const {
        if (GetParam().withTemplate) UseBattleBundle(QuestEffectOverlayFiles(prefab, state, false));
        else UseBattleBundle({{"Other/readme.txt", {}, {}, "no overlays"}});
    }
};

TEST_P(QuestEffectsMissingContent, AClearOverlayWithoutContentIsLoggedAndEndsOnce) {
    UseContent(QuestEffectClearPrefab, "questclear");
    auto& effect = AddEffect<QuestClearEffect>("QuestClearEffect");
    int ended = 0;
    effect.Play([&] { ++ended; });
    EXPECT_GT(FramesUntil([&] { return ended > 0; }), 0);
    test.Step(30);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(effect.IsShowing());
    EXPECT_NE(errors, "");
}

// The callback comes in both cases, but what remains differs: no prefab leaves nothing on show,
// while a prefab without an animator stays up, as showingAfter says.
TEST_P(QuestEffectsMissingContent, AFailedOverlayWithoutContentIsLoggedAndEndsOnce) {
    UseContent(QuestEffectFailedPrefab, "questfailed_idle");
    auto& effect = AddEffect<QuestFailedEffect>("QuestFailedEffect");
    int ended = 0;
    effect.Play([&] { ++ended; });
    EXPECT_GT(FramesUntil([&] { return ended > 0; }), 0);
    test.Step(30);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(effect.IsShowing(), GetParam().showingAfter);
    EXPECT_NE(errors, "");
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Content, QuestEffectsMissingContent,
                         testing::Values(QuestEffectContentCase{"NoTemplate", false, false},
                                         QuestEffectContentCase{"NoAnimator", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
