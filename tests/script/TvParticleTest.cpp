/*
 * Checks how a particle moves, fades and dies by letting an emitter create it from settings, not
 * by building it by hand. Tests describe the flight with Flying, get the single particle from
 * Spawn, then step the runtime and read its position or components. A step counts as 1/30 s, so a
 * lifetime in seconds times 30 gives the frames used in the checks.
 */
#include "script/TvParticle.h"

#include "ParticleFixture.h"
#include "engine/Ease.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharacterBodyImage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using script_test::EmitterFile;

struct TvParticleTest : script_test::ParticleFixture {
    /// The one particle of an emitter at (100, 40) that bursts once, after its burst frame.
    TvParticle& Spawn(EmitterFile file) {
        MakeEmitter(file.Set("EmitterProductDuration", "0"), {100, 40, 0});
        test.Step(1);
        // The returned reference outlives this local list but not the particle, so tests that run
        // the particle to its end ask Particles() again instead of using it. If nothing was
        // spawned, at(0) throws and ends the test.
        const auto particles = Particles();
        EXPECT_EQ(particles.size(), 1u);
        return *particles.at(0);
    }
    // Minimum and maximum get the same text, which leaves one possible speed and lifetime and
    // makes positions predictable. The direction is left at its default, which the gravity test
    // sees as straight up.
    static EmitterFile Flying(const std::string& ease, const std::string& speed, const std::string& life) {
        return EmitterFile().Set("ParticleMoveEaseType", ease).Set("ParticleMoveSpeedMin", speed).Set("ParticleMoveSpeedMax", speed)
            .Set("ParticleLifeTimeMin", life).Set("ParticleLifeTimeMax", life);
    }
};

TEST_F(TvParticleTest, WithoutEaseAndWithGravityFrameKMovesBySpeedOverThirtyLessKTimesGravity) {
    TvParticle& particle = Spawn(Flying("none", "90", "10").Append("Gravity=0.5"));
    EXPECT_EQ(particle.ParticleGravity, 0.5f);
    engine::Vector3 before = particle.GetObject().LocalPosition();
    EXPECT_EQ(before, (engine::Vector3{100, 40, 0}));
    // Gravity is taken off per frame, not per second: the steps in y are 2.5, 2, 1.5, 1, 0.5 and
    // 0. Comparing with the previous frame keeps rounding errors from adding up.
    for (int k = 1; k <= 6; ++k) {
        test.Step(1);
        const engine::Vector3 now = particle.GetObject().LocalPosition();
        EXPECT_NEAR(now.y - before.y, 90.0f / 30 - static_cast<float>(k) * 0.5f, 1e-4) << "frame " << k;
        EXPECT_NEAR(now.x - before.x, 0, 1e-4);
        before = now;
    }
}

struct ParticleEaseCase {
    std::string name;
    engine::Ease curve;
};

class TvParticleEase : public TvParticleTest, public testing::WithParamInterface<ParticleEaseCase> {};

TEST_P(TvParticleEase, TweensTowardsPositionPlusDirectionTimesSpeedTimesLifetimeOverTheLifetime) {
    const ParticleEaseCase& c = GetParam();
    // Zero for both degrees points the flight along +x, so the tween runs from x = 100 to 100 +
    // 100 * 1 = 200 while y stays at 40.
    TvParticle& particle = Spawn(Flying(c.name, "100", "1").Set("EmitterProductMinDegree", "0").Set("EmitterProductMaxDegree", "0"));
    EXPECT_EQ(particle.Velocity, engine::Vector3{});
    // The tween has already advanced one frame when Spawn returns, so 14 more steps reach 15/30
    // and the next 14 reach 29/30. Halfway, easeInQuad gives 0.25 and x = 125, while the unknown
    // curve name falls back to linear and gives 150.
    EXPECT_NEAR(particle.GetObject().LocalPosition().x, 100 + 100 * engine::EvaluateEase(c.curve, 1.0f / 30), 1e-3);
    test.Step(14);
    const engine::Vector3 at = particle.GetObject().LocalPosition();
    EXPECT_NEAR(at.x, 100 + 100 * engine::EvaluateEase(c.curve, 15.0f / 30), 1e-2);
    EXPECT_NEAR(at.y, 40, 1e-3);
    test.Step(14);
    EXPECT_NEAR(particle.GetObject().LocalPosition().x, 100 + 100 * engine::EvaluateEase(c.curve, 29.0f / 30), 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Eases, TvParticleEase,
                         testing::Values(ParticleEaseCase{"easeInQuad", engine::Ease::easeInQuad},
                                         ParticleEaseCase{"easeOutExpo", engine::Ease::easeOutExpo},
                                         ParticleEaseCase{"noSuchCurve", engine::Ease::linear}),
                         [](const testing::TestParamInfo<ParticleEaseCase>& info) { return info.param.name; });

TEST_F(TvParticleTest, ItDestroysItsObjectWhenItsLifetimeHasPassed) {
    TvParticle& particle = Spawn(Flying("none", "0", "0.5"));
    EXPECT_EQ(particle.LifeTime, 0.5f);
    // Half a second is 15 frames. The checks sit one frame either side, at 14 and 16, so they do
    // not fix the exact frame of the end.
    test.Step(14);
    EXPECT_EQ(Particles().size(), 1u);
    test.Step(2);
    EXPECT_TRUE(Particles().empty());
}

TEST_F(TvParticleTest, ANonRepeatingEffectEndsWithItsMotion) {
    // The lifetime of 10 s is 300 frames, so a particle gone within 30 can have ended through its
    // motion alone.
    TvParticle& particle = Spawn(Flying("none", "0", "10").Set("ParticleEffectRepeat", "false"));
    EXPECT_TRUE(particle.GetComponent<CharacterBodyImage>()->IsMotionEndDestroy());
    test.Step(30);
    EXPECT_TRUE(Particles().empty()) << "six pictures at one frame each";
}

TEST_F(TvParticleTest, ARepeatingEffectLoopsItsMotion) {
    TvParticle& particle = Spawn(Flying("none", "0", "10"));
    EXPECT_TRUE(particle.GetComponent<CharacterBodyImage>()->GetMotionRepeat(false));
    test.Step(30);
    EXPECT_EQ(Particles().size(), 1u);
}

TEST_F(TvParticleTest, TheKillFadeStartsOnceOnTheFirstStepWhenTheLifetimeIsShorter) {
    TvParticle& particle = Spawn(Flying("none", "0", "0.2").Set("ParticleAlphaKillTime", "0.5"));
    EXPECT_EQ(particle.GetComponent<CharaAlphaAnimationBehaviour>(), nullptr);
    test.Step(1);
    // The kill time becomes -1 once the fade has been added, and the next step must not add a
    // second fade component.
    EXPECT_EQ(particle.AlphaKillTime, -1);
    EXPECT_EQ(particle.GetObject().GetComponents<CharaAlphaAnimationBehaviour>().size(), 1u);
    test.Step(1);
    EXPECT_EQ(particle.GetObject().GetComponents<CharaAlphaAnimationBehaviour>().size(), 1u);
}

TEST_F(TvParticleTest, TheKillFadeStartsWhenTheRestOfTheLifetimeIsTheFadeTime) {
    // One second is 30 frames: after 20 steps 0.333 s remain, after 21 steps 0.3 s. A fade time of
    // 0.31 falls between the two, so float rounding cannot shift the starting frame.
    TvParticle& particle = Spawn(Flying("none", "0", "1").Set("ParticleAlphaKillTime", "0.31"));
    test.Step(20);
    EXPECT_EQ(particle.GetComponent<CharaAlphaAnimationBehaviour>(), nullptr) << "0.33 s left";
    test.Step(1);
    EXPECT_NE(particle.GetComponent<CharaAlphaAnimationBehaviour>(), nullptr) << "0.3 s left";
    test.Step(5);
    EXPECT_LT(particle.GetComponent<CharacterBodyImage>()->GetMaterialColor().a, 1);
}

}  // namespace
