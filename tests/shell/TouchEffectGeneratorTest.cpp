/*
 * Presses, holds and moves a scripted pointer and follows the effects that a TouchEffectGenerator
 * makes for it: a burst per touch, sparks while held and one looping glow. The fixture loads the
 * effect resources from a folder named by an environment variable and skips its tests without it.
 * Effects are observed through the generator's own list and through Refs, which turn false once
 * their object is destroyed.
 */
#include "shell/TouchEffectGenerator.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/ParticleEmitter.h"
#include "support/PointerScript.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector2;

// Effects are told apart by the names of their instantiated copies, so renaming a template breaks
// the lookups.
constexpr const char* SparkName = "touch_effect_03(Clone)";
constexpr const char* BurstName = "touch_effect(Clone)";

/// Screen points are world points: the scene has no camera.
class TouchEffectGeneratorTest : public testing::Test {
protected:
    void SetUp() override {
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        // The skip leaves generator null, and the test body does not run.
        if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        engine::RegisterEngineComponents(test.runtime.Registry());
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        generator = &test.Create("TouchEffectGenerator").AddComponent<TouchEffectGenerator>();
        test.Step();
    }
    // The builtin resources are static state and must not reach the next test.
    void TearDown() override { AssetBundleCache::Reset(); }

    std::vector<engine::Object*> Named(const std::string& name) const {
        std::vector<engine::Object*> found;
        for (engine::Object* effect : generator->Effects())
            if (effect->Name() == name) found.push_back(effect);
        return found;
    }
    // The emitter is dereferenced unchecked, so the object passed in must have one in its tree.
    bool Loops(const engine::Object& glow) const {
        return glow.GetComponentInChildren<engine::ParticleEmitter>(true)->Loop();
    }
    /// Steps until the glow is gone; the frames it took, or -1 after the limit.
    int FramesUntilGone(const engine::Ref<engine::Object>& glow, int limit = 120) {
        // Counting starts at 1, so a result of 1 means that the glow went in the very next step.
        for (int frame = 1; frame <= limit; ++frame) {
            test.Step();
            if (!glow) return frame;
        }
        return -1;
    }

    testing_support::TestRuntime test;
    testing_support::PointerScript pointer{test};
    TouchEffectGenerator* generator = nullptr;
};

// The burst comes in the first frame of the touch and sparks only from the second held frame, so a
// one-frame tap gets no spark. On release the glow stops looping but lives on until it has faded.
TEST_F(TouchEffectGeneratorTest, AQuickTapLeavesOneBurstNoSparkAndAFadingGlow) {
    pointer.Source().Press({200, 150});
    test.Step();
    ASSERT_NE(generator->LoopEffect(), nullptr);
    engine::Ref<engine::Object> glow = generator->LoopEffect();
    EXPECT_TRUE(Loops(*glow));
    pointer.Source().Release();
    test.Step();
    ASSERT_TRUE(glow);
    EXPECT_FALSE(Loops(*glow));
    EXPECT_EQ(Named(BurstName).size(), 1u);
    EXPECT_TRUE(Named(SparkName).empty());
    EXPECT_GT(FramesUntilGone(glow), 0);
    EXPECT_EQ(generator->LoopEffect(), nullptr);
}

TEST_F(TouchEffectGeneratorTest, HoldingStillForOneSecondLeavesFifteenSparksOnTheSameSpot) {
    pointer.Source().Press({200, 150});
    // A spark comes in each even frame, 2 to 30, which makes 15. The oldest is then in its 29th
    // frame, so none has been destroyed yet.
    test.Step(30);
    const std::vector<engine::Object*> sparks = Named(SparkName);
    ASSERT_EQ(sparks.size(), 15u);
    for (const engine::Object* spark : sparks) {
        EXPECT_EQ(spark->Position().x, 200);
        EXPECT_EQ(spark->Position().y, 150);
        EXPECT_EQ(spark->LocalPosition().z, TouchEffectGenerator::EffectDepth);
    }
    EXPECT_TRUE(Named(BurstName).empty()) << "the burst of the first frame has lived its 30 frames";
}

TEST_F(TouchEffectGeneratorTest, EveryBurstAndSparkIsDestroyedThirtyFramesAfterItWasMade) {
    // Keyed by address, with a Ref that tells when the object is gone and the frame in which it
    // was first seen.
    std::map<engine::Object*, std::pair<engine::Ref<engine::Object>, int>> born;
    std::vector<int> lifetimes;
    pointer.Source().Press({300, 300});
    for (int frame = 1; frame <= 90; ++frame) {
        // The release is set before frame 21 runs, so frame 20 is the last held one. Its spark is
        // gone by frame 49, well within the 90.
        if (frame == 21) pointer.Source().Release();
        test.Step();
        // The destroyed go first: a new effect may take the address of one destroyed in this frame.
        for (auto it = born.begin(); it != born.end();) {
            if (it->second.first) {
                ++it;
                continue;
            }
            // A burst first seen in frame 1 and gone after frame 30 gives 29, hence the + 1 in the
            // check below.
            lifetimes.push_back(frame - it->second.second);
            it = born.erase(it);
        }
        // try_emplace leaves known effects alone, so their first frame is kept.
        for (engine::Object* effect : generator->Effects()) born.try_emplace(effect, effect, frame);
    }
    // Held in frames 1 to 20: a burst and the ten sparks of frames 2, 4, ... 20.
    ASSERT_EQ(lifetimes.size(), 11u);
    for (int lifetime : lifetimes)
        EXPECT_EQ(lifetime + 1, TouchEffectGenerator::EffectFrames) << "gone at the end of its 30th frame";
}

// From 100 towards 200 the first frame adds 100 / 5 = 20, giving 120; the next adds 80 / 5 = 16,
// giving 136. The depth must stay as it was.
TEST_F(TouchEffectGeneratorTest, TheGlowCoversAFifthOfTheWayToTheFingerEachFrame) {
    pointer.Source().Press({100, 100});
    test.Step();
    engine::Object* glow = generator->LoopEffect();
    ASSERT_NE(glow, nullptr);
    const float depth = glow->Position().z;
    pointer.Source().Move({200, 100});
    test.Step();
    EXPECT_FLOAT_EQ(glow->Position().x, 120);
    test.Step();
    EXPECT_FLOAT_EQ(glow->Position().x, 136);
    EXPECT_FLOAT_EQ(glow->Position().y, 100);
    EXPECT_FLOAT_EQ(glow->Position().z, depth);
}

TEST_F(TouchEffectGeneratorTest, ASecondTouchDestroysTheFadingGlowAtOnceAndStartsANewOne) {
    pointer.Tap({100, 100});
    engine::Ref<engine::Object> fading = generator->LoopEffect();
    ASSERT_TRUE(fading);
    ASSERT_FALSE(Loops(*fading));
    pointer.Source().Press({400, 200});
    test.Step();
    EXPECT_FALSE(fading);
    ASSERT_NE(generator->LoopEffect(), nullptr);
    EXPECT_TRUE(Loops(*generator->LoopEffect()));
    // The first burst is still within its 30 frames, so both are in the list.
    EXPECT_EQ(Named(BurstName).size(), 2u);
}

TEST(TouchEffectGeneratorWithoutResources, LeavesNoEffects) {
    // Clears any resources set earlier in the process, so that the generator finds nothing to
    // instantiate.
    AssetBundleCache::Reset();
    testing_support::TestRuntime test;
    testing_support::PointerScript pointer(test);
    auto& generator = test.Create("TouchEffectGenerator").AddComponent<TouchEffectGenerator>();
    pointer.Drag({10, 10}, {300, 300}, 20);
    EXPECT_TRUE(generator.Effects().empty());
    EXPECT_EQ(generator.LoopEffect(), nullptr);
}

}  // namespace
