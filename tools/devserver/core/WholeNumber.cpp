/*
 * Lets callers read a number without caring how it was sent: 42 and "42" both give 42, while 4.0
 * and true give none.
 */
#include "devserver/core/WholeNumber.h"

#include <charconv>
#include <string>

namespace devserver {

std::optional<std::int64_t> WholeNumber(const nlohmann::json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so "12x" is refused by the end
    // check.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

}  // namespace devserver
