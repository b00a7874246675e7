#pragma once
// The asset kinds of content bundles: the engine's and the platform's own.

#include <memory>

namespace engine {
class AssetLoaders;
}  // namespace engine

namespace platform {

/// The engine's kinds (engine::AssetLoaders::Default) and "skeleton" (.skel.json, SkeletonData),
/// shared and immutable.
std::shared_ptr<const engine::AssetLoaders> PlatformAssetLoaders();

}  // namespace platform
