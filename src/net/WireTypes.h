#pragma once
// Value types of the game server's wire records.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace net::wire {

/// A text field; none is written as JSON null, and a missing, null or non-string value reads as none.
using Text = std::optional<std::string>;

template <typename T>
using List = std::vector<T>;

}  // namespace net::wire
