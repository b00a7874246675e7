#include "ui/extensions/FloatExtentions.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::optional<float> FloatExtentions::TryParseF(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    // from_chars reads no plus sign, so the sign is taken here; a second sign is refused below.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars also reads "inf" and "nan", which no script or table means as a number.
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

float FloatExtentions::ParseF(std::string_view text) {
    const auto value = TryParseF(text);
    if (!value) throw std::invalid_argument("Input string was not in a correct format.");
    return *value;
}
