/*
 * Loads content bundles from a downloaded file or the built-in copy and serves typed assets out of
 * them by content path. Bundles, cached assets and borrower records sit in one shared State. A
 * bundle has to be loaded before its assets are asked for: the getters turn the path into a
 * lower-case key, look in the asset cache, and on a miss search the loaded bundles. Borrowers keep
 * a bundle loaded until the last of them collects it, and a record with a null borrower marks a
 * resident. Assets already cached outlive their bundle.
 */
#include "content/AssetBundleCache.h"

#include "content/AssetDownloadFlow.h"
#include "content/DownloadedFile.h"
#include "content/SaveResourceMetadata.h"
#include "engine/Animator.h"
#include "engine/AsciiText.h"
#include "engine/Asset.h"
#include "engine/AsyncLoad.h"
#include "engine/BuiltinResources.h"
#include "engine/Bundle.h"
#include "engine/FileBytes.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/ParticleEmitter.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ViewTemplate.h"
#include "platform/PlatformAssetLoaders.h"

#include <tsl/ordered_map.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace {

// Enter fills keys and entryOfKey together. The map is needed because keys are lower-case while
// the bundle is asked by its own entry name.
struct LoadedBundle {
    std::shared_ptr<engine::Bundle> bundle;
    std::vector<std::string> keys;                           // in the bundle's order
    std::unordered_map<std::string, std::string> entryOfKey;  // asset key -> entry name
    std::string source;                                      // the downloaded file read; empty: the built-in copy
};

/// A resident read and opened on a worker thread before its first load; source as in LoadedBundle.
struct ResidentRead {
    std::string source;
    engine::AsyncLoad<engine::Result<std::shared_ptr<engine::Bundle>>> opened;
};

struct State {
    // Kept in load order, which decides the bundle that answers when several loaded paths cover
    // the same key.
    tsl::ordered_map<std::string, LoadedBundle> bundles;
    std::unordered_map<std::string, ResidentRead> residentReads;
    std::vector<AssetBundleBorrowerInfo> borrowers;
    std::unordered_map<std::string, engine::AssetList> assets;
    std::shared_ptr<engine::Sprite> primitiveSprite;
    std::shared_ptr<engine::BuiltinResources> builtins;
    std::function<void(engine::Object&)> animatorCompanion;
    /// Pictures already logged as missing.
    std::unordered_set<std::string> missingPictures;
};

State& Data() {
    // Created on first use. Reset assigns into this same object, so a State reference stays valid
    // but sees the emptied contents.
    static State state;
    return state;
}

/// The key without "assets/resources/" lies under the lower-case content path and "/".
bool Holds(std::string_view path, std::string_view key) {
    if (!key.starts_with(AssetBundleCache::AssetKeyPrefix)) return false;
    key.remove_prefix(AssetBundleCache::AssetKeyPrefix.size());
    // The closing slash keeps a bundle "UI/Item" from claiming "ui/items/a.png", while
    // "ui/item/a.png" matches.
    const std::string folder = engine::AsciiLower(path) + "/";
    return key.starts_with(folder);
}

template <typename T>
std::shared_ptr<T> FirstCached(std::string_view path) {
    const std::string key = AssetBundleCache::GetAssetNameByAssetPath(path);
    // Returns nothing; success shows in the cache, which is read next. A key cached earlier under
    // another type is not loaded again, and the cast below then gives nullptr.
    AssetBundleCache::LoadAssetByName<T>(key);
    const auto found = Data().assets.find(key);
    if (found == Data().assets.end() || found->second.empty()) return nullptr;
    return std::dynamic_pointer_cast<T>(found->second.front());
}

std::shared_ptr<engine::Sprite> MakePrimitiveSprite() {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 1;
    texture->height = 1;
    // One opaque white pixel.
    texture->rgba = {255, 255, 255, 255};
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->SetName("PrimitiveSprite");
    sprite->texture = std::move(texture);
    sprite->rect = {0, 0, 1, 1};
    sprite->pivot = {0.5f, 0.5f};
    return sprite;
}

}  // namespace

void AssetBundleCache::UseBuiltinResources(std::shared_ptr<engine::BuiltinResources> builtins) {
    Data().builtins = std::move(builtins);
}

void AssetBundleCache::UseAnimatorCompanion(std::function<void(engine::Object&)> addCompanion) {
    Data().animatorCompanion = std::move(addCompanion);
}

// Clears the built-in resources and the animator companion too, so both Use methods have to be
// called again afterwards.
void AssetBundleCache::Reset() { Data() = State{}; }

std::shared_ptr<engine::BuiltinResources> AssetBundleCache::Builtins() { return Data().builtins; }

std::string AssetBundleCache::DownloadedFileOf(const std::string& filePath) {
    // Until the download flow has been passed, no downloaded file counts and callers go to the
    // built-in copy.
    if (!GetAssetDownloadFlow().PassedAssetDownloadFlow()) return {};
    const std::string local = SaveResourceMetadata::GetLocalPathByResourcesPath(filePath);
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is taken as the
    // hash.
    const std::string_view hash = std::string_view(local).substr(local.rfind('/') + 1);
    // The path is accepted only when its last part is a valid hash and building the path from that
    // hash gives the same text.
    if (!DownloadedFile::IsValidHash(hash) || DownloadedFile::PathOf(hash) != local) return {};
    std::error_code error;
    // The overload with an error code reports a file system failure as false where the other would
    // throw.
    if (!std::filesystem::is_regular_file(local, error)) return {};
    return local;
}

std::string AssetBundleCache::BuiltinCopyName(const std::string& path) {
    constexpr std::string_view download = "Download/";
    std::string_view rest = path;
    // "Download/Chara/a" becomes "BuildInAndroid/Chara/a.assetbundle"; a path without the prefix
    // just gains the folder and the extension.
    if (rest.starts_with(download)) rest.remove_prefix(download.size());
    return "BuildInAndroid/" + std::string(rest) + ".assetbundle";
}

engine::BundleOptions AssetBundleCache::Options() { return {platform::PlatformAssetLoaders(), Data().builtins}; }

engine::Result<void> AssetBundleCache::Enter(const std::string& path, std::string bytes, std::string source) {
    // Tested before FromBytes so that a bundle already loaded is not opened a second time. The
    // other overload tests again because read-ahead bundles reach it directly.
    if (Data().bundles.contains(path)) return {};
    return Enter(path, engine::Bundle::FromBytes(std::move(bytes), Options()), std::move(source));
}

engine::Result<void> AssetBundleCache::Enter(const std::string& path, engine::Result<std::shared_ptr<engine::Bundle>> opened,
                                             std::string source) {
    State& data = Data();
    if (data.bundles.contains(path)) return {};
    if (!opened) {
        // The detailed reason goes to the log here; the caller receives the uniform LoadFailure
        // text with the path.
        engine::Log(engine::LogLevel::Warning, path + ": " + opened.Error());
        return LoadFailure(path);
    }
    LoadedBundle loaded{opened.Value(), {}, {}, std::move(source)};
    for (const std::string& entry : loaded.bundle->AssetNames()) {
        std::string key = GetAssetNameByAssetPath(path + "/" + entry);
        // The key is copied into the map before the next line moves it away. If two entry names
        // differ only in case, the map keeps the first and keys lists both.
        loaded.entryOfKey.emplace(key, entry);
        loaded.keys.push_back(std::move(key));
    }
    data.bundles.emplace(path, std::move(loaded));
    return {};
}

// Tries a bundle read ahead, then the downloaded file, then the built-in copy. The built-in copy
// serves only when DownloadedFileOf names no file: a downloaded file that exists but cannot be
// read fails the load.
engine::Result<void> AssetBundleCache::LoadAssetBundle(const std::string& path) {
    if (IsLoaded(path)) return {};
    const std::string local = DownloadedFileOf(path + ".assetbundle.bytes");
    if (auto ahead = TakeReadAhead(path, local)) return Enter(path, std::move(ahead), local);
    std::optional<std::string> bytes;
    if (!local.empty()) {
        bytes = engine::ReadFileBytes(local);
        if (!bytes) {
            engine::Log(engine::LogLevel::Warning, path + ": the downloaded file " + local + " cannot be read");
            return LoadFailure(path);
        }
    } else {
        if (const auto builtins = Builtins()) bytes = builtins->ReadBytes(BuiltinCopyName(path));
        if (!bytes || bytes->empty()) return LoadFailure(path);
    }
    // local is empty for the built-in copy, and LoadResidents later compares this source to see
    // whether a resident has to be read again.
    return Enter(path, std::move(*bytes), local);
}

void AssetBundleCache::UnloadAssetBundle(const std::string& path) {
    auto found = Data().bundles.find(path);
    if (found == Data().bundles.end()) return;
    // Assets already loaded live on with the asset cache; only the archive goes.
    found.value().bundle->Unload();
    // Erasing keeps the order of the remaining bundles, which the first-match searches depend on.
    Data().bundles.erase(found);
}

engine::Result<void> AssetBundleCache::ReloadAssetBundle(const std::string& path) {
    // Needed because LoadAssetBundle returns at once for a loaded path. If the new load fails, the
    // bundle stays unloaded and no resident record is added.
    UnloadAssetBundle(path);
    if (auto loaded = LoadAssetBundle(path); !loaded) return loaded;
    RegisterBorrower(path, nullptr);
    return {};
}

void AssetBundleCache::RemoveAssetBunde(const std::string& path) {
    // Drops the cached assets under the path as well, which UnloadAssetBundle alone leaves. Code
    // holding one of them keeps it alive, and borrower records are not touched.
    std::erase_if(Data().assets, [&](const auto& cached) { return Holds(path, cached.first); });
    UnloadAssetBundle(path);
}

bool AssetBundleCache::IsLoaded(const std::string& path) { return Data().bundles.contains(path); }

std::optional<std::vector<std::string>> AssetBundleCache::GetBundleInNameArray(const std::string& path) {
    const auto found = Data().bundles.find(path);
    // nullopt tells a bundle that is not loaded from a loaded one without entries, which gives an
    // empty list.
    if (found == Data().bundles.end()) return std::nullopt;
    return found->second.keys;
}

std::optional<std::vector<std::string>> AssetBundleCache::GetAllAssetNamesInAssetBundle(const std::string& path) {
    return GetBundleInNameArray(path);
}

std::shared_ptr<engine::Bundle> AssetBundleCache::GetAssetBundleCacheByAssetName(std::string_view key) {
    for (const auto& [path, loaded] : Data().bundles)
        if (Holds(path, key)) return loaded.bundle;
    return nullptr;
}

std::shared_ptr<engine::Bundle> AssetBundleCache::BundleOfKey(const std::string& key, std::string& entry) {
    for (const auto& [path, loaded] : Data().bundles) {
        if (!Holds(path, key)) continue;
        const auto named = loaded.entryOfKey.find(key);
        // An empty entry with a bundle returned means the bundle covers the folder but has no such
        // asset. The search ends there: with "a" loaded before "a/b", a key under "a/b/" is looked
        // up in "a" alone.
        entry = named == loaded.entryOfKey.end() ? std::string() : named->second;
        return loaded.bundle;
    }
    return nullptr;
}

engine::Result<void> AssetBundleCache::LendAssetBundle(const std::string& path, const IAssetBundleBorrowable& borrower) {
    auto loaded = LoadAssetBundle(path);
    // A failed load leaves no record, so the borrower has nothing to collect for it.
    if (!loaded) return loaded;
    RegisterBorrower(path, &borrower);
    return {};
}

void AssetBundleCache::RegisterBorrower(const std::string& path, const IAssetBundleBorrowable* borrower) {
    AssetBundleBorrowerInfo record{borrower, path};
    auto& borrowers = Data().borrowers;
    // Borrowing the same path twice makes one record, so a single collection releases it.
    // Borrowers are compared by address, so one has to collect before it is destroyed; otherwise a
    // new object at that address would pass for it.
    if (std::find(borrowers.begin(), borrowers.end(), record) == borrowers.end()) borrowers.push_back(std::move(record));
}

void AssetBundleCache::CollectAssetBundle(const IAssetBundleBorrowable& borrower) {
    auto& borrowers = Data().borrowers;
    std::vector<std::string> paths;
    // The paths are copied out before the records are erased, because the check below must see
    // only the other holders. If A and B both hold "x", collecting A leaves it loaded through B's
    // record, and collecting B then unloads it. A resident's record has no borrower, so it
    // survives and keeps its bundle.
    for (const AssetBundleBorrowerInfo& record : borrowers)
        if (record.Borrower == &borrower) paths.push_back(record.Path);
    std::erase_if(borrowers, [&](const AssetBundleBorrowerInfo& record) { return record.Borrower == &borrower; });
    for (const std::string& path : paths) {
        const bool held = std::any_of(borrowers.begin(), borrowers.end(),
                                      [&](const AssetBundleBorrowerInfo& record) { return record.Path == path; });
        if (!held) UnloadAssetBundle(path);
    }
}

const std::vector<AssetBundleBorrowerInfo>& AssetBundleCache::BorrowerList() { return Data().borrowers; }

void AssetBundleCache::ReadResidentsAhead() {
    State& data = Data();
    for (std::string_view resident : ResidentPaths) {
        std::string path(resident);
        if (data.bundles.contains(path) || data.residentReads.contains(path)) continue;
        // The source and the options are worked out here and captured by value, so the worker does
        // not touch the shared State.
        std::string source = DownloadedFileOf(path + ".assetbundle.bytes");
        auto opened = engine::StartAsyncLoad(
            [source, copy = BuiltinCopyName(path), options = Options()]() -> engine::Result<std::shared_ptr<engine::Bundle>> {
                std::optional<std::string> bytes;
                if (!source.empty()) bytes = engine::ReadFileBytes(source);
                else if (options.builtins) bytes = options.builtins->ReadBytes(copy);
                // This text is not logged: TakeReadAhead drops the failure and the plain load
                // reports its own.
                if (!bytes || bytes->empty()) return engine::Fail("not read ahead");
                return engine::Bundle::FromBytes(std::move(*bytes), options);
            });
        data.residentReads.emplace(std::move(path), ResidentRead{std::move(source), std::move(opened)});
    }
}

std::shared_ptr<engine::Bundle> AssetBundleCache::TakeReadAhead(const std::string& path, const std::string& source) {
    // extract removes the entry whatever comes of it, so a read-ahead is used at most once. A
    // source that differs, for example because a downloaded file has become available since, makes
    // the result stale, and nullptr sends the caller to the plain load.
    auto node = Data().residentReads.extract(path);
    if (node.empty() || node.mapped().source != source) return nullptr;
    // A read that failed is left to the plain load, which says why in its own words.
    const auto& opened = node.mapped().opened.Get();
    return opened ? opened.Value() : nullptr;
}

engine::Result<void> AssetBundleCache::LoadResidents() {
    engine::Result<void> first;
    for (std::string_view resident : ResidentPaths) {
        const std::string path(resident);
        // A resident read from the file it would be read from now stays: reading it again changes nothing.
        const auto found = Data().bundles.find(path);
        // A resident loaded from the built-in copy has an empty source. Once a downloaded file
        // exists for it the two differ, and it is reloaded from that file.
        if (found != Data().bundles.end() && found->second.source == DownloadedFileOf(path + ".assetbundle.bytes")) {
            RegisterBorrower(path, nullptr);
            continue;
        }
        auto loaded = ReloadAssetBundle(path);
        if (loaded) continue;
        engine::Log(engine::LogLevel::Error, loaded.Error());
        // first starts out as success and takes the earliest failure; the loop still goes on, so
        // one broken resident does not keep the others from loading.
        if (first) first = std::move(loaded);
    }
    if (!Data().primitiveSprite) Data().primitiveSprite = MakePrimitiveSprite();
    return first;
}

const std::shared_ptr<engine::Sprite>& AssetBundleCache::PrimitiveSprite() { return Data().primitiveSprite; }

std::string AssetBundleCache::GetAssetNameByAssetPath(std::string_view path) {
    return std::string(AssetKeyPrefix) + engine::AsciiLower(path);
}

template <typename T>
std::string AssetBundleCache::GetExtension() {
    // Types not named here, such as Font, give an empty extension.
    if constexpr (std::is_same_v<T, engine::Sprite>) return ".png";
    else if constexpr (std::is_same_v<T, engine::Material>) return ".mat";
    else if constexpr (std::is_same_v<T, engine::TextAsset>) return ".bytes";
    else if constexpr (std::is_same_v<T, engine::ViewTemplate>) return ".prefab";
    else return {};
}

template <typename T>
void AssetBundleCache::LoadAssetByName(const std::string& key) {
    // The cache is asked by key alone, whatever type the assets were loaded as.
    if (IsCached(key)) return;
    std::string entry;
    const auto bundle = BundleOfKey(key, entry);
    if (!bundle) {
        engine::Log(engine::LogLevel::Error, "AssetBundle Not Loaded: " + key);
        return;
    }
    // The bundle is loaded but lacks the asset: nothing is cached or logged, unlike the case of no
    // bundle above.
    if (entry.empty()) return;
    auto typed = bundle->LoadWithSubAssets<T>(entry);
    CacheAssets(key, engine::AssetList(typed.begin(), typed.end()));
}

bool AssetBundleCache::IsCached(const std::string& key) { return Data().assets.contains(key); }

void AssetBundleCache::CacheAssets(const std::string& key, engine::AssetList assets) {
    // An empty result is not cached, so the next request tries the bundle again.
    if (!assets.empty()) Data().assets.emplace(key, std::move(assets));
}

std::shared_ptr<engine::Sprite> AssetBundleCache::GetSprite(std::string_view path) { return FirstCached<engine::Sprite>(path); }

std::vector<std::shared_ptr<engine::Sprite>> AssetBundleCache::GetAtlas(std::string_view path) {
    const std::string key = GetAssetNameByAssetPath(path);
    LoadAssetByName<engine::Sprite>(key);
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    const auto found = Data().assets.find(key);
    if (found == Data().assets.end()) return sprites;
    for (const auto& asset : found->second) {
        auto sprite = std::dynamic_pointer_cast<engine::Sprite>(asset);
        // One asset of another type makes the whole atlas empty, not just shorter.
        if (!sprite) return {};
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

std::shared_ptr<engine::Material> AssetBundleCache::GetMaterial(std::string_view path) {
    return FirstCached<engine::Material>(path);
}

std::shared_ptr<engine::Font> AssetBundleCache::GetFont(std::string_view path) { return FirstCached<engine::Font>(path); }

std::shared_ptr<engine::TextAsset> AssetBundleCache::GetTextAsset(std::string_view path) {
    return FirstCached<engine::TextAsset>(path);
}

std::shared_ptr<engine::ViewTemplate> AssetBundleCache::GetTemplate(std::string_view path) {
    return FirstCached<engine::ViewTemplate>(path);
}

engine::Object* AssetBundleCache::GetInstantiatedTemplate(std::string_view path, engine::Object* parent) {
    const auto found = GetTemplate(path);
    if (!found) return nullptr;
    // Without a parent the instance goes into the current runtime; with neither there is nowhere
    // to create it.
    engine::Runtime* runtime = parent ? &parent->GetRuntime() : engine::Runtime::Current();
    if (!runtime) return nullptr;
    return &CustomizeInstanceForAspectRatio(found->Instantiate(*runtime, parent));
}

engine::Object& AssetBundleCache::CustomizeInstanceForAspectRatio(engine::Object& instance) {
    if (const auto& addCompanion = Data().animatorCompanion)
        for (engine::Animator* animator : instance.GetComponentsInChildren<engine::Animator>(true))
            addCompanion(animator->GetObject());
    const auto emitters = instance.GetComponentsInChildren<engine::ParticleEmitter>(true);
    // Returning here spares instances without particles the canvas lookup and its warning.
    if (emitters.empty()) return instance;
    // Emission boxes are authored for a canvas 640 high.
    const engine::Object* canvas = instance.GetRuntime().Find("SystemCanvas");
    const engine::RectTransform* rect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    const float height = rect ? rect->Size().y : 0;
    // Also keeps the division below from dividing by zero.
    if (height <= 0) {
        engine::Log(engine::LogLevel::Warning, instance.Name() + ": no SystemCanvas height to fit particle boxes to");
        return instance;
    }
    for (engine::ParticleEmitter* emitter : emitters) {
        const engine::Vector3 box = emitter->BoxSize();
        // On a canvas 1280 high, a box 100 wide and 60 high becomes 50 by 30; the depth is not
        // scaled.
        emitter->SetBoxSize({box.x * 640 / height, box.y * 640 / height, box.z});
    }
    return instance;
}

std::optional<std::string> AssetBundleCache::GetScenarioText(const std::string& bundlePath, const std::string& textPath) {
    // Remembered so that a bundle loaded just for this text is unloaded again, while one that was
    // already loaded stays.
    const bool wasLoaded = IsLoaded(bundlePath);
    if (!wasLoaded) {
        if (auto loaded = LoadAssetBundle(bundlePath); !loaded) {
            engine::Log(engine::LogLevel::Error, loaded.Error());
            return std::nullopt;
        }
    }
    const auto text = GetTextAsset(bundlePath + "/" + textPath);
    // The text was fetched before this and is held by a shared pointer, so its bytes can still be
    // read after the unload.
    if (!wasLoaded) UnloadAssetBundle(bundlePath);
    if (!text) return std::nullopt;
    return text->bytes;
}

void AssetBundleCache::ClearAssetCache() { Data().assets.clear(); }

engine::Failure AssetBundleCache::LoadFailure(const std::string& path) { return engine::Fail(std::string(LoadFailed) + path); }

bool AssetBundleCache::LoadLogged(const std::string& path) {
    auto loaded = LoadAssetBundle(path);
    if (!loaded) engine::Log(engine::LogLevel::Error, loaded.Error());
    return loaded.Ok();
}

void AssetBundleCache::LogMissingPicture(const std::string& name) {
    // insert reports true only for a new name, so a picture asked for on many frames is logged
    // once until Reset.
    if (Data().missingPictures.insert(name).second) engine::Log(engine::LogLevel::Error, "not fonund " + name);
}

bool AssetBundleCache::LendLogged(const std::string& path, const IAssetBundleBorrowable& borrower) {
    auto lent = LendAssetBundle(path, borrower);
    if (!lent) engine::Log(engine::LogLevel::Error, lent.Error());
    return lent.Ok();
}

// The template bodies are in this source file, so other files can link only against the types
// instantiated here; a new asset type needs its own lines.
template std::string AssetBundleCache::GetExtension<engine::Sprite>();
template std::string AssetBundleCache::GetExtension<engine::Material>();
template std::string AssetBundleCache::GetExtension<engine::Font>();
template std::string AssetBundleCache::GetExtension<engine::TextAsset>();
template std::string AssetBundleCache::GetExtension<engine::ViewTemplate>();
template std::string AssetBundleCache::GetExtension<engine::Asset>();
template void AssetBundleCache::LoadAssetByName<engine::Sprite>(const std::string&);
template void AssetBundleCache::LoadAssetByName<engine::Material>(const std::string&);
template void AssetBundleCache::LoadAssetByName<engine::Font>(const std::string&);
template void AssetBundleCache::LoadAssetByName<engine::TextAsset>(const std::string&);
template void AssetBundleCache::LoadAssetByName<engine::ViewTemplate>(const std::string&);
template void AssetBundleCache::LoadAssetByName<engine::Asset>(const std::string&);
