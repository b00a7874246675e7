/*
 * Gives each test a fresh runtime on which the battle bundle is loaded and the components are
 * registered. The clock and the bundle cache are static, so both are reset before and after a test
 * to keep state from leaking between tests. Without CLIENT_SAMPLE_BUNDLES the test is skipped, and
 * a derived SetUp has to check for that before it goes on.
 */
#pragma once
// A runtime on the sample battle bundle with the engine's and the battle's components registered.

#include "battle/BattleComponents.h"
#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/Runtime.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace battle_testing {

struct BattleBundleFixture : testing::Test {
    void SetUp() override {
        const char* folder = std::getenv("CLIENT_SAMPLE_BUNDLES");
        if (!folder) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        TimeUtil::Reset();
        AssetBundleCache::Reset();
        // The built-in content is rooted one folder above the bundles, and it has to be in place
        // before the bundle is loaded.
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(folder).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Battle"));
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterBattleComponents(test.runtime.Registry());
    }
    void TearDown() override {
        AssetBundleCache::Reset();
        TimeUtil::Reset();
    }

    testing_support::TestRuntime test;
};

}  // namespace battle_testing
