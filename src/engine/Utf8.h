#pragma once
// UTF-8 text as code points: decoding that never fails, counting and trimming by code point.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Malformed bytes each decode to U+FFFD, so any byte string decodes.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);
std::size_t CountCodepoints(std::string_view text);
/// The first `count` code points of the text (all of it when shorter).
std::string_view FirstCodepoints(std::string_view text, std::size_t count);
/// The text without its last code point.
std::string_view DropLastCodepoint(std::string_view text);

}  // namespace engine
