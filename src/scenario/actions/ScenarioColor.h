#pragma once
// The colours of the filter and flash commands: eight hex digits RRGGBBAA.

#include "engine/Math.h"
#include "engine/Result.h"

#include <cstddef>
#include <string_view>

namespace scenario_color {

/// The colour of the eight hex digits that start at from; a failure when the value is shorter or a
/// digit is not hex.
engine::Result<engine::Color> ReadRgba(std::string_view value, std::size_t from);

}  // namespace scenario_color
