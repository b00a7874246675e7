#pragma once
// The text without blanks, tabs and line ends at both ends.

#include <string_view>

namespace Tessera {

inline std::string_view TrimWhiteSpace(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace Tessera
