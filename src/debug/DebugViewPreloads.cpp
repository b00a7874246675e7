#include "debug/DebugViewPreloads.h"

#include "content/AssetBundleCache.h"
#include "debug/DebugMenu.h"

std::optional<engine::Routine> DebugViewPreload(SceneList::Scene scene) {
    // The menu's buttons set their font as they are built; decoding its megabytes would take a frame.
    if (scene == SceneList::Scene::Debug) return AssetBundleCache::LoadAssetAsync<engine::Font>(DebugMenuPopupButton::FontPath);
    return std::nullopt;
}
