#pragma once
// The packed sample bundles behind the bundle cache, for the benchmarks that load sample content.

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"

#include <filesystem>
#include <memory>

/// Needs CLIENT_SAMPLE_BUNDLES defined for the benchmark. The cache is emptied first.
inline void UseSampleBundles() {
    AssetBundleCache::Reset();
    AssetBundleCache::UseBuiltinResources(
        std::make_shared<engine::BuiltinResources>(std::filesystem::path(CLIENT_SAMPLE_BUNDLES).parent_path()));
}
