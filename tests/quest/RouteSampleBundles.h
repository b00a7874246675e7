#pragma once
// The sample bundles the route drawing tests read.

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>

/// Whether ctest gave the folder of the sample bundles.
inline bool RouteSampleBundlesSet() { return std::getenv("CLIENT_SAMPLE_BUNDLES") != nullptr; }

/// Puts the cache onto the sample bundles and loads the residents and these bundles; false (with a test
/// failure) when one fails.
inline bool RouteLoadSampleBundles(std::initializer_list<const char*> bundles) {
    AssetBundleCache::Reset();
    AssetBundleCache::UseBuiltinResources(
        std::make_shared<engine::BuiltinResources>(std::filesystem::path(std::getenv("CLIENT_SAMPLE_BUNDLES")).parent_path()));
    bool loaded = static_cast<bool>(AssetBundleCache::LoadResidents());
    for (const char* bundle : bundles) loaded = static_cast<bool>(AssetBundleCache::LoadAssetBundle(bundle)) && loaded;
    EXPECT_TRUE(loaded) << "the sample bundles";
    return loaded;
}
