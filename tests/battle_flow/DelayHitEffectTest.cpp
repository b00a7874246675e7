/*
 * Checks how hit effects are spawned with a delay, where they are placed, how long they live and
 * how a paused actor holds them. A test fills a DelayHitEffect, or goes through BattleField, then
 * steps frames and looks for sample effects under "Effects" or a given parent. Times are checked
 * by counting frames; the expected numbers correspond to 0.05 s a frame. Spawns and removals are
 * tied to the actor passed in, so pausing that actor on the scheduler stops both.
 */
#include "battle/flow/DelayHitEffect.h"

#include "HitEffectFixture.h"
#include "battle/flow/BattleField.h"
#include "battle/flow/HitEffect.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using battle_flow_testing::HitEffectFixture;

struct DelayHitEffectTest : HitEffectFixture {
    /// The effect record of the sample effect.
    static HitEffectData DelayHitSample() {
        HitEffectData data;
        data.EffectName = SampleEffect;
        data.MaterialName = "EffectDefault";
        return data;
    }
    /// Steps the frames; each effect under "Effects" by the frame (from 1) in which it was first seen.
    std::map<const engine::Object*, int> DelayHitSpawnFrames(int frames) {
        std::map<const engine::Object*, int> seen;
        for (int frame = 1; frame <= frames; ++frame) {
            test.Step();
            // try_emplace keeps the first frame noted for an effect, although the same effect is
            // found again in later frames. The keys are plain pointers, so a caller may only
            // follow them while the effects are still alive.
            for (const engine::Object* effect : HitEffectsUnder(*effects)) seen.try_emplace(effect, frame);
        }
        return seen;
    }
    /// Frames until no sample effect is left under "Effects", at most the limit.
    int DelayHitFramesUntilGone(int limit) {
        int frames = 0;
        // The limit ends the loop if an effect stays for good, and the result then equals the
        // limit. With no effect there at the start the result is 0, so callers first assert that
        // one exists.
        while (!HitEffectsUnder(*effects).empty() && frames < limit) {
            test.Step();
            ++frames;
        }
        return frames;
    }

    // Created through the base's runtime, which is constructed before this member. It serves both
    // as the origin for effects without a target and as the handle for pausing.
    engine::Object& actor = test.Create("Actor");
};

// The targets are listed out of order on purpose. Sorted by x they are 100, 300 and 500, and with
// a delay of 0.4 s they follow at 0, 0.2 and 0.4 s. The destroyed target takes no share of the
// delay.
TEST_F(DelayHitEffectTest, SpawnsFromLeftToRightAfterTheirShareOfTheDelay) {
    engine::Object& right = test.Create("Right");
    engine::Object& left = test.Create("Left");
    engine::Object& middle = test.Create("Middle");
    engine::Object& gone = test.Create("Gone");
    right.SetLocalPosition({500, 30, 0});
    left.SetLocalPosition({100, 10, 0});
    middle.SetLocalPosition({300, 20, 0});
    DelayHitEffect effect;
    effect.HitTargetList = {engine::Ref<engine::Object>(right), engine::Ref<engine::Object>(gone),
                            engine::Ref<engine::Object>(left), engine::Ref<engine::Object>(middle)};
    // Destroyed only after it was listed, so the effect meets a reference whose object is gone and
    // has to skip it.
    test.runtime.DestroyImmediate(gone);
    HitTransromData placement{0, 0, 2, 3, 15, 15};
    effect.CreateEffectDelay(DelayHitSample(), placement, actor, 0.4f, nullptr, 2);
    // Twelve frames are 0.6 s: enough for the last spawn at 0.4 s, and short of the 2 s life, so
    // every effect found can still be read below.
    const auto spawned = DelayHitSpawnFrames(12);
    ASSERT_EQ(spawned.size(), 3u);
    std::map<float, int> framesByX;
    for (const auto& [object, frame] : spawned) {
        framesByX[object->LocalPosition().x] = frame;
        EXPECT_EQ(object->LocalScale(), (engine::Vector3{2, 3, 1}));
        EXPECT_NEAR(object->LocalRotation().EulerZ(), 15, 0.01f);
    }
    ASSERT_EQ(framesByX.size(), 3u);
    // Only the distances from the first spawn are compared, so the test does not depend on the
    // frame in which that one appears.
    const int first = framesByX.at(100);
    EXPECT_EQ(framesByX.at(300) - first, 4);  // 0.2 s
    EXPECT_EQ(framesByX.at(500) - first, 8);  // 0.4 s
}

// The offsets are 10 and -5. Applied twice they give x 50 + 200 + 20 = 270 and y 60 - 10 = 50,
// where 200 is the distance in front of the actor.
TEST_F(DelayHitEffectTest, WithoutTargetsOneLandsInFrontOfTheActorWithTheOffsetsTwice) {
    actor.SetLocalPosition({50, 60, 0});
    DelayHitEffect effect;
    effect.NoTargetEffect = true;
    effect.CreateEffectDelay(DelayHitSample(), HitTransromData{10, -5, 1, 1, 0, 0}, actor, 0.4f, nullptr, 1);
    test.Step(2);
    const auto found = HitEffectsUnder(*effects);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->LocalPosition(), (engine::Vector3{50 + 220, 60 - 10, 0}));
}

// Ten frames are 0.5 s, longer than the 0.4 s delay, so a late spawn would be noticed too.
TEST_F(DelayHitEffectTest, WithoutTargetsOrTheFlagNothingIsSpawned) {
    DelayHitEffect effect;
    effect.CreateEffectDelay(DelayHitSample(), HitTransromData{}, actor, 0.4f, nullptr, 1);
    test.Step(10);
    EXPECT_TRUE(HitEffectsUnder(*effects).empty());
}

// With a real target the offsets count once: 80 + 1 and 40 + 2. The effect is looked for under the
// given parent instead of "Effects".
TEST_F(DelayHitEffectTest, TheFieldSpawnsUnderTheGivenParent) {
    engine::Object& target = test.Create("Target");
    engine::Object& parent = test.Create("Parent");
    target.SetLocalPosition({80, 40, 0});
    BattleField field;
    field.CreateEffectDelay({engine::Ref<engine::Object>(target)}, false, DelayHitSample(), HitTransromData{1, 2, 1, 1, 0, 0},
                            actor, 0.4f, &parent, 1);
    test.Step(2);
    const auto found = HitEffectsUnder(parent);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->LocalPosition(), (engine::Vector3{81, 42, 0}));
}

struct DelayHitLifeCase {
    const char* name;
    float lifeTime;
    /// Frames the effect is certainly still there; frames by which it is certainly gone.
    int presentFrames;
    // Both bounds are counted from the frame in which the effect was first seen, not from the call
    // that created it.
    int goneFrames;
};

class DelayHitEffectLife : public DelayHitEffectTest, public testing::WithParamInterface<DelayHitLifeCase> {};

TEST_P(DelayHitEffectLife, PlaysOnceOrLoopsForItsLifeTime) {
    DelayHitEffect effect;
    effect.NoTargetEffect = true;
    effect.CreateEffectDelay(DelayHitSample(), HitTransromData{}, actor, 0, nullptr, GetParam().lifeTime);
    test.Step();
    ASSERT_EQ(HitEffectsUnder(*effects).size(), 1u);
    const int frames = DelayHitFramesUntilGone(100);
    EXPECT_GE(frames, GetParam().presentFrames);
    EXPECT_LE(frames, GetParam().goneFrames);
}

// A life of 1.5 s is 30 frames, with one frame of tolerance on either side. A life of 0 does not
// mean instant removal: the effect stays for one play of its motion.
INSTANTIATE_TEST_SUITE_P(Lives, DelayHitEffectLife,
                         testing::Values(DelayHitLifeCase{"ZeroPlaysTheMotionOnce", 0, 2, 10},
                                         DelayHitLifeCase{"OneAndAHalfLoops", 1.5f, 29, 31}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first pause comes before any frame and holds the spawn for 20 frames. The second lasts 40
// frames, four times the 0.5 s life, and the effect must still be there.
TEST_F(DelayHitEffectTest, APausedActorHoldsItsSpawnsAndRemovals) {
    DelayHitEffect effect;
    effect.NoTargetEffect = true;
    effect.CreateEffectDelay(DelayHitSample(), HitTransromData{}, actor, 0, nullptr, 0.5f);
    scheduler->PauseObject(true, &actor);
    test.Step(20);
    EXPECT_TRUE(HitEffectsUnder(*effects).empty());
    scheduler->PauseObject(false, &actor);
    test.Step(2);
    ASSERT_EQ(HitEffectsUnder(*effects).size(), 1u);
    scheduler->PauseObject(true, &actor);
    test.Step(40);
    EXPECT_EQ(HitEffectsUnder(*effects).size(), 1u);
    scheduler->PauseObject(false, &actor);
    // The life of 0.5 s is 10 frames, so at most 11 may remain once the actor runs again; time
    // spent paused is not made up for by an instant removal.
    EXPECT_LE(DelayHitFramesUntilGone(100), 11);
}

// None of the three names is an "e" followed by digits alone: the first has another start, the
// second no digits, the third a letter after them. Each gives null rather than an effect.
TEST(HitEffect, AnEffectNameWithoutAnIdBuildsNothing) {
    testing_support::TestRuntime test;
    EXPECT_EQ(HitEffect::Effect(nullptr, "slash"), nullptr);
    EXPECT_EQ(HitEffect::Effect(nullptr, "e"), nullptr);
    EXPECT_EQ(HitEffect::Effect(nullptr, "e12x"), nullptr);
}

}  // namespace
