/*
 * Converts raw cell text into display text or date-times. The lenient date reader wraps the strict
 * one and turns its refusal into the zero date-time.
 */
#include "content/MasterCells.h"

#include <algorithm>
#include <locale>
#include <sstream>

std::string MasterCells::MultiLineText(std::string text) {
    // Done before the search, so a tag with a carriage return inside it still counts as a break.
    std::erase(text, '\r');
    constexpr std::string_view Break = "<br>";
    std::string lines;
    lines.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(Break, from)) != std::string::npos; from = at + Break.size())
        (lines.append(text, from, at - from)) += '\n';
    lines.append(text, from);
    return lines;
}

DateTime MasterCells::StrictDateTime(std::string_view text) {
    std::string unquoted(text);
    std::erase(unquoted, '"');
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M:%S", "%Y/%m/%d %H:%M:%S", "%Y/%m/%dT%H:%M:%S",
                               "%Y-%m-%d %H:%M", "%Y/%m/%d %H:%M", "%Y-%m-%d", "%Y/%m/%d"}) {
        std::istringstream in(unquoted);
        in.imbue(std::locale::classic());
        DateTime value{};
        in >> date::parse(format, value);
        // The whole text must be used up; otherwise "2024-01-02x" would pass as a bare date.
        if (in && in.peek() == std::char_traits<char>::eof()) return value;
    }
    throw InvalidValue("Invalid date value \"" + std::string(text) + "\"");
}

DateTime MasterCells::LenientDateTime(std::string_view text) {
    // Checked first because StrictDateTime would strip the quotes and accept the date.
    if (text.find('"') != std::string_view::npos) return ZeroDateTime();
    try {
        return StrictDateTime(text);
    } catch (const InvalidValue&) {
        return ZeroDateTime();
    }
}
