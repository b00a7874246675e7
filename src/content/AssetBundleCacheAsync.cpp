// The frame-stepped loads of AssetBundleCache: file reads and asset decodes run on worker threads;
// the bundle map and the asset cache are touched only in the steps, on the main thread.

#include "content/AssetBundleCache.h"

#include "content/PicturePreloads.h"
#include "engine/Asset.h"
#include "engine/AsyncLoad.h"
#include "engine/BuiltinResources.h"
#include "engine/Bundle.h"
#include "engine/FileBytes.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/ViewTemplate.h"

#include <algorithm>

// Brings bundles and their assets into the cache over many frames: a routine starts a worker,
// yields until it is done, then enters the result. The bundle has to come first, because the asset
// loads look only among bundles already loaded. The selected loads therefore await it, filter its
// keys by extension and selection, and load the chosen assets one after another, while the
// template decodes are gathered and run together. Other routines run during the waits, so anything
// tested before a wait may have changed after it.
engine::Routine AssetBundleCache::LoadAssetBundleAsync(std::string path, engine::Result<void>* outcome) {
    if (IsLoaded(path)) co_return;
    std::optional<std::string> bytes;
    // For "Download/UiScene/Pack_Common" this asks for
    // "Download/UiScene/Pack_Common.assetbundle.bytes"; an empty answer skips the file read.
    std::string source = DownloadedFileOf(path + ".assetbundle.bytes");
    if (!source.empty()) {
        const auto read = engine::StartAsyncLoad([source] { return engine::ReadFileBytes(source); });
        while (!read.IsDone()) co_await engine::NextFrame{};
        bytes = read.Get();
    }
    // A downloaded file that could not be read leaves no bytes: the built-in copy serves.
    if (!bytes || bytes->empty()) {
        // Enter takes source as the file the bytes were read from, so it must be empty once the
        // built-in copy is used.
        source.clear();
        if (const auto builtins = Builtins()) {
            const auto read = builtins->ReadBytesAsync(BuiltinCopyName(path));
            while (!read.IsDone()) co_await engine::NextFrame{};
            bytes = read.Get();
        }
    }
    // Two routines for one path can both get here, since IsLoaded was tested before the waits;
    // Enter settles which one counts. Empty bytes fail just as absent ones do.
    engine::Result<void> result = bytes && !bytes->empty() ? Enter(path, std::move(*bytes), std::move(source)) : LoadFailure(path);
    if (!result) engine::Log(engine::LogLevel::Error, result.Error());
    // The error is logged first because the move gives the result away.
    if (outcome) *outcome = std::move(result);
}

template <typename T>
engine::Routine AssetBundleCache::LoadAssetAsync(std::string_view path) {
    // The key is built during the call, so the viewed path need not outlive it.
    return LoadAssetByNameAsync<T>(GetAssetNameByAssetPath(path));
}

template <typename T>
engine::Routine AssetBundleCache::LoadAssetByNameAsync(std::string key) {
    if (IsCached(key)) co_return;
    std::string entry;
    const auto bundle = BundleOfKey(key, entry);
    if (!bundle || entry.empty()) co_return;
    // The worker shares ownership of the bundle, so an unload during the decode cannot destroy it.
    const auto load = engine::StartAsyncLoad([bundle, entry] { return bundle->LoadWithSubAssets<T>(entry); });
    while (!load.IsDone()) co_await engine::NextFrame{};
    // The typed list becomes a list of engine::Asset pointers below, the one form CacheAssets
    // takes for every T.
    const auto& typed = load.Get();
    // Another load may have cached the key meanwhile; the first entry stays.
    if (!IsCached(key)) CacheAssets(key, engine::AssetList(typed.begin(), typed.end()));
}

template <typename T>
engine::Routine AssetBundleCache::LoadSelectedAssetsInAssetBundleAsync(std::string path, Selection selection) {
    // A path that is already loaded ends the load without writing here, so the test below then
    // sees the value as constructed.
    engine::Result<void> loaded;
    co_await LoadAssetBundleAsync(path, &loaded);
    if (!loaded) co_return;
    // This is a copy of the keys, so an unload during the awaits below does not disturb the loop.
    std::vector<std::string> keys = GetBundleInNameArray(path).value_or(std::vector<std::string>{});
    const std::string extension = GetExtension<T>();
    std::erase_if(keys, [&](const std::string& key) { return !key.ends_with(extension); });
    for (const std::string& key : selection(keys)) co_await LoadAssetByNameAsync<T>(key);
}

template <typename T>
engine::Routine AssetBundleCache::LoadSelectedAssetsInAssetBundleAsync(std::string path, std::vector<std::string> paths) {
    // Keys are lower case, so the prefixes are too: a listed path matches in any letter case.
    std::vector<std::string> prefixes;
    // Must run before path is moved away. With "Formation/1_" in Pack_Common the prefix ends in
    // "pack_common/formation/1_" and matches "1_2_3.png" there: it is a plain prefix, not a whole
    // folder name.
    for (const std::string& inside : paths) prefixes.push_back(GetAssetNameByAssetPath(path + "/" + inside));
    // The prefixes are captured by value, because the routine goes on after this function has
    // returned.
    return LoadSelectedAssetsInAssetBundleAsync<T>(std::move(path), [prefixes](const std::vector<std::string>& keys) {
        std::vector<std::string> selected;
        for (const std::string& key : keys)
            if (std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& prefix) { return key.starts_with(prefix); }))
                selected.push_back(key);
        return selected;
    });
}

template <typename T>
engine::Routine AssetBundleCache::LoadAllAssetsInAssetBundleAsync(std::string path) {
    // Even this selection sees only keys with T's extension.
    return LoadSelectedAssetsInAssetBundleAsync<T>(std::move(path), [](const std::vector<std::string>& keys) { return keys; });
}

engine::Routine AssetBundleCache::DecodeTemplatesAsync(std::vector<std::string> paths) {
    std::vector<engine::Routine> decodes;
    for (const std::string& path : paths) {
        engine::Result<void> loaded;
        co_await LoadAssetBundleAsync(path, &loaded);
        // The load has already logged the failure.
        if (!loaded) continue;
        const std::string extension = GetExtension<engine::ViewTemplate>();
        for (std::string& key : GetBundleInNameArray(path).value_or(std::vector<std::string>{}))
            if (key.ends_with(extension)) decodes.push_back(LoadAssetByNameAsync<engine::ViewTemplate>(std::move(key)));
    }
    co_await LoadSideBySide(std::move(decodes));
}

#define ASSET_BUNDLE_CACHE_ASYNC(T)                                                                                   \
    template engine::Routine AssetBundleCache::LoadAssetAsync<T>(std::string_view);                                  \
    template engine::Routine AssetBundleCache::LoadAssetByNameAsync<T>(std::string);                                 \
    template engine::Routine AssetBundleCache::LoadSelectedAssetsInAssetBundleAsync<T>(std::string, Selection);      \
    template engine::Routine AssetBundleCache::LoadSelectedAssetsInAssetBundleAsync<T>(std::string,                  \
                                                                                       std::vector<std::string>);    \
    template engine::Routine AssetBundleCache::LoadAllAssetsInAssetBundleAsync<T>(std::string);
// The templates are defined here and not in the header, so a further asset type needs its own line
// or its callers will not link.
ASSET_BUNDLE_CACHE_ASYNC(engine::Sprite)
ASSET_BUNDLE_CACHE_ASYNC(engine::Material)
ASSET_BUNDLE_CACHE_ASYNC(engine::Font)
ASSET_BUNDLE_CACHE_ASYNC(engine::TextAsset)
ASSET_BUNDLE_CACHE_ASYNC(engine::ViewTemplate)
ASSET_BUNDLE_CACHE_ASYNC(engine::Asset)
#undef ASSET_BUNDLE_CACHE_ASYNC
