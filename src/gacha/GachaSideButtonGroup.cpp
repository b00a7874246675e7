/*
 * Decides which gacha groups get a side banner and builds the banners. Setup takes the held
 * catalogue, has OpenGroupIds filter it through CheckOpen and sort the rest, and lets ChosenGroup
 * settle which id starts as chosen; it then hangs a banner prefab for each open id under the
 * content node. The deciding methods are static and take the catalogue and the item counts as
 * arguments, so the save and session data are read in Setup alone.
 */
#include "gacha/GachaSideButtonGroup.h"

#include "content/AssetBundleCache.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "gacha/Gacha.h"
#include "gacha/GachaSideButton.h"
#include "state/SaveData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <string>

bool GachaSideButtonGroup::CheckOpen(const TemporaryGachaGroup& group, const GachaCatalogue& catalogue,
                                     const ItemCount& held) {
    // One gacha that is not paid by item opens the group, and so does one whose item is held at
    // all: the price is not compared here. A group without gachas is not payable.
    const auto payable = [&] {
        for (const auto& gacha : catalogue.GachasOfGroup(group.id))
            if (!GachaCatalogue::IsItemPaid(*gacha) || held(gacha->item_id()) > 0) return true;
        return false;
    };
    // A limit of 0 means no limit. With a limit of 10, 9 draws leave 1 and the group stays open;
    // 10 draws leave 0 and it closes.
    const auto drawsLeft = [&] {
        return group.draw_limit == 0 || group.draw_limit - catalogue.GroupDrawsSummed(group.id) > 0;
    };
    switch (group.banner_type) {
    case 0:
        return true;
    case 1:
        return payable();
    case 2:
        return drawsLeft();
    case 3:
        return payable() && drawsLeft();
    default:
        return false;
    }
}

std::vector<int32_t> GachaSideButtonGroup::OpenGroupIds(const GachaCatalogue& catalogue, const ItemCount& held) {
    std::vector<const TemporaryGachaGroup*> open;
    for (const auto& group : catalogue.Groups())
        if (CheckOpen(group, catalogue, held)) open.push_back(&group);
    std::stable_sort(open.begin(), open.end(), [](const auto* a, const auto* b) { return a->sort_no < b->sort_no; });
    std::vector<int32_t> ids;
    for (const auto* group : open) ids.push_back(group->id);
    return ids;
}

int32_t GachaSideButtonGroup::ChosenGroup(const std::vector<int32_t>& openIds, int32_t linkNumber) {
    if (linkNumber != 0) return linkNumber;
    return openIds.empty() ? 0 : openIds.front();
}

void GachaSideButtonGroup::Setup() {
    const GachaCatalogue catalogue = GachaCatalogue::Held();
    const auto ids =
        OpenGroupIds(catalogue, [](int32_t item) { return static_cast<int64_t>(SaveData::GetItemCount(item)); });
    const int32_t chosen = ChosenGroup(ids, TemporaryData::GachaBannerLinkNumber());
    engine::Object* content = GetObject().FindDescendant(ContentName);
    if (!content) {
        engine::Log(engine::LogLevel::Warning, "gacha: the side banners have no \"Content\"");
        return;
    }
    for (const int32_t id : ids) {
        const std::string path = Gacha::GroupBundle(id) + "/small_banner.prefab";
        engine::Object* banner = AssetBundleCache::GetInstantiatedTemplate(path, content);
        // A banner that cannot be made is skipped, and the others keep their order.
        if (!banner) continue;
        banner->SetLocalScale(engine::Vector3::One());
        banner->SetLocalPosition(engine::Vector3{});
        banner->AddComponent<GachaSideButton>().Setup(id == chosen, id);
    }
}
