#include "roster/RosterViewPreloads.h"

#include "content/AssetBundleCache.h"
#include "roster/alchemy/AlchemyTop.h"
#include "roster/growth/EnhancementTop.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x500.h"

std::optional<engine::Routine> RosterViewPreload(SceneList::Scene scene) {
    switch (scene) {
    case SceneList::Scene::EnhancementTop: return AssetBundleCache::PreloadStanding(EnhancementTop::Standing);
    case SceneList::Scene::AlchemyTop: return AssetBundleCache::PreloadStanding(AlchemyTop::Standing);
    // The cards the views build at their start come from thumbnail bundles of their own.
    case SceneList::Scene::EnhancementMaterialSelect:
        return AssetBundleCache::DecodeTemplatesAsync({Thum205x500::BundlePath, Thum205x115::BundlePath});
    case SceneList::Scene::Party: return AssetBundleCache::DecodeTemplatesAsync({Thum205x115::BundlePath});
    default: return std::nullopt;
    }
}
