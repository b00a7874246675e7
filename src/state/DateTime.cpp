/*
 * Reads date texts by trying four formats in turn.
 */
#include "state/DateTime.h"

#include <sstream>

DateTime ZeroDateTime() { return DateTime{date::local_days{date::year{1} / 1 / 1}}; }

DateTime ParseDateTimeLeniently(const net::wire::Text& text) {
    if (!text) return ZeroDateTime();
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M:%S", "%Y/%m/%d %H:%M:%S", "%Y-%m-%d"}) {
        std::istringstream in(*text);
        DateTime value{};
        in >> date::parse(format, value);
        // Leftover characters reject a format, so "2024-05-01x" matches none and gives the zero
        // date-time.
        if (in && (in.peek() == std::char_traits<char>::eof())) return value;
    }
    return ZeroDateTime();
}
