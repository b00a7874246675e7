#pragma once
// Lenient readers of the clients' JSON bodies: what is missing or of another kind reads as empty.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace devserver {

/// The text's object, or an empty object when it is no JSON object.
nlohmann::json ObjectOrEmpty(std::string_view text);
/// The member of an object, or an empty object when it is missing or of another kind.
nlohmann::json Member(const nlohmann::json& object, const char* key);
/// The text of a member, the empty text when it is missing or not text.
std::string TextOf(const nlohmann::json& object, const char* key);

}  // namespace devserver
