/*
 * Readers for one member of a JSON value, used so a caller can look members up without checking
 * them first. Each tests that the value is an object, has the key and holds the wanted kind, in
 * that order, and otherwise returns the empty value of its kind.
 */
#include "SoakWireValues.h"

#include "devserver/core/WholeNumber.h"

namespace app_test {

std::int64_t WireNumber(const nlohmann::json& object, const char* key) {
    // The presence check has to come first, as reading a missing key of a const object is
    // undefined in nlohmann::json.
    if (!object.is_object() || !object.contains(key)) return 0;
    return devserver::WholeNumber(object[key]).value_or(0);
}

std::string WireText(const nlohmann::json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_string()) return {};
    return object[key].get<std::string>();
}

nlohmann::json WireList(const nlohmann::json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_array()) return nlohmann::json::array();
    return object[key];
}

nlohmann::json WireObject(const nlohmann::json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_object()) return nlohmann::json::object();
    return object[key];
}

bool WireHasRecord(const nlohmann::json& object, const char* key) {
    const nlohmann::json record = WireObject(object, key);
    return record.contains("id") && !record["id"].is_null();
}

std::vector<std::int64_t> WireNumbers(const nlohmann::json& list) {
    std::vector<std::int64_t> numbers;
    if (!list.is_array()) return numbers;
    // Each element is wrapped as a member so WireNumber's rules apply; an unreadable one becomes 0
    // and keeps its position.
    for (const nlohmann::json& value : list) numbers.push_back(WireNumber(nlohmann::json{{"v", value}}, "v"));
    return numbers;
}

}  // namespace app_test
