#pragma once
// The kind of an item; the server data fixes the numbers and may use others. There is no 6.

#include <cstdint>

enum class ItemType : int32_t { Gem = 1, Glint = 2, Potion = 3, Gacha = 4, Awakening = 5, Key = 7 };
