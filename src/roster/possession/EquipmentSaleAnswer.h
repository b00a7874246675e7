#pragma once
// The answer to a sale of equipment, taken into the user's possession.

#include <cstdint>
#include <vector>

namespace net::wire {
struct ResponseData;
}

class EquipmentSaleAnswer {
public:
    /// The sold pieces leave every party slot and the equipment list (ids the user no longer holds
    /// are skipped); then the answer's "UserItem", when its item id and number are decimal numbers,
    /// replaces the held stacks of its item. An answer without such a row keeps the held glint.
    /// Returns whether the item row was taken.
    static bool Apply(const net::wire::ResponseData& answer, const std::vector<int32_t>& soldIds);
};
