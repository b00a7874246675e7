#pragma once
// Standard Base64 with padding, as the handshake and the signatures carry their bytes.

#include "engine/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessera::Accounts {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view text);
    /// Fails for text that is not padded Base64 (white space is not accepted either).
    static engine::Result<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace Tessera::Accounts
