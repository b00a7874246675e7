#pragma once
// The column of a party-edit member: its character, its element stone or one of its equipment slots.

#include <cstdint>

enum class CharacterColumnType : int32_t {
    Character = 0,
    ElementStone = 1,
    Equipment_1 = 2,
    Equipment_2 = 3,
    Equipment_3 = 4
};
