/*
 * Steps a test runtime frame by frame and checks how many particles a ParticleEmitter keeps alive,
 * where they start and how they move. The fixture holds one runtime and one object, and Emitter()
 * attaches an emitter whose rate and lifetime are tied to the frame length, so expected counts
 * follow from the frames stepped. Tests then change single settings before stepping. Counts read
 * while particles are being born or dying allow a difference of one at the frame borders.
 */
#include "engine/ParticleEmitter.h"

#include "engine/EngineComponents.h"
#include "engine/Instantiate.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::ParticleEmitter;

struct ParticleEmitterTest : testing::Test {
    testing_support::TestRuntime test;
    // Created from test, so it must stay declared after it.
    engine::Object& object = test.Create("Sparks");

    /// 30 particles a second (one a frame) that live one second (30 frames).
    ParticleEmitter& Emitter(bool loop = true, float duration = 5) {
        // A fixed seed makes random start positions and directions repeat from run to run.
        test.runtime.GetRandom().Seed(7);
        auto& emitter = object.AddComponent<ParticleEmitter>();
        emitter.SetLoop(loop);
        emitter.SetDuration(duration);
        emitter.SetEmissionRate(30);
        emitter.SetStartLifetime(1);
        emitter.SetStartSpeed(0);
        return emitter;
    }
};

TEST_F(ParticleEmitterTest, TheCountRisesToASteadyLevelAndFallsAfterStop) {
    ParticleEmitter& emitter = Emitter();
    test.Step(10);
    EXPECT_NEAR(static_cast<double>(emitter.ParticleCount()), 10, 1);
    test.Step(50);
    // After 60 frames about 60 particles were emitted, but those from the first 30 have outlived
    // their second, so about 30 remain.
    EXPECT_NEAR(static_cast<double>(emitter.ParticleCount()), 30, 1);
    EXPECT_TRUE(emitter.IsEmitting());

    emitter.Stop();
    EXPECT_FALSE(emitter.IsEmitting());
    const std::size_t before = emitter.ParticleCount();
    test.Step(15);
    EXPECT_LT(emitter.ParticleCount(), before);
    EXPECT_GT(emitter.ParticleCount(), 0u);
    // 15 + 16 = 31 frames after Stop, one more than the lifetime, so even the youngest particle is
    // gone.
    test.Step(16);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
}

TEST_F(ParticleEmitterTest, ANonLoopingEmitterStopsAfterItsDuration) {
    ParticleEmitter& emitter = Emitter(false, 0.5f);
    // Half a second is 15 frames; checks after 14 and 16 frames bracket the end without depending
    // on the exact frame.
    test.Step(14);
    EXPECT_TRUE(emitter.IsEmitting());
    test.Step(2);
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_NEAR(static_cast<double>(emitter.ParticleCount()), 15, 1);
    test.Step(31);
    EXPECT_EQ(emitter.ParticleCount(), 0u);

    emitter.Play();
    test.Step(5);
    EXPECT_TRUE(emitter.IsEmitting());
    EXPECT_GT(emitter.ParticleCount(), 0u);
}

TEST_F(ParticleEmitterTest, TurningLoopingOffEndsTheEmissionAtTheEndOfTheDuration) {
    ParticleEmitter& emitter = Emitter(true, 1);
    test.Step(40);  // a third into its second second
    emitter.SetLoop(false);
    // The duration is 30 frames. Looping ends at frame 40, ten frames into the second round, so
    // emission runs on to frame 60; the checks fall at 59 and 61.
    test.Step(19);
    EXPECT_TRUE(emitter.IsEmitting());
    test.Step(2);
    EXPECT_FALSE(emitter.IsEmitting());
}

TEST_F(ParticleEmitterTest, ParticlesStartInTheBoxAndFlyAtTheStartSpeed) {
    ParticleEmitter& emitter = Emitter();
    emitter.SetBoxSize({10, 4, 0});
    emitter.SetStartSpeed(3);
    object.SetLocalPosition({100, 200, 0});
    test.Step();
    ASSERT_EQ(emitter.ParticleCount(), 1u);
    // A copy, because Simulate moves the particles and the old values are compared afterwards.
    const engine::Particle first = emitter.Particles()[0];
    // The box is centred on the object, so a width of 10 allows x from -5 to 5. The object's (100,
    // 200) shows up only in WorldPositions().
    EXPECT_LE(std::abs(first.position.x), 5);
    EXPECT_LE(std::abs(first.position.y), 2);
    EXPECT_NEAR(std::hypot(first.velocity.x, first.velocity.y), 3, 1e-4);
    EXPECT_EQ(emitter.WorldPositions()[0], (engine::Vector3{first.position.x + 100, first.position.y + 200, 0}));

    emitter.Simulate(0.5f);
    const engine::Particle moved = emitter.Particles()[0];
    EXPECT_NEAR(moved.position.x, first.position.x + first.velocity.x * 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(moved.age, first.age + 0.5f);
}

TEST_F(ParticleEmitterTest, FollowsTheTimeScaleAndTheMaximumAndClears) {
    ParticleEmitter& emitter = Emitter();
    emitter.SetMaxParticles(12);
    test.runtime.SetTimeScale(2);
    // At double time five frames count as ten, hence about 10 particles. Twenty more would pass
    // the limit of 12.
    test.Step(5);
    EXPECT_NEAR(static_cast<double>(emitter.ParticleCount()), 10, 1);
    test.Step(20);
    EXPECT_EQ(emitter.ParticleCount(), 12u);
    emitter.Clear();
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    test.runtime.SetTimeScale(0);
    test.Step(5);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
}

TEST_F(ParticleEmitterTest, AnEmitterThatDoesNotPlayOnAwakeWaitsForPlay) {
    // Inactive while the emitter is set up, so that the flag is already false when the object
    // becomes active.
    object.SetActive(false);
    ParticleEmitter& emitter = Emitter();
    emitter.SetPlayOnAwake(false);
    object.SetActive(true);
    test.Step(5);
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_EQ(emitter.ParticleCount(), 0u);
}

TEST_F(ParticleEmitterTest, ClonesKeepTheSettingsButNotTheParticles) {
    engine::RegisterEngineComponents(test.runtime.Registry());
    ParticleEmitter& emitter = Emitter(false, 2);
    // The numbers all differ, so a clone that mixed up two settings would fail.
    emitter.SetBoxSize({3, 4, 5});
    emitter.SetStartSpeed(6);
    emitter.SetMaxParticles(7);
    emitter.SetPlayOnAwake(false);
    test.Step(3);

    auto* copy = engine::Instantiate(object).GetComponent<ParticleEmitter>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->Loop());
    EXPECT_FLOAT_EQ(copy->Duration(), 2);
    EXPECT_FLOAT_EQ(copy->EmissionRate(), 30);
    EXPECT_EQ(copy->BoxSize(), (engine::Vector3{3, 4, 5}));
    EXPECT_FLOAT_EQ(copy->StartLifetime(), 1);
    EXPECT_FLOAT_EQ(copy->StartSpeed(), 6);
    EXPECT_EQ(copy->MaxParticles(), 7);
    EXPECT_FALSE(copy->PlayOnAwake());
    EXPECT_EQ(copy->ParticleCount(), 0u);
    EXPECT_FALSE(copy->IsEmitting());
}

}  // namespace
