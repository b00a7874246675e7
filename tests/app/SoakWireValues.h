#pragma once
// Values of the game protocol's JSON as the soak reads them: numbers and dates as texts or numbers,
// lists and records that may be missing.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace app_test {

/// A whole number or its decimal text; 0 for anything else or a missing member.
std::int64_t WireNumber(const nlohmann::json& object, const char* key);
/// The whole numbers of a list, each as WireNumber reads it; empty for anything but a list.
std::vector<std::int64_t> WireNumbers(const nlohmann::json& list);
/// A text member; empty for anything else.
std::string WireText(const nlohmann::json& object, const char* key);
/// A list member; empty for anything else.
nlohmann::json WireList(const nlohmann::json& object, const char* key);
/// An object member; empty for anything else.
nlohmann::json WireObject(const nlohmann::json& object, const char* key);
/// Whether the member is a record the client takes: an object whose "id" is not none.
bool WireHasRecord(const nlohmann::json& object, const char* key);

}  // namespace app_test
