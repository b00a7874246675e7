#pragma once
// The pages of the possession screen.

#include <cstdint>

enum class PossessionCategory : int32_t { Item = 0, Character = 1, ElementStone = 2, Equipment = 3, SellEquipment = 4 };
