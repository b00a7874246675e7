#include "net/DateTime.h"

#include <algorithm>
#include <cstddef>
#include <sstream>

DateTime ZeroDateTime() { return DateTime{date::local_days{date::year{1} / 1 / 1}}; }

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The formats' characters only, each field starting with a digit. The parser reads the seconds as a
/// floating-point number, so a text such as "nan", "0x1p3" or " 0" there would reach its rounding as a
/// value no integer holds.
bool HasDateTimeCharacters(std::string_view text) {
    const bool characters = std::all_of(text.begin(), text.end(), [](char c) {
        return IsDigit(c) || c == '-' || c == '/' || c == ':' || c == ' ' || c == 'T' || c == '.';
    });
    if (!characters || text.empty() || !IsDigit(text.front())) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!IsDigit(text[i]) && (i + 1 == text.size() || !IsDigit(text[i + 1]))) return false;
    return true;
}

}  // namespace

std::optional<DateTime> TryParseDateTime(std::string_view text) {
    if (!HasDateTimeCharacters(text)) return std::nullopt;
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M:%S", "%Y/%m/%d %H:%M:%S", "%Y-%m-%d"}) {
        std::istringstream in{std::string(text)};
        DateTime value{};
        in >> date::parse(format, value);
        if (in && (in.peek() == std::char_traits<char>::eof())) return value;
    }
    return std::nullopt;
}

DateTime ParseDateTimeLeniently(const net::wire::Text& text) {
    return text ? TryParseDateTime(*text).value_or(ZeroDateTime()) : ZeroDateTime();
}
