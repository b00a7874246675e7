#pragma once
// The read-only resources shipped beside the executable, by path ("Prefabs/Common/FadePanel").

#include "engine/AssetCache.h"
#include "engine/AssetLoaders.h"
#include "engine/AsyncLoad.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A path names a file below the root, given with or without its extension(s): "Prefabs/Common/
/// FadePanel" finds "Prefabs/Common/FadePanel.prefab". Files decode by the kind of their extension
/// with default settings (a PNG is one sprite over the whole picture); inside a built-in template
/// both {"asset": …} and {"builtin": …} name other built-in resources. Thread-safe.
class BuiltinResources {
public:
    explicit BuiltinResources(std::filesystem::path root,
                              std::shared_ptr<const AssetLoaders> loaders = AssetLoaders::Default());
    /// The folder "builtin" beside the running executable.
    static std::filesystem::path BesideExecutable();

    const std::filesystem::path& Root() const { return root_; }
    /// The files a path may name, the exact one first, then those with extensions in name order;
    /// none for paths that would leave the root.
    std::vector<std::filesystem::path> Candidates(std::string_view path) const;

    std::optional<std::string> ReadBytes(std::string_view path) const;
    /// Reads on a worker thread; the resources must outlive the read.
    AsyncLoad<std::optional<std::string>> ReadBytesAsync(std::string path) const;
    /// The first asset that is a T among the decoded candidates; nullptr when none.
    template <typename T> std::shared_ptr<T> Load(std::string_view path);

    /// For references from templates: nullptr (logged) when nothing matches.
    Result<std::shared_ptr<Asset>> Resolve(const AssetReference& reference);

private:
    class Resolver;
    /// The decoded candidates of a path, in candidate order.
    std::vector<AssetList> DecodeCandidates(std::string_view path);
    Result<AssetList> Decode(const std::filesystem::path& file);

    std::filesystem::path root_;
    std::shared_ptr<const AssetLoaders> loaders_;
    std::recursive_mutex mutex_;
    AssetCache cache_;
};

template <typename T>
std::shared_ptr<T> BuiltinResources::Load(std::string_view path) {
    for (const AssetList& assets : DecodeCandidates(path))
        for (const auto& asset : assets)
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
    return nullptr;
}

}  // namespace engine
