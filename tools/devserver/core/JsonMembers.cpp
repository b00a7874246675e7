/*
 * Reads parsed JSON by kind before taking a value, so bad input ends as an empty object or text.
 */
#include "devserver/core/JsonMembers.h"

#include <nlohmann/json.hpp>

namespace devserver {

nlohmann::json ObjectOrEmpty(std::string_view text) {
    // With exceptions off, broken text parses to a discarded value, which is no object and so
    // becomes {}.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

nlohmann::json Member(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_object() ? *found : nlohmann::json::object();
}

std::string TextOf(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace devserver
