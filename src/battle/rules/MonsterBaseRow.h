#pragma once
// The monster base row an enemy or boss record of the running battle is built from.

#include "state/session/TemporaryMonsterBase.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// The single row of the battle record's monster base list with the id; none, logged as the kind's
/// broken set-up, when the list has no such row or several.
std::optional<TemporaryMonsterBase> SingleMonsterBaseRow(int32_t statusId, std::string_view kind);
