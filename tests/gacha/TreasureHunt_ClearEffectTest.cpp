// The clear effect on the packed sample: the pictures loaded, a second of animation time, the
// animation under the effect with its jingle, and the end action once it has played through.
#include "gacha/TreasureHunt_ClearEffect.h"

#include "TreasureListFixture.h"
#include "shell/TimeUtil.h"

#include <gtest/gtest.h>

namespace {

class TreasureHunt_ClearEffectTest : public gacha_test::TreasureListFixture {
protected:
    void SetUp() override {
        TreasureListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        TimeUtil::Reset();
        // Cached ahead: the effect's own load then ends within the frame instead of waiting on the
        // worker threads, which fake frames outrun.
        ASSERT_NE(AssetBundleCache::GetSprite("Download/UiPopup/Pack_TreasureHunt/Clear/clear_ribbon.png"), nullptr);
        effect = &test.Create("Clear").AddComponent<TreasureHunt_ClearEffect>();
    }
    TreasureHunt_ClearEffect* effect = nullptr;
};

TEST_F(TreasureHunt_ClearEffectTest, ShowsTheAnimationAfterASecondAndRunsTheEndActionOnceWhenItHasPlayed) {
    int ends = 0;
    effect->Play([&ends] { ++ends; });
    EXPECT_TRUE(effect->IsPlaying());
    test.Step(20);
    EXPECT_EQ(effect->AnimationObject(), nullptr) << "still within the second's wait";
    int shownAt = 0;
    for (int frame = 21; frame <= 150 && !effect->AnimationObject(); ++frame) {
        test.Step();
        shownAt = frame;
    }
    ASSERT_NE(effect->AnimationObject(), nullptr) << logged;
    EXPECT_GE(shownAt, 30) << "a second of animation time after the load";
    EXPECT_LE(shownAt, 33);
    EXPECT_EQ(effect->AnimationObject()->Parent(), &effect->GetObject());
    EXPECT_EQ(ends, 0);
    const engine::Ref<engine::Object> shown = effect->AnimationObject();
    test.Step(40);
    EXPECT_TRUE(shown) << "the clip runs 1.5 s";
    EXPECT_EQ(ends, 0);
    test.Step(20);
    EXPECT_FALSE(shown) << "gone once the state has played through";
    EXPECT_EQ(effect->AnimationObject(), nullptr);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(effect->IsPlaying());
    test.Step(60);
    EXPECT_EQ(ends, 1) << "once";
}

TEST_F(TreasureHunt_ClearEffectTest, ASecondPlayWhileTheEffectRunsChangesNothing) {
    int first = 0, second = 0;
    effect->Play([&first] { ++first; });
    test.Step(5);
    effect->Play([&second] { ++second; });  // while loading and waiting
    for (int frame = 0; frame < 150 && !effect->AnimationObject(); ++frame) test.Step();
    ASSERT_NE(effect->AnimationObject(), nullptr);
    engine::Object* shown = effect->AnimationObject();
    effect->Play([&second] { ++second; });  // while animating
    test.Step();
    EXPECT_EQ(effect->AnimationObject(), shown);
    EXPECT_EQ(effect->GetObject().ChildCount(), 1u) << "one animation";
    test.Step(90);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Idle again: a new Play runs.
    effect->Play([&second] { ++second; });
    test.Step(240);
    EXPECT_EQ(second, 1);
}

}  // namespace
