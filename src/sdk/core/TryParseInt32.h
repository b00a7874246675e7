#pragma once
// Reads a decimal 32-bit integer with surrounding blanks and a leading sign allowed.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tessera {

/// nullopt for anything else, an empty text and values outside 32 bits included.
std::optional<int32_t> TryParseInt32(std::string_view text);

}  // namespace Tessera
