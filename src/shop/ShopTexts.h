#pragma once
// The shop's text helpers: decimal digits grouped by three with commas, and placeholder replacement.

#include <cstdint>
#include <string>
#include <string_view>

namespace ShopTexts {

/// "12,345" (the format "N0"); "0" for zero, a leading "-" for a negative number.
inline std::string Grouped(int64_t value) {
    const bool negative = value < 0;
    // Through the unsigned magnitude, so that the lowest value has one too.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string grouped = negative ? "-" : "";
    grouped.reserve(grouped.size() + digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

/// As Grouped, but zero gives an empty text (the format "#,#").
inline std::string GroupedOrEmpty(int64_t value) { return value == 0 ? std::string() : Grouped(value); }

/// Every placeholder in the text replaced, left to right; an empty placeholder changes nothing.
inline std::string ReplaceAll(const std::string& text, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty()) return text;
    std::string replaced;
    std::size_t from = 0;
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, from)) {
        replaced.append(text, from, at - from).append(value);
        from = at + placeholder.size();
    }
    return replaced.append(text, from);
}

}  // namespace ShopTexts
