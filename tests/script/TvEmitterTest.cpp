/*
 * Runs emitters from small text files for a set number of frames and looks at the particles they
 * leave behind. EmitterFile supplies a working file whose values a test overrides, MakeEmitter
 * turns it into an emitter under the effect root, and Particles() lists what is alive. Random
 * draws are pinned by giving a minimum and maximum that leave one outcome, or checked against a
 * range. The runtime steps at 30 frames a second, so a speed of 60 is 2 units a frame, and spans
 * are mostly chosen to fall between two frames.
 */
#include "script/TvEmitter.h"

#include "ParticleFixture.h"
#include "engine/BuiltinResources.h"
#include "engine/ViewTemplate.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaColorAnimationBehaviour.h"
#include "script/CharacterBodyImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using script_test::EmitterFile;
using script_test::ParticleFixture;

struct TvEmitterTest : ParticleFixture {
    // The particle must carry a CharacterBodyImage, since the component pointer is used directly.
    static engine::Color ColourOf(const TvParticle& particle) {
        return particle.GetComponent<CharacterBodyImage>()->GetMaterialColor();
    }
};

struct EmitterDurationCase {
    std::string name;
    std::string duration;
    int bursts;  // in 100 frames, one burst every 5 frames while due
};

class TvEmitterDuration : public TvEmitterTest, public testing::WithParamInterface<EmitterDurationCase> {};

TEST_P(TvEmitterDuration, BurstsWhileTheDurationLasts) {
    // A span of 0.15 s is 4.5 frames, so a burst is due on the fifth frame after the last one.
    // Falling half-way between frames, the due time cannot be shifted to another frame by
    // rounding.
    MakeEmitter(EmitterFile().Set("EmitterProductSpanTimeMin", "0.15").Set("EmitterProductSpanTimeMax", "0.15")
                    .Set("EmitterProductDuration", GetParam().duration));
    test.Step(100);
    // Counting particles counts bursts only because the default file gives one particle a burst
    // and the particles outlive the 100 frames.
    EXPECT_EQ(Particles().size(), static_cast<std::size_t>(GetParam().bursts));
}

INSTANTIATE_TEST_SUITE_P(Durations, TvEmitterDuration,
                         testing::Values(EmitterDurationCase{"MinusOneBurstsForEver", "-1", 20},
                                         EmitterDurationCase{"ZeroBurstsOnceOnTheFirstStep", "0", 1},
                                         EmitterDurationCase{"APositiveDurationEndsTheBursts", "0.9", 6},
                                         EmitterDurationCase{"AboveMinusOneNeverBursts", "-0.5", 0}),
                         [](const testing::TestParamInfo<EmitterDurationCase>& info) { return info.param.name; });

struct EmitterCountCase {
    std::string name;
    std::string min, max;
    // Both ends are inclusive, unlike the file's maximum: a file range of 2 to 5 allows 2, 3 or 4
    // particles.
    std::size_t fewest, most;
};

class TvEmitterCount : public TvEmitterTest, public testing::WithParamInterface<EmitterCountCase> {};

TEST_P(TvEmitterCount, SpawnsFromTheMinimumUpToBelowTheMaximum) {
    const EmitterCountCase& c = GetParam();
    // A duration of 0 allows a single burst, so the second frame stepped below cannot add to the
    // count.
    MakeEmitter(EmitterFile().Set("EmitterProductCountMin", c.min).Set("EmitterProductCountMax", c.max).Set("EmitterProductDuration", "0"));
    test.Step(2);
    const std::size_t count = Particles().size();
    EXPECT_GE(count, c.fewest);
    EXPECT_LE(count, c.most);
}

INSTANTIATE_TEST_SUITE_P(Counts, TvEmitterCount,
                         testing::Values(EmitterCountCase{"ThreeAndThreeGiveThree", "3", "3", 3, 3},
                                         EmitterCountCase{"ZeroAndOneGiveNone", "0", "1", 0, 0},
                                         EmitterCountCase{"TheMaximumIsExcluded", "2", "3", 2, 2},
                                         EmitterCountCase{"ARange", "2", "5", 2, 4},
                                         EmitterCountCase{"SwappedBoundsGiveTheMinimum", "4", "1", 4, 4},
                                         EmitterCountCase{"ABelowOneSpawnsNothing", "-5", "-5", 0, 0}),
                         [](const testing::TestParamInfo<EmitterCountCase>& info) { return info.param.name; });

TEST_F(TvEmitterTest, ABurstAboveAThousandIsCutToAThousandWithOneLogLine) {
    // The maximum is exclusive, so 1001 and 1002 always draw 1001, one above the limit. A span of
    // 0 makes a burst due in each frame, and a lifetime of 0.01 s is shorter than one frame.
    TvEmitter& emitter = MakeEmitter(EmitterFile().Set("EmitterProductCountMin", "1001").Set("EmitterProductCountMax", "1002")
                                         .Set("EmitterProductSpanTimeMin", "0").Set("EmitterProductSpanTimeMax", "0")
                                         .Set("ParticleLifeTimeMin", "0.01").Set("ParticleLifeTimeMax", "0.01"));
    test.Step(1);
    EXPECT_EQ(Particles().size(), static_cast<std::size_t>(TvEmitter::MaxBurstCount));
    test.Step(1);
    // Two frames have burst by now, yet there is one line: the message is not repeated for later
    // bursts.
    EXPECT_EQ(Logged("particles of \"Test\" cut to 1000"), 1) << logged;
    EXPECT_GT(emitter.PrevProductTime(), 0) << "the second frame burst again";
}

TEST_F(TvEmitterTest, ACavityLargerThanTheRectanglePutsEveryParticleOnItsCircle) {
    // Offsets drawn with a radius of 10 each way fall well inside a cavity of 50, so they are all
    // pushed out to the circle. The centre is the emitter's place, not the origin, hence the
    // subtraction of 100 and 40 below.
    MakeEmitter(EmitterFile().Set("EmitterProductRadiusX", "10").Set("EmitterProductRadiusY", "10").Append("Cavity=50")
                    .Set("EmitterProductCountMin", "20").Set("EmitterProductCountMax", "21"),
                {100, 40, 0});
    test.Step(1);
    const auto particles = Particles();
    ASSERT_EQ(particles.size(), 20u);
    for (const TvParticle* particle : particles) {
        const engine::Vector3 at = particle->GetObject().LocalPosition();
        // The distance is checked and not the place, because the direction of the draw is random.
        EXPECT_NEAR(std::hypot(at.x - 100, at.y - 40), 50, 1e-3);
        EXPECT_EQ(at.z, 0);
    }
}

TEST_F(TvEmitterTest, AnOffsetOfExactlyTheCentreLandsAtTheFixedPointOfTheCircle) {
    // An offset of zero has no direction along which it could be pushed out, so a fixed direction
    // is used instead. The two factors below form a vector of length 1, and with a cavity of 10
    // the particle lands near (102.96, 49.55).
    MakeEmitter(EmitterFile().Append("Cavity=10"), {100, 40, 7});
    test.Step(1);
    const auto particles = Particles();
    ASSERT_EQ(particles.size(), 1u);
    const engine::Vector3 at = particles[0]->GetObject().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 100 + 0.29552022f * 10);
    EXPECT_FLOAT_EQ(at.y, 40 + 0.9553365f * 10);
    EXPECT_EQ(at.z, 0) << "the depth is not the emitter's";
}

TEST_F(TvEmitterTest, FlightFromTheCentreFollowsTheOffset) {
    // The drawn angle is pinned to 0 degrees, which by itself would send the particles along
    // positive x. Velocities that follow the offsets therefore show that the angle is not used
    // here.
    MakeEmitter(EmitterFile().Set("EmitterProductRadiusX", "30").Set("EmitterProductRadiusY", "30").Append("ParticleDirectionOrigin=true")
                    .Set("ParticleMoveSpeedMin", "60").Set("ParticleMoveSpeedMax", "60").Set("EmitterProductCountMin", "8")
                    .Set("EmitterProductCountMax", "9").Set("EmitterProductMinDegree", "0").Set("EmitterProductMaxDegree", "0"),
                {100, 40, 0});
    test.Step(1);
    for (const TvParticle* particle : Particles()) {
        const engine::Vector3 at = particle->GetObject().LocalPosition();
        const float length = std::hypot(at.x - 100, at.y - 40);
        // Guards the divisions below against a particle that stands exactly on the centre.
        ASSERT_GT(length, 0);
        // The expected velocity is the unit direction from the centre times 2, as 60 units a
        // second are 2 a frame. The check does not depend on whether the particle has already
        // moved, since it flies along that same ray.
        EXPECT_NEAR(particle->Velocity.x, (at.x - 100) / length * 2, 1e-4);
        EXPECT_NEAR(particle->Velocity.y, (at.y - 40) / length * 2, 1e-4);
    }
}

TEST_F(TvEmitterTest, TheDrawnAngleGivesTheDirectionWithoutFlightFromTheCentre) {
    // An angle of 180 degrees points along negative x, so 2 units a frame become (-2, 0). The
    // tolerance on y takes up the small rest that the sine of 180 degrees leaves in floating
    // point.
    MakeEmitter(EmitterFile().Set("EmitterProductRadiusX", "30").Set("ParticleMoveSpeedMin", "60").Set("ParticleMoveSpeedMax", "60")
                    .Set("EmitterProductMinDegree", "180").Set("EmitterProductMaxDegree", "180"));
    test.Step(1);
    ASSERT_EQ(Particles().size(), 1u);
    EXPECT_NEAR(Particles()[0]->Velocity.x, -2, 1e-5);
    EXPECT_NEAR(Particles()[0]->Velocity.y, 0, 1e-5);
}

TEST_F(TvEmitterTest, AParticleIsTurnedAndScaledByItsDraws) {
    MakeEmitter(EmitterFile().Set("ParticleScaleX", "2").Set("ParticleScaleY", "3").Set("ParticleScaleMulRandMin", "0.5")
                    .Set("ParticleScaleMulRandMax", "0.5").Append("ParticleRotateMin=30").Append("ParticleRotateMax=30"));
    test.Step(1);
    ASSERT_EQ(Particles().size(), 1u);
    const engine::Object& particle = Particles()[0]->GetObject();
    // One draw multiplies both axes: 2 × 0.5 = 1 and 3 × 0.5 = 1.5. The z scale stays at 1.
    EXPECT_EQ(particle.LocalScale(), (engine::Vector3{1, 1.5f, 1}));
    EXPECT_NEAR(particle.LocalEulerZ(), 30, 1e-3);
    EXPECT_EQ(particle.Name(), "e00012");
    EXPECT_EQ(Particles()[0]->ParticleGravity, 0) << "the emitter's gravity replaces the particle's own";
}

struct EmitterLayerCase {
    std::string priority;
    std::string parent;  // the path of the particles' parent
};

class TvEmitterLayer : public TvEmitterTest, public testing::WithParamInterface<EmitterLayerCase> {
protected:
    void SetUp() override {
        TvEmitterTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this override has to stop
        // by itself before it builds objects.
        if (IsSkipped()) return;
        for (const char* name : {"Effects", "CanvasBackEffect", "CanvasAfterUI", "Stage"}) test.Create(name);
        // This layer is nested under another object, so its case names it by a path with a slash.
        test.Create("FullBurstEffect", &test.Create("CanvasUI"));
    }
};

TEST_P(TvEmitterLayer, ParentsTheParticles) {
    const EmitterLayerCase& c = GetParam();
    EmitterFile file;
    if (!c.priority.empty()) file.Append("ParticlePriority=" + c.priority);
    // "Stage" is handed in as the emitter's own root, and only the empty priority keeps it. The
    // named layers replace it.
    TvEmitter& emitter = MakeEmitter(file, {}, test.runtime.Find("Stage"));
    test.Step(1);
    engine::Object* parent = test.runtime.Find(c.parent);
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(ParticlesUnder(*parent).size(), 1u);
    // CharacterManager is the fallback for a priority that is not recognised. The particle is
    // still spawned there, but the data keeps no root and one error line is logged.
    const bool known = c.parent != "CharacterManager";
    EXPECT_EQ(emitter.Data()->Root.Get(), known ? parent : nullptr);
    EXPECT_EQ(emitter.Data()->Emitter.Get(), &emitter.GetObject());
    EXPECT_EQ(Logged("NodeError: e12\n"), known ? 0 : 1) << logged;
}

INSTANTIATE_TEST_SUITE_P(Layers, TvEmitterLayer,
                         testing::Values(EmitterLayerCase{"back", "Effects"}, EmitterLayerCase{"front", "Effects"},
                                         EmitterLayerCase{"all_back", "CanvasBackEffect"}, EmitterLayerCase{"all_front", "EffectRoot"},
                                         EmitterLayerCase{"full_burst", "CanvasUI/FullBurstEffect"},
                                         EmitterLayerCase{"ui_after", "CanvasAfterUI"}, EmitterLayerCase{"", "Stage"},
                                         EmitterLayerCase{"Back", "CharacterManager"}, EmitterLayerCase{"middle", "CharacterManager"}),
                         [](const testing::TestParamInfo<EmitterLayerCase>& info) {
                             // GoogleTest does not accept an empty parameter name, so the empty
                             // priority needs a word of its own.
                             return info.param.priority.empty() ? std::string("Empty") : "Layer_" + info.param.priority;
                         });

TEST_F(TvEmitterTest, APausedEmitterKeepsItsTiming) {
    // A span of 0.55 s is 16.5 frames, so the next burst is due on the 17th unpaused frame after
    // the first. The 30 paused frames must not count towards it.
    TvEmitter& emitter = MakeEmitter(EmitterFile().Set("EmitterProductSpanTimeMin", "0.55").Set("EmitterProductSpanTimeMax", "0.55"));
    test.Step(1);
    ASSERT_EQ(Particles().size(), 1u);
    emitter.SetEmitterPause(true);
    const float time = emitter.Time();
    test.Step(30);
    EXPECT_EQ(emitter.Time(), time);
    EXPECT_EQ(Particles().size(), 1u);
    emitter.SetEmitterPause(false);
    test.Step(16);
    EXPECT_EQ(Particles().size(), 1u) << "0.55 s of emitter time have not passed yet";
    test.Step(1);
    EXPECT_EQ(Particles().size(), 2u);
}

TEST_F(TvEmitterTest, ASetUpClearsThePause) {
    WriteEmitterFiles({{"Test", EmitterFile().Text()}});
    auto& emitter = test.Create("Emitter", effectRoot).AddComponent<TvEmitter>();
    // The pause is set before Setup on purpose, to show that Setup starts from a running state
    // whatever was set earlier.
    emitter.SetEmitterPause(true);
    ASSERT_TRUE(emitter.Setup("Test", effectRoot).Ok());
    EXPECT_FALSE(emitter.EmitterPause());
}

TEST_F(TvEmitterTest, ResetTimeBurstsAtOnceAndCountsTheDurationAgain) {
    TvEmitter& emitter = MakeEmitter(EmitterFile().Set("EmitterProductSpanTimeMin", "10").Set("EmitterProductSpanTimeMax", "10")
                                         .Set("EmitterProductDuration", "0.5"));
    // Twenty frames are 0.67 s, past the duration of 0.5 s and far short of the 10 s span. A
    // further burst is possible only if ResetTime restarts both clocks.
    test.Step(20);
    ASSERT_EQ(Particles().size(), 1u);
    emitter.ResetTime();
    EXPECT_EQ(emitter.Time(), 0);
    EXPECT_EQ(emitter.PrevProductTime(), 0);
    test.Step(1);
    EXPECT_EQ(Particles().size(), 2u);
}

TEST_F(TvEmitterTest, SetColorToWithRateZeroChangesOnlyLaterParticlesStartColour) {
    TvEmitter& emitter = MakeEmitter(EmitterFile().Set("EmitterProductSpanTimeMin", "10").Set("EmitterProductSpanTimeMax", "10")
                                         .Append("ParticleStartAlpha=0.5"));
    test.Step(1);
    // At rate 0 there is nothing to fade towards, so the colour becomes the start colour of later
    // particles. The first particle is already flying and keeps its white.
    emitter.setColorTo({1, 0, 0, 1}, 0);
    emitter.setColorAddTo({0, 0.25f, 0, 0}, 0);
    // Brings the next burst forward; otherwise it would be 10 s away.
    emitter.ResetTime();
    test.Step(1);
    const auto particles = Particles();
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_EQ(ColourOf(*particles[0]), (engine::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(ColourOf(*particles[1]), (engine::Color{1, 0, 0, 0.5f})) << "the start alpha, not the colour's";
    EXPECT_EQ(particles[0]->GetComponent<CharacterBodyImage>()->GetMaterialAddiveColor(), engine::Color::Clear());
    EXPECT_EQ(particles[1]->GetComponent<CharacterBodyImage>()->GetMaterialAddiveColor(), (engine::Color{0, 0.25f, 0, 0}));
    for (const TvParticle* particle : particles) EXPECT_EQ(particle->GetComponent<CharaColorAnimationBehaviour>(), nullptr);
    // The loaded data keeps its own end colour and rate, so a call with rate 0 does not write into
    // them.
    EXPECT_EQ(emitter.Data()->EndColor, engine::Color::White());
    EXPECT_EQ(emitter.Data()->ColorToEndRate, 0);
}

TEST_F(TvEmitterTest, SetColorToWithRateOneHalfReachesTheEndColourAtHalfTheLifetime) {
    TvEmitter& emitter = MakeEmitter(EmitterFile().Set("ParticleLifeTimeMin", "1.2").Set("ParticleLifeTimeMax", "1.2")
                                         .Set("EmitterProductDuration", "0"));
    // The colours are set before the first step because a burst takes them over when it spawns;
    // the only burst here happens in frame 1.
    emitter.setColorTo({1, 0, 0, 1}, 0.5f);
    emitter.setColorAddTo({0, 0, 1, 1}, 0.5f);
    test.Step(1);
    ASSERT_EQ(Particles().size(), 1u);
    TvParticle& particle = *Particles()[0];
    EXPECT_NE(particle.GetComponent<CharaAddiveColorAnimationBehaviour>(), nullptr);
    // Seventeen frames in all are 0.57 s, just short of the 0.6 s at which the end colour is due.
    // The next four bring it to 0.7 s.
    test.Step(16);
    EXPECT_GT(ColourOf(particle).g, 0.05f) << "not there before half the lifetime";
    test.Step(4);  // 0.6 s, half of 1.2, and a frame to spare
    EXPECT_EQ(ColourOf(particle), (engine::Color{1, 0, 0, 1}));
    // The animation component is gone once it has reached its end. The particle itself lives for
    // 1.2 s, or 36 frames, so the reference taken above is still good here.
    EXPECT_EQ(particle.GetComponent<CharaColorAnimationBehaviour>(), nullptr);
    EXPECT_EQ(Particles().size(), 1u) << "the particle lives on";
}

TEST_F(TvEmitterTest, AFileErrorLeavesTheEmitterWithoutDataAndBursts) {
    WriteEmitterFiles({{"Broken", EmitterFile().Drop("ParticleMaterial").Text()},
                       {"Twice", EmitterFile().Append("EmitterType=Again").Text()}});
    // No file is written for "Absent", which covers the lookup failing, next to a missing key and
    // a doubled one.
    for (const char* name : {"Broken", "Twice", "Absent"}) {
        auto& emitter = test.Create(name, effectRoot).AddComponent<TvEmitter>();
        const auto setup = emitter.Setup(name, effectRoot);
        ASSERT_FALSE(setup.Ok());
        EXPECT_NE(setup.Error().find(std::string("\"") + name + "\""), std::string::npos) << setup.Error();
        EXPECT_EQ(emitter.Data(), nullptr);
    }
    EXPECT_EQ(Logged("\"ParticleMaterial\" is missing"), 1) << logged;
    EXPECT_EQ(Logged("\"EmitterType\" stands on 2 lines"), 1) << logged;
    test.Step(10);
    EXPECT_TRUE(Particles().empty());
    EXPECT_NEAR(effectRoot->Find("Broken")->GetComponent<TvEmitter>()->Time(), 10.0f / 30, 1e-5) << "its time goes on";
}

TEST_F(TvEmitterTest, AMainEffectWithoutNumberFailsEachBurst) {
    MakeEmitter(EmitterFile().Set("ParticleMainEffect", "effect").Set("EmitterProductSpanTimeMin", "0.1")
                    .Set("EmitterProductSpanTimeMax", "0.1"));
    test.Step(10);
    EXPECT_TRUE(Particles().empty());
    // A span of 0.1 s is 3 frames, so ten frames hold several attempts. A failed burst does not
    // stop the emitter; the lower bound of 2 leaves room for rounding in the exact frame.
    EXPECT_GE(Logged("the main effect \"effect\" of \"Test\" has no number after its e"), 2) << logged;
}

TEST_F(TvEmitterTest, DestroyingTheEmitterLeavesItsParticlesFlying) {
    // A range of 3 to 4 always gives 3. The particles hang under the effect root and not under the
    // emitter, so they are not destroyed with it.
    TvEmitter& emitter = MakeEmitter(EmitterFile().Set("EmitterProductCountMin", "3").Set("EmitterProductCountMax", "4"));
    test.Step(1);
    test.runtime.Destroy(emitter.GetObject());
    test.Step(3);
    EXPECT_EQ(Particles().size(), 3u);
}

TEST_F(TvEmitterTest, TheBuiltInTemplateSetsUpTheSampleEmitters) {
    // The bundle has to be copied into place before it can be loaded, and loaded before Setup can
    // find the sample files in it.
    ASSERT_TRUE(CopySample(ParticleBundle));
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(ParticleBundle));
    const auto view = AssetBundleCache::Builtins()->Load<engine::ViewTemplate>("Prefabs/Particle/TvEmitter");
    ASSERT_NE(view, nullptr);
    for (const char* name : {"Sample_Ring", "Sample_Sparks"}) {
        engine::Object& object = view->Instantiate(test.runtime, effectRoot);
        auto* emitter = object.GetComponent<TvEmitter>();
        ASSERT_NE(emitter, nullptr);
        const auto setup = emitter->Setup(name, effectRoot);
        ASSERT_TRUE(setup.Ok()) << setup.Error();
        EXPECT_EQ((*setup)->Name, name);
    }
    test.Step(1);
    const auto particles = Particles();
    // Only a lower bound is checked, the sum of one minimum per sample.
    EXPECT_GE(particles.size(), 12u + 3u);
    for (const TvParticle* particle : particles) {
        EXPECT_EQ(particle->MainEffect, "e00012");
        const engine::Vector3 at = particle->GetObject().LocalPosition();
        // The emitters stand at the origin, so a particle's distance from it is its distance from
        // the centre. Eight is the smallest distance allowed, less a small tolerance.
        EXPECT_GE(std::hypot(at.x, at.y), 8 - 1e-3) << "both samples have a cavity";
    }
}

}  // namespace
