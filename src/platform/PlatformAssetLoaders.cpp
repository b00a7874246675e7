/*
 * Builds the loader set on the first call and returns the same shared instance from then on.
 */
#include "platform/PlatformAssetLoaders.h"

#include "engine/AssetLoaders.h"
#include "platform/SkeletonData.h"

namespace platform {

std::shared_ptr<const engine::AssetLoaders> PlatformAssetLoaders() {
    static const std::shared_ptr<const engine::AssetLoaders> loaders = [] {
        // Works on a copy, so the engine's default set stays without the skeleton kind.
        auto made = std::make_shared<engine::AssetLoaders>(*engine::AssetLoaders::Default());
        made->Add("skeleton", [](const engine::AssetSource& source) -> engine::Result<engine::AssetList> {
            auto data = SkeletonData::Parse(source.bytes, source.name, source.resolver);
            // A parse error is passed on as the load's own error.
            if (!data) return engine::Fail(data.Error());
            return engine::AssetList{std::move(data.Value())};
        });
        made->AddExtension(".skel.json", "skeleton");
        return made;
    }();
    return loaders;
}

}  // namespace platform
