#pragma once
// The element of characters, element stones and enemies.

#include "ui/extensions/EnumExtentions.h"

#include <cstdint>
#include <span>

enum class Attribute : int32_t { None = 0, Fire = 1, Water = 2, Earth = 3, Wind = 4 };

std::span<const EnumMember> EnumNames(Attribute);
