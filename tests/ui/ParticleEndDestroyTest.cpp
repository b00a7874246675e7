/*
 * Checks that an effect object is destroyed once no active particle system below it still emits or
 * holds live particles. The fixture keeps a handle on the object that turns false when it is gone.
 */
#include "ui/ParticleEndDestroy.h"

#include "engine/ParticleEmitter.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

struct ParticleEndDestroyTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& effect = test.Create("Effect");
    engine::Ref<engine::Object> alive{effect};
};

TEST_F(ParticleEndDestroyTest, ObjectWithoutParticleSystemsGoesInItsFirstFrame) {
    effect.CreateChild("Plain");
    effect.AddComponent<ParticleEndDestroy>();
    test.Step();
    EXPECT_FALSE(alive);
}

TEST_F(ParticleEndDestroyTest, StoppedEffectStaysUntilItsLastParticleHasDied) {
    auto& emitter = effect.CreateChild("Sparks").AddComponent<engine::ParticleEmitter>();
    emitter.SetStartLifetime(0.5f);
    emitter.SetEmissionRate(60);
    effect.AddComponent<ParticleEndDestroy>();
    test.Step(5);
    ASSERT_TRUE(alive);
    emitter.Stop();
    ASSERT_GT(emitter.ParticleCount(), 0u);
    // The cap keeps an effect that is never destroyed from looping forever; the lower bound below
    // proves that stopping alone did not remove it.
    int frames = 0;
    while (alive && frames < 60) {
        test.Step();
        ++frames;
    }
    EXPECT_FALSE(alive);
    EXPECT_GE(frames, 10);  // the youngest particle had about 0.5 s left
}

TEST_F(ParticleEndDestroyTest, EmittingSystemBelowAnInactiveChildDoesNotHoldTheEffect) {
    engine::Object& hidden = effect.CreateChild("Hidden");
    hidden.AddComponent<engine::ParticleEmitter>();
    // Deactivated before the first step, while its emitter has not been stopped: being inactive is
    // enough to be ignored.
    hidden.SetActive(false);
    effect.AddComponent<ParticleEndDestroy>();
    test.Step();
    EXPECT_FALSE(alive);
}

}  // namespace
