/*
 * Hashes text to a stable decimal name by feeding UTF-16 units into a 32-bit accumulator.
 */
#include "sdk/accounts/StoreKeyHash.h"

#include "engine/Utf8.h"

#include <cstdint>

namespace Tessera::Accounts {

std::string StoreKeyHash(std::string_view text) {
    std::uint32_t h = 0;
    // Unsigned arithmetic makes the wrap well defined; "ab" gives 97 * 31 + 98 = 3105.
    const auto step = [&h](std::uint32_t unit) { h = h * 31u + unit; };
    for (const char32_t codepoint : engine::DecodeUtf8(text)) {
        // Splits into a surrogate pair: U+1F600 gives D83D, then DE00.
        if (codepoint >= 0x10000) {
            const std::uint32_t v = static_cast<std::uint32_t>(codepoint) - 0x10000;
            step(0xD800 + (v >> 10));
            step(0xDC00 + (v & 0x3FF));
        } else {
            step(static_cast<std::uint32_t>(codepoint));
        }
    }
    // Hashes from 0x80000000 up come out negative.
    return std::to_string(static_cast<std::int32_t>(h));
}

}  // namespace Tessera::Accounts
