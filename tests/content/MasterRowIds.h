#pragma once
// The ids of a list of master rows, in list order: what a skill's effect-row list is compared by.

#include <cstdint>
#include <vector>

template <typename Rows>
std::vector<int32_t> IdsOf(const Rows& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->id());
    return ids;
}
