/*
 * Chooses, for a scene about to open, the bundles its view needs at its start and returns one
 * routine that loads them. Some scenes need a fixed picture or template; the material selection
 * and the party also depend on state held now, namely the selected enhancement base and the user's
 * current party. That state must therefore be set before the routine is asked for. Where several
 * loads are needed they are collected in a list and joined into a single routine.
 */
#include "roster/RosterViewPreloads.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/PicturePreloads.h"
#include "roster/alchemy/AlchemyTop.h"
#include "roster/growth/EnhancementTop.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x302.h"
#include "ui/Thum205x500.h"
#include "ui/ThumRecords.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

/// The big picture of the held base's card, which the material selection's set-up shows; none for a
/// base without its master row (the card then shows none either).
std::optional<engine::Routine> BaseCardPicture() {
    // The selected top item decides which of the held bases counts; the other kinds are not looked
    // at, even if one is still held.
    switch (TemporaryEnhancementData::SelectedTopItem()) {
    case EnhancementTopItem::EnhancementCharacter:
        if (const auto base = TemporaryEnhancementData::SelectedBaseCharacter())
            if (const auto chara = thumbnail::FindRow(MasterData::charaList(), base->chara_id))
                return AssetBundleCache::PreloadThumSprite1024x1024(chara->GetResourceId());
        // Reached both when no character is held and when its chara_id has no master row.
        return std::nullopt;
    case EnhancementTopItem::EnhancementElementStone:
        // A stone finds its master row through its own method, whereas characters and equipment
        // are looked up by id in the master lists.
        if (const auto base = TemporaryEnhancementData::SelectedBaseElementStone())
            if (const auto stone = base->MasterElementStone())
                return AssetBundleCache::PreloadStanding(stone->GetResourceId());
        return std::nullopt;
    case EnhancementTopItem::EnhancementEquipment:
        if (const auto base = TemporaryEnhancementData::SelectedBaseEquipment())
            if (const auto piece = thumbnail::FindRow(MasterData::equipmentList(), base->equipment_id))
                return AssetBundleCache::PreloadStanding(piece->GetResourceId());
        return std::nullopt;
    // Any other top item has no base card, so no picture is added.
    default: return std::nullopt;
    }
}

}  // namespace

// An empty result means there is nothing to wait for, which is not a failure; a new scene needs a
// case here only if its view shows something from another bundle at its start.
std::optional<engine::Routine> RosterViewPreload(SceneList::Scene scene) {
    switch (scene) {
    case SceneList::Scene::EnhancementTop: return AssetBundleCache::PreloadStanding(EnhancementTop::Standing);
    case SceneList::Scene::AlchemyTop: return AssetBundleCache::PreloadStanding(AlchemyTop::Standing);
    // The cards the views build at their start come from thumbnail bundles of their own.
    case SceneList::Scene::EnhancementBaseSelect: return AssetBundleCache::DecodeTemplatesAsync({Thum205x115::BundlePath});
    case SceneList::Scene::EnhancementMaterialSelect: {
        // Routines are moved into the list one by one, as an initializer list would have to copy
        // them.
        std::vector<engine::Routine> loads;
        loads.push_back(
            AssetBundleCache::DecodeTemplatesAsync({Thum205x500::BundlePath, Thum205x115::BundlePath}));
        // The picture is optional: without it the list holds just the templates and the scene
        // still gets its preload.
        if (auto picture = BaseCardPicture()) loads.push_back(std::move(*picture));
        return LoadSideBySide(std::move(loads));
    }
    case SceneList::Scene::Party: {
        const std::shared_ptr<SaveUser>& user = SaveData::User();
        std::vector<engine::Routine> loads;
        loads.push_back(AssetBundleCache::DecodeTemplatesAsync({Thum205x115::BundlePath}));
        // Without a user the cards of party Free_1 are preloaded, so the scene still gets a
        // routine. With a user, the attribute is read here, when the routine is built.
        loads.push_back(Thum205x302::Preload(user ? user->CurrentPartyAttribute() : PartyAttribute::Free_1));
        return LoadSideBySide(std::move(loads));
    }
    default: return std::nullopt;
    }
}
