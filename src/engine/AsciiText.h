#pragma once
// Locale-independent ASCII text helpers for keys, file extensions and protocol words.

#include <string>
#include <string_view>

namespace engine {

/// The text with A-Z turned into a-z; every other byte (UTF-8 included) unchanged.
inline std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace engine
