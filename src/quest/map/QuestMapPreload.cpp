#include "quest/map/QuestMapPreload.h"

#include "content/AssetBundleCache.h"
#include "content/CharacterResource.h"
#include "content/PicturePreloads.h"
#include "engine/Asset.h"
#include "quest/map/QuestEvents.h"
#include "quest/routes/MiniChara.h"
#include "script/CharacterManager.h"
#include "script/EffectWaitingAnimation.h"
#include "shell/Badge.h"
#include "shell/NetworkIndicatorPopup.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

engine::Routine QuestMapPreload() {
    // The carriage that replaces the leader late in the story keeps its load in the opening frame.
    std::vector<std::string> names{CharacterManager::ResourceName("e", EffectWaitingAnimation::EffectId)};
    if (const std::optional<int32_t> leader = MiniChara::LeaderCharacterId())
        names.push_back(CharacterManager::ResourceName("c", *leader));
    std::vector<engine::Routine> loads;
    loads.push_back(AssetBundleCache::DecodeTemplatesAsync({NetworkIndicatorPopup::BundlePath}));
    // The badges over the symbols and the header's banner strip.
    loads.push_back(AssetBundleCache::DecodeTemplatesAsync({Badge::BundlePath}));
    if (std::optional<engine::Routine> banners = GetQuestEvents().BannerSmallPreload()) loads.push_back(std::move(*banners));
    for (const std::string& name : names)
        loads.push_back(AssetBundleCache::LoadSelectedAssetsInAssetBundleAsync<engine::Sprite>(
            CharacterResource::GetPath(name), {"Image/all_"}));
    return LoadSideBySide(std::move(loads));
}
