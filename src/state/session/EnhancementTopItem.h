#pragma once
// What the player chose on the enhancement top screen.

#include <cstdint>

enum class EnhancementTopItem : int32_t {
    None = 0,
    EnhancementCharacter = 1,
    EnhancementElementStone = 2,
    EnhancementEquipment = 3,
    AwakeningCharacter = 4,
    AwakeningElementStone = 5,
};
