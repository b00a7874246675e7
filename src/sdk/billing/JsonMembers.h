#pragma once
// Reading the members of the store plug-ins' JSON records: a member of the wrong kind is no value.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Tessera::Billing::JsonMembers {

/// The member's text; empty when the object lacks it or it is not a JSON string.
std::string Text(const nlohmann::json& object, const char* key);
/// The member as an integer; none when the object lacks it or it is no integer of the range.
std::optional<int64_t> Integer(const nlohmann::json& object, const char* key, int64_t min, int64_t max);
/// A JSON number with an integral value in the range; none for anything else.
std::optional<int64_t> IntegerOf(const nlohmann::json& value, int64_t min, int64_t max);

}  // namespace Tessera::Billing::JsonMembers
