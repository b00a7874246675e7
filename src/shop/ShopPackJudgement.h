#pragma once
// The shop screen's rules without its views: the verdict on the limited-pack entry from the pack rows,
// the appeal text as the entry shows it and the equipment storage count.

#include "net/DateTime.h"

#include <cstdint>
#include <span>
#include <string>

/// The verdict on the limited-pack entry.
enum class LimitedPackState : int32_t {
    Not = 0,      ///< no pack to show
    SoldOut = 1,  ///< a pack in its period has no purchase left today
    Sell = 2,     ///< a pack can be bought
};

/// One pack row as the verdict reads it.
struct ShopPackCandidate {
    /// -1 unlimited, else the purchases left.
    int32_t Remain = 0;
    DateTime StartAt{};
    DateTime EndAt{};
    /// 0: no daily limit.
    int32_t DailyLimit = 0;
};

namespace ShopPackJudgement {

/// Start inclusive, end exclusive.
bool IsInPeriod(const ShopPackCandidate& row, DateTime now);
/// In table order: the first row in its period with a purchase left (or unlimited) sells; a sold-out row
/// in its period makes the verdict SoldOut when it has a daily limit and Not when it is sold out for good,
/// and the rows after it are still examined. Rows out of their period change nothing.
LimitedPackState Judge(std::span<const ShopPackCandidate> rows, DateTime now);
/// Every "<br>" becomes one space.
std::string AppealLabelText(const std::string& appealText);
/// "150/500".
std::string InventoryCountText(int32_t inventory, int32_t maxInventory);

}  // namespace ShopPackJudgement
