#pragma once
// One owned piece of equipment.

#include <cstdint>

class SaveEquipment {
public:
    /// The user's equipment id.
    int32_t id = 0;
    /// The master equipment id.
    int32_t equipment_id = 0;
};
