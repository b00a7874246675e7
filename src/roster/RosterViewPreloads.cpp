#include "roster/RosterViewPreloads.h"

#include "content/AssetBundleCache.h"
#include "roster/alchemy/AlchemyTop.h"
#include "roster/growth/EnhancementTop.h"

std::optional<engine::Routine> RosterViewPreload(SceneList::Scene scene) {
    switch (scene) {
    case SceneList::Scene::EnhancementTop: return AssetBundleCache::PreloadStanding(EnhancementTop::Standing);
    case SceneList::Scene::AlchemyTop: return AssetBundleCache::PreloadStanding(AlchemyTop::Standing);
    default: return std::nullopt;
    }
}
