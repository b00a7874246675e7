#pragma once
// The awakening check that characters and element stones share: the screen lets the player pick one
// of the items, so one item held in its required number suffices.

#include "state/SaveData.h"

#include <tsl/ordered_map.h>

#include <algorithm>
#include <cstdint>

inline bool HoldsAnyAwakeningItem(const tsl::ordered_map<int32_t, int32_t>& itemIdAndCount) {
    return std::any_of(itemIdAndCount.begin(), itemIdAndCount.end(),
                       [](const auto& pair) { return SaveData::GetItemCount(pair.first) >= pair.second; });
}
