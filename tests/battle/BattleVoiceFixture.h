/*
 * Derived tests supply a table name, its loader and a seed. SetUp clears the static stores,
 * installs the table's sample text, runs the loader and then the PrepareScene hook, and only
 * afterwards registers the scene and the seeded generator and starts the SoundManager with one
 * step. Scene and generator are handed over as addresses of members, so TearDown takes both back
 * before the fixture is destroyed.
 */
#pragma once
// A battle scene's sound service over the sample voice sheets, with one voice table of the sample
// master loaded, the animation clock reset and the battle's random source seeded.

#include "MasterSetFixture.h"

#include "battle/rules/BattleRandom.h"
#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "content/SoundSurroundings.h"
#include "engine/BuiltinResources.h"
#include "engine/Random.h"
#include "engine/Result.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryData.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace battle_testing {

struct BattleVoiceScene final : SoundSurroundings {
    SoundSceneKind SceneKind() const override { return SoundSceneKind::Battle; }
};

class BattleVoiceFixture : public MasterSetFixture {
protected:
    using LoadTable = engine::Result<void> (*)();

    BattleVoiceFixture(std::string table, LoadTable load, std::uint32_t seed)
        : seeded(seed), table_(std::move(table)), load_(load) {}

    void SetUp() override {
        MasterSetFixture::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so it has to be checked
        // here before going on.
        if (HasFatalFailure()) return;
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        TemporaryData::Reset();
        TimeUtil::Reset();
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        // The loader takes no arguments, so the text must be installed before it runs.
        Install(table_, SampleText(table_));
        const auto loaded = load_();
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        PrepareScene();
        SetSoundSurroundings(&scene);
        BattleRandom::Use(&seeded);
        test.Create("SoundManager").AddComponent<SoundManager>();
        test.Step();
    }
    void TearDown() override {
        BattleRandom::Reset();
        SetSoundSurroundings(nullptr);
        SoundManager::UseAudio(nullptr);
        AssetBundleCache::Reset();
        TemporaryData::Reset();
        TimeUtil::Reset();
        MasterSetFixture::TearDown();
    }
    /// Before the sound service starts: the rows and clock a test's speakers need.
    virtual void PrepareScene() {}
    // Usable only after SetUp has created the SoundManager, as the instance is dereferenced
    // unchecked.
    static SoundManager& Sound() { return *SoundManager::Instance(); }

    testing_support::TestRuntime test;
    BattleVoiceScene scene;
    engine::Random seeded;

private:
    std::string table_;
    LoadTable load_;
};

}  // namespace battle_testing
