/*
 * Splits a node name at its underscores and reads a part as a number. The parts are views into the
 * caller's text, not copies, so that text must outlive them.
 */
#include "quest/routes/NodeNames.h"

#include <charconv>

namespace node_names {

std::vector<std::string_view> Parts(std::string_view name) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = name.find('_', start);
        // On the last part the count is far larger than what is left, and substr stops at the end;
        // "a__7" gives "a", "" and "7", and an empty name gives one empty part.
        parts.push_back(name.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::optional<int32_t> DecimalNumber(std::string_view text) {
    // from_chars takes a minus sign but no plus, so "+7" reads only once the plus is gone.
    if (text.starts_with('+')) text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end of the text refuses "12a", where from_chars stops after 12 without an
    // error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace node_names
