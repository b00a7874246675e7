#pragma once
// Asset kinds: how the bytes of a bundle entry (or a built-in file) become assets.

#include "engine/Result.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Asset;

/// The assets one entry decodes to: sub-assets in the loader's order (a texture's sprites, then the
/// texture itself). Typed loads take the first asset of the asked type.
using AssetList = std::vector<std::shared_ptr<Asset>>;

/// A reference from one asset to another: an entry of the same bundle, or a built-in resource.
struct AssetReference {
    enum class Origin { Bundle, Builtin };
    Origin origin = Origin::Bundle;
    std::string name;  ///< asset name in the bundle, or built-in path
    std::string sub;   ///< a sub-asset by name (a sprite of a sheet); empty: the first asset
};

class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    /// A failure for a bundle entry that does not exist; nullptr for a built-in resource that does not.
    virtual Result<std::shared_ptr<Asset>> Resolve(const AssetReference& reference) const = 0;
};

struct AssetSource {
    std::string_view name;      ///< the entry's name ("Sprites/Logo.png")
    std::string_view bytes;     ///< the stored file
    std::string_view settings;  ///< the entry's settings from the manifest, a JSON object
    const AssetResolver& resolver;
};

/// Called on whichever thread loads the asset (a worker for asynchronous loads): must not touch
/// the scene.
using AssetLoader = std::function<Result<AssetList>(const AssetSource&)>;

/// Kind names to loaders, and file extensions to kind names. Filled at start-up, then read-only
/// (loads on worker threads read it without a lock).
/// The asset of a list by sub-asset name; the first one for an empty name; nullptr when none.
std::shared_ptr<Asset> SelectAsset(const AssetList& assets, std::string_view sub);

/// An asset's own name from its entry name: the last path segment without its last extension.
std::string AssetNameOf(std::string_view entryName);

class AssetLoaders {
public:
    /// The engine's kinds and extensions (RegisterEngineAssetLoaders), shared and immutable.
    static std::shared_ptr<const AssetLoaders> Default();

    /// Adds or replaces the loader of a kind.
    void Add(std::string kind, AssetLoader loader);
    /// Maps a lower-case extension with its dot (".png") to a kind.
    void AddExtension(std::string extension, std::string kind);

    bool Has(std::string_view kind) const { return loaders_.find(kind) != loaders_.end(); }
    /// Runs the kind's loader; a failure when there is none or it throws.
    Result<AssetList> Decode(std::string_view kind, const AssetSource& source) const;
    /// The kind of a file name by its longest registered extension (case-insensitive); empty when unknown.
    std::string KindOfFile(std::string_view fileName) const;

private:
    std::map<std::string, AssetLoader, std::less<>> loaders_;
    std::map<std::string, std::string, std::less<>> extensions_;
};

}  // namespace engine
