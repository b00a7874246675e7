#pragma once
// One stage reward that an enemy of the running battle carries.

#include <cstdint>

/// The battle record owns the drops; the enemies carrying them share them.
struct TemporaryDropItem {
    enum class RewordType : int32_t { Item = 1, Material = 2, Equipment = 3, Character = 4, ElementStone = 5, Glint = 6 };
    enum class DropType : int32_t { Bag = 1, Box = 2, Glint = 3 };

    int32_t id = 0;  // 0 for the Glint drop
    int32_t rewardGroupNo_ = 0;
    int32_t placementIdAtNoSet_ = 0;
    bool isGet_ = false;
};
