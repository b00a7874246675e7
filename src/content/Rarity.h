#pragma once
// The rarity of characters, element stones, equipment and materials; the server data fixes the numbers.

#include <cstdint>

enum class Rarity : int32_t { R = 1, SR = 2, UR = 3, LE = 4 };
