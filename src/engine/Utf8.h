#pragma once
// UTF-8 text as code points: decoding that never fails, counting and trimming by code point, and
// lengths and places counted in 16-bit units (code points above U+FFFF take two).

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Malformed bytes each decode to U+FFFD, so any byte string decodes.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);
/// Decodes the code point at byte `at` (U+FFFD for a malformed byte) and moves `at` past it.
char32_t NextCodepoint(std::string_view text, std::size_t& at);
std::size_t CountCodepoints(std::string_view text);
/// The first `count` code points of the text (all of it when shorter).
std::string_view FirstCodepoints(std::string_view text, std::size_t count);
/// The text without its last code point.
std::string_view DropLastCodepoint(std::string_view text);
/// The text without a leading byte-order mark (EF BB BF), as reading bytes as UTF-8 text drops it.
std::string_view WithoutByteOrderMark(std::string_view text);

/// Length of the text in 16-bit units.
std::size_t CountUtf16Units(std::string_view text);
/// The longest prefix of at most `count` units; a cut inside a two-unit code point stops before it.
std::string_view FirstUtf16Units(std::string_view text, std::size_t count);
/// The place of `needle` in `text` at or after unit `from`, in units; npos when it does not occur.
std::size_t FindUtf16(std::string_view text, std::string_view needle, std::size_t from = 0);

}  // namespace engine
