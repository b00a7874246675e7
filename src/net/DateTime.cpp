#include "net/DateTime.h"

#include <sstream>

DateTime ZeroDateTime() { return DateTime{date::local_days{date::year{1} / 1 / 1}}; }

std::optional<DateTime> TryParseDateTime(std::string_view text) {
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
