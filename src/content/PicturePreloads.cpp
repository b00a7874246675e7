#include "content/PicturePreloads.h"

#include "content/AssetBundleCache.h"
#include "engine/Asset.h"

#include <algorithm>

engine::Routine LoadSideBySide(std::vector<engine::Routine> loads) {
    for (;;) {
        bool running = false;
        for (engine::Routine& load : loads) running = load.Advance() || running;
        if (!running) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine PreloadPictures(std::string bundle, std::vector<std::string> insides) {
    const bool wasLoaded = AssetBundleCache::IsLoaded(bundle);
    engine::Result<void> loaded;
    co_await AssetBundleCache::LoadAssetBundleAsync(bundle, &loaded);
    if (!loaded) co_return;
    for (const std::string& inside : insides) co_await AssetBundleCache::LoadAssetAsync<engine::Sprite>(bundle + inside);
    const auto& borrowers = AssetBundleCache::BorrowerList();
    const bool lent = std::any_of(borrowers.begin(), borrowers.end(), [&](const AssetBundleBorrowerInfo& record) { return record.Path == bundle; });
    if (!wasLoaded && !lent) AssetBundleCache::UnloadAssetBundle(bundle);
}
