/*
 * Strips blanks and one sign, reads the digits as a 64-bit magnitude, then applies the sign and
 * tests the 32-bit range.
 */
#include "sdk/core/TryParseInt32.h"

#include <charconv>

namespace Tessera {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::optional<int32_t> TryParseInt32(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A digit is required here because from_chars itself accepts a minus, which would let "--5"
    // through as 5.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // 64 bits, since -2147483648 has a magnitude one above INT32_MAX.
    int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace Tessera
