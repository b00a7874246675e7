/*
 * Turns pack rows and storage numbers into what the shop entry shows, as pure functions that keep
 * no state between calls.
 */
#include "shop/ShopPackJudgement.h"

#include "shop/ShopTexts.h"

namespace ShopPackJudgement {

bool IsInPeriod(const ShopPackCandidate& row, DateTime now) { return row.StartAt <= now && row.EndAt > now; }

LimitedPackState Judge(std::span<const ShopPackCandidate> rows, DateTime now) {
    LimitedPackState state = LimitedPackState::Not;
    for (const ShopPackCandidate& row : rows) {
        if (!IsInPeriod(row, now)) continue;
        if (row.Remain != 0) return LimitedPackState::Sell;
        // A later row overwrites the verdict: sold-out rows with DailyLimit 1 and then 0 end as
        // Not, in reverse order as SoldOut.
        state = row.DailyLimit != 0 ? LimitedPackState::SoldOut : LimitedPackState::Not;
    }
    return state;
}

std::string AppealLabelText(const std::string& appealText) { return ShopTexts::ReplaceAll(appealText, "<br>", " "); }

std::string InventoryCountText(int32_t inventory, int32_t maxInventory) {
    return std::to_string(inventory) + "/" + std::to_string(maxInventory);
}

}  // namespace ShopPackJudgement
