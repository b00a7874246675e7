#pragma once
// Hit effects and follow-up scripts on the sample bundles: a frame-stepped runtime at 20 frames a
// second (so that 0.2 s delays fall on frames), the character manager with the built-in templates,
// the motion cache, the line cache with the shared scripts, the scheduler and the scene objects the
// effects and players go under.

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/Object.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/CharacterManager.h"
#include "script/ScriptComponents.h"
#include "script/TimeEventController.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace battle_flow_testing {

struct HitEffectFixture : testing::Test {
    static constexpr int FramesPerSecond = 20;
    static constexpr const char* SampleEffect = "e10001";

    void SetUp() override {
        const char* folder = std::getenv("CLIENT_SAMPLE_BUNDLES");
        if (!folder) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        TimeUtil::Reset();
        TvActionScript::Reset();
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(folder).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_ActionScript"));
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterScriptComponents(test.runtime.Registry());
        test.runtime.SetTargetFrameRate(FramesPerSecond);
        test.Create("CharaMotionSpriteResouces").AddComponent<CharaMotionSpriteResouces>();
        test.Create("TvActionScriptResource").AddComponent<TvActionScriptResource>();
        test.Create("CharacterManager").AddComponent<CharacterManager>();
        effects = &test.Create("Effects");
        effectRoot = &test.Create("EffectRoot");
        players = &test.Create(std::string(TvActionScript::PlayersRootName));
        scheduler = TimeEventController::getInstance();
    }
    void TearDown() override {
        TvActionScript::Reset();
        AssetBundleCache::Reset();
        TimeUtil::Reset();
    }

    /// The effects of the sample now under the object, in child order.
    static std::vector<engine::Object*> HitEffectsUnder(const engine::Object& parent) {
        std::vector<engine::Object*> found;
        for (engine::Object* child : parent.Children())
            if (child->Name() == SampleEffect) found.push_back(child);
        return found;
    }

    testing_support::TestRuntime test;
    engine::Object* effects = nullptr;
    engine::Object* effectRoot = nullptr;
    engine::Object* players = nullptr;
    TimeEventController* scheduler = nullptr;
};

}  // namespace battle_flow_testing
