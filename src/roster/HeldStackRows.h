#pragma once
// The item and material rows of the possession answers, taken into the user's held stacks.

#include "net/RosterRecords.h"
#include "net/WireTypes.h"

#include <cstdint>
#include <optional>

namespace held_stacks {

/// The number the answer's text reads as; nothing for a missing text or one that is no number.
std::optional<int32_t> Counted(const net::wire::Text& text);
/// The held stack of the row's item takes the row when its id is not empty and its item id and number
/// read, false (the stack as it was) when not: a row that does not read would otherwise empty the stack
/// it names, and one without an id names no stack of the user's.
bool TakeItemRow(const net::wire::UserItem& row);
/// The same for a material row.
bool TakeMaterialRow(const net::wire::UserMaterial& row);

}  // namespace held_stacks
