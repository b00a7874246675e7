/*
 * Opens an archive of named entries and decodes them on demand through a cache, under one mutex.
 * LoadAll is the central path: it finds the entry, reads its bytes and runs the loader for its
 * kind, whose references return through the Resolver to LoadAll or to the built-in resources.
 * After Unload the archive is gone, and lookups find nothing or fail.
 */
#include "engine/Bundle.h"

#include "engine/Asset.h"
#include "engine/BuiltinResources.h"
#include "engine/FileBytes.h"
#include "engine/Log.h"

#include <fmt/format.h>


namespace engine {

/// Resolves the references of one entry being decoded.
class Bundle::Resolver final : public AssetResolver {
public:
    explicit Resolver(Bundle& bundle) : bundle_(bundle) {}

    Result<std::shared_ptr<Asset>> Resolve(const AssetReference& reference) const override {
        if (reference.origin == AssetReference::Origin::Builtin) {
            // The bundle's lock is held here while the built-in resources take theirs. Their code
            // must not call back into a bundle, or two threads could take the locks in opposite
            // order and deadlock.
            if (bundle_.options_.builtins) return bundle_.options_.builtins->Resolve(reference);
            Log(LogLevel::Warning, fmt::format("built-in resource '{}' referenced without built-in resources",
                                               reference.name));
            return std::shared_ptr<Asset>{};
        }
        auto assets = bundle_.LoadAll(reference.name);
        // Unlike a missing built-in resource, a missing bundle entry is a failure, which the
        // loader can pass on.
        if (!assets) return Fail(assets.Error());
        auto selected = SelectAsset(assets.Value(), reference.sub);
        if (!selected) return Fail(fmt::format("asset '{}' has no sub-asset '{}'", reference.name, reference.sub));
        return selected;
    }

private:
    Bundle& bundle_;
};

Result<std::shared_ptr<Bundle>> Bundle::FromBytes(std::string bytes, BundleOptions options) {
    auto archive = BundleArchive::Open(std::move(bytes));
    if (!archive) return Fail(archive.Error());
    return std::shared_ptr<Bundle>(new Bundle(std::move(archive.Value()), std::move(options)));
}

Result<std::shared_ptr<Bundle>> Bundle::FromFile(const std::filesystem::path& path, BundleOptions options) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return Fail(fmt::format("{}: cannot be read", path.string()));
    auto bundle = FromBytes(std::move(*bytes), std::move(options));
    // Errors from the archive do not know the file, so the path is put in front here.
    if (!bundle) return Fail(fmt::format("{}: {}", path.string(), bundle.Error()));
    return bundle;
}

AsyncLoad<Result<std::shared_ptr<Bundle>>> Bundle::FromFileAsync(std::filesystem::path path, BundleOptions options) {
    // The lambda owns its path and options, so the caller's may go away before the worker runs.
    return StartAsyncLoad([path = std::move(path), options = std::move(options)] { return FromFile(path, options); });
}

std::vector<std::string> Bundle::AssetNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    if (archive_)
        for (const BundleEntry& entry : archive_->Entries()) names.push_back(entry.name);
    return names;
}

bool Bundle::Contains(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return archive_ && archive_->Find(name);
}

Result<AssetList> Bundle::LoadAll(std::string_view name) {
    // A loader resolving a reference to the same bundle enters LoadAll again on this thread, so
    // the mutex must allow recursive locking.
    std::lock_guard lock(mutex_);
    if (!archive_) return Fail(fmt::format("asset '{}': the bundle is unloaded", name));
    const BundleEntry* entry = archive_->Find(name);
    if (!entry) return Fail(fmt::format("asset '{}' is not in the bundle", name));
    // The lambda runs before GetOrDecode returns, so its captures by reference stay valid, and it
    // is skipped when the entry is already cached.
    return cache_.GetOrDecode(entry->name, [&]() -> Result<AssetList> {
        auto bytes = archive_->Read(*entry);
        if (!bytes) return Fail(bytes.Error());
        Resolver resolver(*this);
        auto decoded = options_.loaders->Decode(entry->kind, {entry->name, bytes.Value(), entry->settings, resolver});
        if (!decoded) return Fail(fmt::format("asset '{}': {}", entry->name, decoded.Error()));
        return decoded;
    });
}

AssetList Bundle::LoadLogged(std::string_view name) {
    // A name that is absent, or any name once unloaded, gives an empty list without a log line; a
    // warning is kept for entries that exist but fail to load.
    if (!Contains(name)) return {};
    auto assets = LoadAll(name);
    if (!assets) {
        Log(LogLevel::Warning, assets.Error());
        return {};
    }
    return std::move(assets.Value());
}

void Bundle::Unload() {
    std::lock_guard lock(mutex_);
    archive_.reset();
    // Drops just the cache's own shares: assets that callers still hold live on through their
    // shared pointers.
    cache_.Clear();
}

bool Bundle::Unloaded() const {
    std::lock_guard lock(mutex_);
    return !archive_;
}

}  // namespace engine
