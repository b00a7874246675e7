#pragma once
// Reading the names of route-map template nodes, which come from downloaded content.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace node_names {

/// The "_"-separated parts of a name, empty ones included.
std::vector<std::string_view> Parts(std::string_view name);
/// A decimal integer, optionally signed, that fits 32 bits; none otherwise.
std::optional<int32_t> DecimalNumber(std::string_view text);

}  // namespace node_names
