#pragma once
// The slot category of a piece of equipment; the server data fixes the numbers.

#include <cstdint>

enum class EquipmentCategory : int32_t {
    Weapon = 1,
    Body = 2,
    Head = 3,
    Foot = 4,
    Arm = 5,
    Finger = 6,
    Wrist = 7,
    Neck = 8,
    Ear = 9,
    Other = 10,
};
