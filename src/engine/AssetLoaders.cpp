/*
 * Turns a file name into a kind and a kind into the loader that decodes its bytes, and picks
 * single assets out of the decoded lists. Callers ask for the kind first, then pass it to Decode,
 * which reports a missing loader or a thrown standard exception as a failed Result.
 */
#include "engine/AssetLoaders.h"

#include "engine/AsciiText.h"
#include "engine/Asset.h"
#include "engine/EngineAssetLoaders.h"

#include <exception>

namespace engine {

std::shared_ptr<const AssetLoaders> AssetLoaders::Default() {
    // A function-local static is initialised once even when several threads arrive together, and
    // the pointer to const keeps callers from registering more kinds in the shared table.
    static const std::shared_ptr<const AssetLoaders> loaders = [] {
        auto made = std::make_shared<AssetLoaders>();
        RegisterEngineAssetLoaders(*made);
        return made;
    }();
    return loaders;
}

void AssetLoaders::Add(std::string kind, AssetLoader loader) { loaders_[std::move(kind)] = std::move(loader); }

void AssetLoaders::AddExtension(std::string extension, std::string kind) {
    extensions_[std::move(extension)] = std::move(kind);
}

Result<AssetList> AssetLoaders::Decode(std::string_view kind, const AssetSource& source) const {
    auto found = loaders_.find(kind);
    if (found == loaders_.end()) return Fail("no loader for the kind '" + std::string(kind) + "'");
    try {
        return found->second(source);
    } catch (const std::exception& e) {
        return Fail(std::string("loader failed: ") + e.what());
    }
}

std::shared_ptr<Asset> SelectAsset(const AssetList& assets, std::string_view sub) {
    // An empty sub-name accepts the first asset, so the order in which a loader lists its assets
    // matters.
    for (const auto& asset : assets)
        if (sub.empty() || asset->Name() == sub) return asset;
    return nullptr;
}

std::string AssetNameOf(std::string_view entryName) {
    const auto slash = entryName.find_last_of('/');
    std::string_view last = slash == std::string_view::npos ? entryName : entryName.substr(slash + 1);
    const auto dot = last.find_last_of('.');
    // "Sprites/Logo.png" gives "Logo" and "a.skel.json" gives "a.skel". A leading dot is part of
    // the name, so ".bytes" stays whole.
    return std::string(dot == std::string_view::npos || dot == 0 ? last : last.substr(0, dot));
}

std::string AssetLoaders::KindOfFile(std::string_view fileName) const {
    const auto slash = fileName.find_last_of('/');
    // Only the name is lowered, so "LOGO.PNG" matches ".png", while an extension registered with
    // capitals would never match.
    const std::string leaf = AsciiLower(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
    // The longest extension that ends the name wins: "a.skel.json" is ".skel.json" before ".json".
    const std::string* kind = nullptr;
    // Starting at 0 with a strict comparison also means that an empty extension never matches.
    std::size_t matched = 0;
    for (const auto& [extension, extensionKind] : extensions_)
        if (extension.size() > matched && leaf.ends_with(extension)) {
            kind = &extensionKind;
            matched = extension.size();
        }
    return kind ? *kind : std::string{};
}

}  // namespace engine
