#include "roster/RosterViewPreloads.h"

#include "content/AssetBundleCache.h"
#include "content/PicturePreloads.h"
#include "roster/alchemy/AlchemyTop.h"
#include "roster/growth/EnhancementTop.h"
#include "state/SaveData.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x302.h"
#include "ui/Thum205x500.h"

#include <memory>
#include <utility>
#include <vector>

std::optional<engine::Routine> RosterViewPreload(SceneList::Scene scene) {
    switch (scene) {
    case SceneList::Scene::EnhancementTop: return AssetBundleCache::PreloadStanding(EnhancementTop::Standing);
    case SceneList::Scene::AlchemyTop: return AssetBundleCache::PreloadStanding(AlchemyTop::Standing);
    // The cards the views build at their start come from thumbnail bundles of their own.
    case SceneList::Scene::EnhancementBaseSelect: return AssetBundleCache::DecodeTemplatesAsync({Thum205x115::BundlePath});
    case SceneList::Scene::EnhancementMaterialSelect:
        return AssetBundleCache::DecodeTemplatesAsync({Thum205x500::BundlePath, Thum205x115::BundlePath});
    case SceneList::Scene::Party: {
        const std::shared_ptr<SaveUser>& user = SaveData::User();
        std::vector<engine::Routine> loads;
        loads.push_back(AssetBundleCache::DecodeTemplatesAsync({Thum205x115::BundlePath}));
        loads.push_back(Thum205x302::Preload(user ? user->CurrentPartyAttribute() : PartyAttribute::Free_1));
        return LoadSideBySide(std::move(loads));
    }
    default: return std::nullopt;
    }
}
