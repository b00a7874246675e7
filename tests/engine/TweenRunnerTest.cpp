#include "engine/TweenRunner.h"

#include "engine/Object.h"
#include "engine/Tintable.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using engine::TweenLoop;
using engine::TweenSettings;

TweenSettings Linear(float duration, TweenLoop loop = TweenLoop::None, float delay = 0) {
    TweenSettings settings;
    settings.duration = duration;
    settings.delay = delay;
    settings.loop = loop;
    settings.ease = engine::Ease::linear;
    return settings;
}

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
    tweens.Stop(target, "scroll");
    EXPECT_EQ(tweens.Count(), 1u);
    tweens.Stop(target, engine::TweenKind::Fade);
    EXPECT_FALSE(tweens.IsTweening(target));
    test.Step(40);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenRunnerTest, PausedSubtreesAndInactiveOrDestroyedTargetsDoNotStep) {
    engine::Object& child = target.CreateChild("Child");
    tweens.Value(child, 0.0f, 1.0f, Linear(1), record);
    tweens.SetPaused(target, true);
    test.Step(3);
    EXPECT_TRUE(values.empty());
    tweens.SetPaused(target, false);
    target.SetActive(false);
    test.Step(3);
    EXPECT_TRUE(values.empty());
    target.SetActive(true);
    test.Step();
    EXPECT_EQ(values.size(), 1u);
    test.runtime.Destroy(child);
    test.Step(2);
    EXPECT_EQ(values.size(), 2u) << "the destroy frame still steps, then the tween is dropped";
    EXPECT_EQ(tweens.Count(), 0u);
}

struct Faded : engine::Component, engine::Tintable {
    float alpha = 1;
    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
};

TEST_F(TweenRunnerTest, FadesTheAlphaOfTheWholeSubtree) {
    auto& own = target.AddComponent<Faded>();
    engine::Object& hidden = target.CreateChild("Hidden");
    auto& inner = hidden.AddComponent<Faded>();
    hidden.SetActive(false);
    engine::TweenRunner::SetSubtreeAlpha(target, 0);
    EXPECT_EQ(inner.alpha, 0);
    tweens.Fade(target, 0, 1, Linear(0.5f), complete);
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
    test.Step();
    EXPECT_NEAR(position.y, 20.0f / 3, 1e-3);
    EXPECT_NEAR(colour.g, 1.0f / 3, 1e-3);
    EXPECT_FLOAT_EQ(colour.a, 1);
    test.Step(3);
    EXPECT_EQ(position, (engine::Vector3{10, 20, 30}));
}

}  // namespace
