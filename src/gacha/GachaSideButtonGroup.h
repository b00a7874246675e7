#pragma once
// The side banners: which gacha groups get one, in what order, and which one is chosen first.

#include "engine/Component.h"
#include "gacha/GachaCatalogue.h"

#include <cstdint>
#include <functional>
#include <vector>

/// A scene component; its descendant "Content" holds the banners.
class GachaSideButtonGroup final : public engine::Component {
public:
    static constexpr const char* ContentName = "Content";

    /// One small banner per open group, by sort_no; the linked group, else the first, is chosen and
    /// shown by the buy-button group.
    void Setup();

    /// The held number of a master item.
    using ItemCount = std::function<int64_t(int32_t itemId)>;

    /// By banner type: 0 always; 1 with a gacha the player can pay for; 2 with draws left in the
    /// group (summed over its histories) or no limit; 3 both; any other type never.
    static bool CheckOpen(const TemporaryGachaGroup& group, const GachaCatalogue& catalogue, const ItemCount& held);

    /// The ids of the open groups by sort_no, ties in list order.
    static std::vector<int32_t> OpenGroupIds(const GachaCatalogue& catalogue, const ItemCount& held);

    /// The link's group when one is asked for (even one without a banner, which then leaves every
    /// banner unchosen), else the first open group; 0 for none.
    static int32_t ChosenGroup(const std::vector<int32_t>& openIds, int32_t linkNumber);
};
