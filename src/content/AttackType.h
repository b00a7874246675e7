#pragma once
// The attack style of characters and equipment; a material of the enhanced unit's style gains a bonus.

#include <cstdint>

enum class AttackType : int32_t { None = 0, Attack = 1, Defense = 2, Magic = 3, Balance = 4 };
