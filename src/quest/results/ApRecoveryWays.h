#pragma once
// What each way of regaining action points pays and gives, counted from the user-state mirror.

#include "net/WireEnums.h"

#include <cstdint>

using ApRecoveryWay = net::wire::ApRecoveryWay;

namespace ApRecoveryWays {

constexpr int32_t PotionItemId = 5;
constexpr int32_t HalfPotionItemId = 6;
constexpr const char* GemPriceName = "AP_RECOVERY_GEM";

/// The gem price of a full recovery; 0 without the game constant.
int32_t GemPrice();
/// What the way pays with as held now: items 5 or 6, or the gems; 0 for another way.
int32_t HeldCount(ApRecoveryWay way);
/// What one use of the way pays: one item, or the gem price; 0 for another way.
int32_t Cost(ApRecoveryWay way);
/// The points the way adds: the maximum, half of it rounded up for the half potion; 0 for another way.
int32_t AddedAp(ApRecoveryWay way);
/// The current action points at the application clock.
int32_t CurrentAp();

}  // namespace ApRecoveryWays
