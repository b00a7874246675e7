#pragma once
// A content bundle: an archive of named assets, decoded on first load.

#include "engine/AssetCache.h"
#include "engine/AssetLoaders.h"
#include "engine/AsyncLoad.h"
#include "engine/BundleArchive.h"
#include "engine/Result.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BuiltinResources;

struct BundleOptions {
    std::shared_ptr<const AssetLoaders> loaders = AssetLoaders::Default();
    /// What {"builtin": …} references resolve against; without it they resolve to nothing.
    std::shared_ptr<BuiltinResources> builtins;
};

/// Assets are named by their paths inside the bundle ("Title.prefab", "Sprites/Logo.png"). A load
/// decodes the entry once, with its sub-assets; later loads share the result. Loads may run on any
/// thread (one at a time per bundle).
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    /// Fails with what is wrong with the archive: size, magic, version, offsets, CRC or manifest.
    static Result<std::shared_ptr<Bundle>> FromBytes(std::string bytes, BundleOptions options = {});
    static Result<std::shared_ptr<Bundle>> FromFile(const std::filesystem::path& path, BundleOptions options = {});
    /// Reads and checks the file on a worker thread.
    static AsyncLoad<Result<std::shared_ptr<Bundle>>> FromFileAsync(std::filesystem::path path,
                                                                    BundleOptions options = {});

    /// In archive order; empty once unloaded.
    std::vector<std::string> AssetNames() const;
    bool Contains(std::string_view name) const;

    /// The first asset of the entry that is a T; nullptr when the entry is missing, holds no T or
    /// cannot be decoded (logged).
    template <typename T> std::shared_ptr<T> Load(std::string_view name);
    /// Every asset of the entry that is a T (the sprites of a sheet).
    template <typename T> std::vector<std::shared_ptr<T>> LoadWithSubAssets(std::string_view name);
    /// Load on a worker thread.
    template <typename T> AsyncLoad<std::shared_ptr<T>> LoadAsync(std::string name);
    /// The entry's assets, or why there are none.
    Result<AssetList> LoadAll(std::string_view name);

    /// Forgets the archive and the decoded entries; assets already loaded live on with their holders.
    void Unload();
    bool Unloaded() const;

private:
    class Resolver;
    Bundle(BundleArchive archive, BundleOptions options) : archive_(std::move(archive)), options_(std::move(options)) {}
    AssetList LoadLogged(std::string_view name);

    mutable std::recursive_mutex mutex_;
    std::optional<BundleArchive> archive_;
    AssetCache cache_;
    BundleOptions options_;
};

template <typename T>
std::shared_ptr<T> Bundle::Load(std::string_view name) {
    for (auto& asset : LoadLogged(name))
        if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
    return nullptr;
}

template <typename T>
std::vector<std::shared_ptr<T>> Bundle::LoadWithSubAssets(std::string_view name) {
    std::vector<std::shared_ptr<T>> found;
    for (auto& asset : LoadLogged(name))
        if (auto typed = std::dynamic_pointer_cast<T>(asset)) found.push_back(std::move(typed));
    return found;
}

template <typename T>
AsyncLoad<std::shared_ptr<T>> Bundle::LoadAsync(std::string name) {
    return StartAsyncLoad([self = shared_from_this(), name = std::move(name)] { return self->Load<T>(name); });
}

}  // namespace engine
