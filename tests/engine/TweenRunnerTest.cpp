/*
 * Checks tweens by stepping a test runtime in frames of 1/30 s and looking at what the callbacks
 * or the tweened objects received. A tween is started on an object, moves on with each step, and
 * calls its completion once when it reaches its end. The tests cover timing and loops, stopping
 * and pausing by id, object, kind or name, and the tweens that act on objects: fade, shake, colour
 * and rotation. Durations are chosen as whole numbers of frames, so the expected values can be
 * worked out by hand.
 */
#include "engine/TweenRunner.h"

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/Tintable.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using engine::TweenLoop;
using engine::TweenSettings;

// Linear easing makes progress proportional to time, so the value at each frame is a simple
// fraction of the way.
TweenSettings Linear(float duration, TweenLoop loop = TweenLoop::None, float delay = 0) {
    TweenSettings settings;
    settings.duration = duration;
    settings.delay = delay;
    settings.loop = loop;
    settings.ease = engine::Ease::linear;
    return settings;
}

// The two callbacks are shared by the tests: record notes each value a tween reports, and complete
// counts the endings. Both capture this and write into the members above them.
struct TweenRunnerTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& target = test.Create("Target");
    engine::TweenRunner& tweens = test.runtime.Tweens();
    std::vector<float> values;
    int completions = 0;
    std::function<void(float)> record = [this](float v) { values.push_back(v); };
    std::function<void()> complete = [this] { ++completions; };
};

TEST_F(TweenRunnerTest, StepsToTheEndValueAndCompletesOnce) {
    // 0.1 s is three frames, giving 10, 20 and 30. The seven steps left over must add neither a
    // value nor a second completion.
    tweens.Value(target, 0.0f, 30.0f, Linear(0.1f), record, complete);
    EXPECT_TRUE(tweens.IsTweening(target));
    test.Step(10);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 10, 1e-3);
    EXPECT_NEAR(values[1], 20, 1e-3);
    EXPECT_FLOAT_EQ(values[2], 30);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.IsTweening(target));
}

TEST_F(TweenRunnerTest, WaitsForItsDelay) {
    tweens.Value(target, 0.0f, 1.0f, Linear(0.1f, TweenLoop::None, 0.5f), record, complete);
    // The delay of 0.5 s is 15 frames, so 14 frames still lie inside it. The next six reach frame
    // 20, past the end at 15 + 3 = 18.
    test.Step(14);
    EXPECT_TRUE(values.empty());
    test.Step(6);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenRunnerTest, PingPongGoesThereAndBackWithoutCompleting) {
    tweens.Value(target, 0.0f, 3.0f, Linear(0.1f, TweenLoop::PingPong), record, complete);
    test.Step(6);
    // Three frames out and three back. The turning value 3 is reported once, and the tween goes on
    // after returning to 0.
    const std::vector<float> expected{1, 2, 3, 2, 1, 0};
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-3) << i;
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tweens.IsTweening(target));
}

TEST_F(TweenRunnerTest, StopsByObjectKindAndName) {
    TweenSettings named = Linear(1);
    named.name = "scroll";
    tweens.Value(target, 0.0f, 1.0f, named, record, complete);
    tweens.Fade(target, 0, 1, Linear(1));
    // Only the value tween carries the name, so the fade has to survive this call and is then
    // stopped by its kind.
    tweens.Stop(target, "scroll");
    EXPECT_EQ(tweens.Count(), 1u);
    tweens.Stop(target, engine::TweenKind::Fade);
    EXPECT_FALSE(tweens.IsTweening(target));
    // 40 frames are more than the one second either tween would have taken, so a tween that had
    // only been hidden from the count would show up here.
    test.Step(40);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenRunnerTest, StopFirstStopsOnlyTheEarliestRunningTweenOfItsObject) {
    engine::Object& other = test.Create("Other");
    // This is the oldest tween of all, but it belongs to another object, so StopFirst on target
    // must pass it by.
    tweens.Value(other, 0.0f, 1.0f, Linear(1), record);
    const engine::TweenId first = tweens.Value(target, 0.0f, 1.0f, Linear(1), record);
    // Two tweens of the same kind, so that the order of starting decides, not the kind.
    const engine::TweenId second = tweens.Fade(target, 0, 1, Linear(1));
    const engine::TweenId third = tweens.Fade(target, 0, 1, Linear(1));
    EXPECT_TRUE(tweens.StopFirst(target));
    EXPECT_FALSE(tweens.IsRunning(first));
    EXPECT_TRUE(tweens.IsRunning(second));
    EXPECT_TRUE(tweens.StopFirst(target));
    EXPECT_FALSE(tweens.IsRunning(second));
    EXPECT_TRUE(tweens.IsRunning(third));
    EXPECT_TRUE(tweens.IsTweening(other));
    tweens.Stop(target);
    EXPECT_FALSE(tweens.StopFirst(target));
}

TEST_F(TweenRunnerTest, PausesOneTweenTheObjectsOwnOrThoseOfOneNameOnIt) {
    engine::Object& child = target.CreateChild("Child");
    TweenSettings shake = Linear(1);
    // The shake name is put on an ordinary value tween, so the pause below has to go by the name
    // and not by the kind.
    shake.name = engine::TweenRunner::ShakeName;
    const engine::TweenId own = tweens.Value(target, 0.0f, 1.0f, Linear(1), record);
    const engine::TweenId named = tweens.Value(target, 0.0f, 1.0f, shake, record);
    const engine::TweenId below = tweens.Value(child, 0.0f, 1.0f, Linear(1), record);
    const auto paused = [&] {
        return std::vector<bool>{tweens.IsPaused(own), tweens.IsPaused(named), tweens.IsPaused(below)};
    };
    // This form reaches the tweens on the object itself and leaves those on its children running.
    tweens.SetObjectPaused(target, true);
    EXPECT_EQ(paused(), (std::vector<bool>{true, true, false}));
    tweens.SetObjectPaused(target, engine::TweenRunner::ShakeName, false);
    EXPECT_EQ(paused(), (std::vector<bool>{true, false, false}));
    tweens.SetPaused(below, true);
    tweens.SetPaused(own, false);
    EXPECT_EQ(paused(), (std::vector<bool>{false, false, true}));
    test.Step();
    // The object's two tweens have stepped once each. After the child's is resumed all three step,
    // which makes 2 + 3 = 5.
    EXPECT_EQ(values.size(), 2u) << "the paused tween does not step";
    tweens.SetObjectPaused(child, false);
    test.Step();
    EXPECT_EQ(values.size(), 5u);
}

TEST_F(TweenRunnerTest, PausedSubtreesAndInactiveOrDestroyedTargetsDoNotStep) {
    engine::Object& child = target.CreateChild("Child");
    tweens.Value(child, 0.0f, 1.0f, Linear(1), record);
    // Called with an object, SetPaused covers the whole subtree: the tween on the child stops
    // although only the parent is named.
    tweens.SetPaused(target, true);
    test.Step(3);
    EXPECT_TRUE(values.empty());
    tweens.SetPaused(target, false);
    // An inactive parent holds the tween up without ending it; it steps again as soon as the
    // parent is active.
    target.SetActive(false);
    test.Step(3);
    EXPECT_TRUE(values.empty());
    target.SetActive(true);
    test.Step();
    EXPECT_EQ(values.size(), 1u);
    test.runtime.Destroy(child);
    // One value was recorded before. The first of these two steps adds a second, and the other
    // finds the tween gone.
    test.Step(2);
    EXPECT_EQ(values.size(), 2u) << "the destroy frame still steps, then the tween is dropped";
    EXPECT_EQ(tweens.Count(), 0u);
}

// The smallest component a fade can act on: it merely stores the alpha it is given.
struct Faded : engine::Component, engine::Tintable {
    float alpha = 1;
    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
};

TEST_F(TweenRunnerTest, FadesTheAlphaOfTheWholeSubtree) {
    auto& own = target.AddComponent<Faded>();
    engine::Object& hidden = target.CreateChild("Hidden");
    auto& inner = hidden.AddComponent<Faded>();
    // Made inactive on purpose: setting and fading the alpha must reach inactive children too, or
    // they would reappear with an old value.
    hidden.SetActive(false);
    engine::TweenRunner::SetSubtreeAlpha(target, 0);
    EXPECT_EQ(inner.alpha, 0);
    tweens.Fade(target, 0, 1, Linear(0.5f), complete);
    // 0.5 s is exactly 15 frames, so the fade ends on the last of them.
    test.Step(15);
    EXPECT_FLOAT_EQ(own.alpha, 1);
    EXPECT_FLOAT_EQ(inner.alpha, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenRunnerTest, VectorAndColourTweensInterpolateEachChannel) {
    engine::Vector3 position;
    engine::Color colour;
    tweens.Value(target, engine::Vector3{0, 0, 0}, engine::Vector3{10, 20, 30}, Linear(0.1f),
                 [&](engine::Vector3 v) { position = v; });
    tweens.Value(target, engine::Color::Black(), engine::Color::White(), Linear(0.1f),
                 [&](engine::Color c) { colour = c; });
    // One frame of three: y is 20 / 3 and green is 1 / 3. Alpha stays at 1, the same at both ends.
    test.Step();
    EXPECT_NEAR(position.y, 20.0f / 3, 1e-3);
    EXPECT_NEAR(colour.g, 1.0f / 3, 1e-3);
    EXPECT_FLOAT_EQ(colour.a, 1);
    test.Step(3);
    EXPECT_EQ(position, (engine::Vector3{10, 20, 30}));
}

// 30 frames of 1/30 s: one second.
constexpr int TweenShakeFrames = 30;

// Records the position after each frame of a one-second shake. Each call has a runtime of its own,
// seeded before the shake starts, so two calls share no random state and differ only by the seed.
std::vector<engine::Vector3> TweenShakeOffsets(uint32_t seed) {
    testing_support::TestRuntime test;
    test.runtime.GetRandom().Seed(seed);
    engine::Object& shaken = test.Create("Shaken");
    test.runtime.Tweens().Shake(shaken, {20, 10, 0}, 1);
    std::vector<engine::Vector3> offsets;
    for (int frame = 0; frame < TweenShakeFrames; ++frame) {
        test.Step();
        offsets.push_back(shaken.LocalPosition());
    }
    return offsets;
}

TEST_F(TweenRunnerTest, AShakeStaysWithinItsShrinkingAmountAndEndsExactlyAtTheStart) {
    // The fixed seed makes the shake repeatable. That matters for the check on largestEarly, which
    // needs at least one large offset among the first ten frames.
    test.runtime.GetRandom().Seed(7);
    const engine::Vector3 start{5, -3, 2};
    target.SetLocalPosition(start);
    tweens.Shake(target, {20, 10, 0}, 1, complete);
    EXPECT_TRUE(tweens.IsTweening(target, engine::TweenKind::Shake));
    EXPECT_FALSE(tweens.IsTweening(target, engine::TweenKind::Fade));
    float largestEarly = 0, largestLate = 0;
    for (int frame = 1; frame <= TweenShakeFrames; ++frame) {
        test.Step();
        const engine::Vector3 offset = target.LocalPosition() - start;
        // The share of time left limits the offset: after frame 10 it is 2/3, so x may be off by
        // 13.3 at most, and at frame 30 it is 0.
        const float left = 1 - static_cast<float>(frame) / TweenShakeFrames;
        EXPECT_LE(std::abs(offset.x), 20 * left + 1e-3f) << frame;
        EXPECT_LE(std::abs(offset.y), 10 * left + 1e-3f) << frame;
        EXPECT_EQ(offset.z, 0) << frame;
        float& largest = frame <= 10 ? largestEarly : largestLate;
        // Frames 11 to 20 count for neither maximum. After frame 20 the limit is below 20 / 3,
        // which is why that value separates early from late.
        if (frame <= 10 || frame > 20) largest = std::max(largest, std::abs(offset.x));
    }
    EXPECT_GT(largestEarly, 20.0f / 3) << "it shakes at first";
    EXPECT_LT(largestLate, 20.0f / 3) << "and less towards the end";
    // Compared exactly: the last step has to put the start position back and may not leave a
    // rounding error. The steps that follow must not move it again.
    EXPECT_EQ(target.LocalPosition(), start);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.IsTweening(target));
    test.Step(5);
    EXPECT_EQ(target.LocalPosition(), start);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenRunnerTest, AShakeRepeatsWithTheSeedOfTheRuntimesRandomSource) {
    EXPECT_EQ(TweenShakeOffsets(7), TweenShakeOffsets(7));
    EXPECT_NE(TweenShakeOffsets(7), TweenShakeOffsets(8));
}

TEST_F(TweenRunnerTest, AShakeOfNoTimeCompletesInItsFirstStepWithoutMoving) {
    target.SetLocalPosition({1, 2, 3});
    // With no time to run, the first step is also the last, so the large amount must never show in
    // the position.
    tweens.Shake(target, {20, 20, 20}, 0, complete);
    test.Step();
    EXPECT_EQ(target.LocalPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(completions, 1);
}

enum class TweenShakeStop { ById, ByKind, ByName };
// Runs the same test for each way of stopping a shake: by its id, by its kind on the object, and
// by its name on the object.
class TweenRunnerStopsAShake : public testing::TestWithParam<TweenShakeStop> {};

TEST_P(TweenRunnerStopsAShake, LeavingTheObjectWhereItsLastStepPutIt) {
    testing_support::TestRuntime test;
    engine::TweenRunner& tweens = test.runtime.Tweens();
    engine::Object& face = test.Create("Face");
    int completions = 0, moves = 0;
    // A second tween on the same object shows that none of the three ways stops more than the
    // shake.
    tweens.Value(face, 0.0f, 1.0f, Linear(1), [&](float) { ++moves; });
    const engine::TweenId shake = tweens.Shake(face, {13, 0, 0}, 1, [&] { ++completions; });
    test.Step(5);
    // Stopping neither returns the object to its start nor calls the completion, so this position
    // is the one expected at the end.
    const engine::Vector3 shaken = face.LocalPosition();
    switch (GetParam()) {
        case TweenShakeStop::ById: tweens.Stop(shake); break;
        case TweenShakeStop::ByKind: tweens.Stop(face, engine::TweenKind::Shake); break;
        case TweenShakeStop::ByName: tweens.Stop(face, engine::TweenRunner::ShakeName); break;
    }
    EXPECT_FALSE(tweens.IsTweening(face, engine::TweenKind::Shake));
    EXPECT_FALSE(tweens.IsRunning(shake));
    EXPECT_TRUE(tweens.IsTweening(face)) << "the other tween runs on";
    test.Step(40);
    EXPECT_EQ(face.LocalPosition(), shaken);
    EXPECT_EQ(completions, 0);
    // The value tween lasts one second, 30 frames, and 5 + 40 frames have passed, so it ran to its
    // end without a gap.
    EXPECT_EQ(moves, 30);
}

INSTANTIATE_TEST_SUITE_P(Ways, TweenRunnerStopsAShake,
                         testing::Values(TweenShakeStop::ById, TweenShakeStop::ByKind, TweenShakeStop::ByName));

TEST_F(TweenRunnerTest, AWorldShakeHoldsItsWorldPointWhileALocalOneFollowsItsMovingParent) {
    // Both children begin at world x 100 + 10 = 110, and they differ only in the space of their
    // shake.
    target.SetLocalPosition({100, 0, 0});
    engine::Object& local = target.CreateChild("Local");
    engine::Object& world = target.CreateChild("World");
    local.SetLocalPosition({10, 0, 0});
    world.SetLocalPosition({10, 0, 0});
    tweens.Shake(local, {4, 4, 0}, 1, {}, engine::TweenSpace::Local);
    tweens.Shake(world, {4, 4, 0}, 1, {}, engine::TweenSpace::World);
    test.Step(10);
    // Moving the parent by 200 in the middle of the shakes tells them apart: the local one is
    // carried along to 310, the world one is set back around 110, each within the amount of 4.
    target.SetLocalPosition({300, 0, 0});
    test.Step();
    EXPECT_NEAR(local.Position().x, 310, 4);
    EXPECT_NEAR(world.Position().x, 110, 4);
    test.Step(TweenShakeFrames);
    EXPECT_EQ(local.LocalPosition(), (engine::Vector3{10, 0, 0}));
    EXPECT_NEAR(world.Position().x, 110, 1e-3);
    EXPECT_NEAR(world.Position().y, 0, 1e-3);
    // To stay at world x 110 under a parent at 300, the child ends at 110 - 300 = -190 in local
    // terms.
    EXPECT_NEAR(world.LocalPosition().x, -190, 1e-3);
}

TEST_F(TweenRunnerTest, AColourTweenBlendsEveryGraphicOfTheTreeFromItsOwnColour) {
    auto& own = target.AddComponent<engine::Image>();
    own.SetColor({1, 1, 1, 1});
    engine::Object& child = target.CreateChild("Child");
    auto& text = child.AddComponent<engine::Text>();
    text.SetColor({0, 0, 0, 0.5f});
    // The inactive child must be blended as well.
    child.SetActive(false);
    tweens.ColorTo(target, {1, 0, 0, 1}, Linear(0.2f), complete);
    EXPECT_TRUE(tweens.IsTweening(target, engine::TweenKind::Color));
    // Half of the six frames: green of the image falls from 1 to 0.5, red of the text rises from 0
    // to 0.5, and its alpha goes from 0.5 to 0.75. Each graphic starts from its own colour, not
    // from a shared one.
    test.Step(3);
    EXPECT_NEAR(own.GetColor().g, 0.5f, 1e-3);
    EXPECT_NEAR(text.GetColor().r, 0.5f, 1e-3);
    EXPECT_NEAR(text.GetColor().a, 0.75f, 1e-3);
    test.Step(3);
    EXPECT_EQ(own.GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(text.GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenRunnerTest, ARotationTweenTurnsTheWorldAngleTheShortWayAndEndsOnIt) {
    engine::Object& parent = test.Create("Parent");
    // The turned parent makes world and local angles differ, so a tween that worked on the local
    // angle would fail.
    parent.SetLocalEulerZ(30);
    engine::Object& turned = parent.CreateChild("Turned");
    turned.SetRotation(engine::Quaternion::FromEulerZ(350));
    tweens.RotateTo(turned, 20, Linear(0.2f), complete);
    // From 350 to 20 the short way is 30 degrees through 360, so halfway is 365, which reads as 5.
    // The long way would pass 185.
    test.Step(3);
    EXPECT_NEAR(turned.Rotation().EulerZ(), 5, 1e-2);
    test.Step(3);
    EXPECT_NEAR(turned.Rotation().EulerZ(), 20, 1e-2);
    // A world angle of 20 under a parent at 30 is -10, read as 350.
    EXPECT_NEAR(turned.LocalEulerZ(), 350, 1e-2);
    EXPECT_EQ(completions, 1);
}

}  // namespace
