#pragma once
// An asset resolver over a fixed set of named assets, standing in for a bundle in parser tests.

#include "engine/Asset.h"
#include "engine/AssetLoaders.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace testing_support {

class MapAssetResolver final : public engine::AssetResolver {
public:
    /// An asset of the bundle under its entry name, or under entry name and sub-asset name.
    void Add(std::string name, std::shared_ptr<engine::Asset> asset, std::string sub = {}) {
        assets_[{std::move(name), std::move(sub)}] = std::move(asset);
    }

    engine::Result<std::shared_ptr<engine::Asset>> Resolve(const engine::AssetReference& reference) const override {
        auto found = assets_.find({reference.name, reference.sub});
        if (found != assets_.end()) return found->second;
        if (reference.origin == engine::AssetReference::Origin::Builtin) return std::shared_ptr<engine::Asset>();
        return engine::Fail("no asset '" + reference.name + "' in the bundle");
    }

private:
    std::map<std::pair<std::string, std::string>, std::shared_ptr<engine::Asset>> assets_;
};

}  // namespace testing_support
