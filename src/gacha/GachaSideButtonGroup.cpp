#include "gacha/GachaSideButtonGroup.h"

#include <algorithm>

bool GachaSideButtonGroup::CheckOpen(const TemporaryGachaGroup& group, const GachaCatalogue& catalogue,
                                     const ItemCount& held) {
    const auto payable = [&] {
        for (const auto& gacha : catalogue.GachasOfGroup(group.id))
            if (!GachaCatalogue::IsItemPaid(*gacha) || held(gacha->item_id()) > 0) return true;
        return false;
    };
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
