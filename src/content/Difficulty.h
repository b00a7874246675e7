#pragma once
// The difficulty of a quest within its group; the server data fixes the numbers and may use others.

#include <cstdint>

enum class Difficulty : int32_t { None = 0, Normal = 1, Hard = 2, VeryHard = 3, Extreme = 4, Ultimate = 5 };
