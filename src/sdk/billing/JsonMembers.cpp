#include "sdk/billing/JsonMembers.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Tessera::Billing::JsonMembers {

std::string Text(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto member = object.find(key);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

std::optional<int64_t> Integer(const nlohmann::json& object, const char* key, int64_t min, int64_t max) {
    if (!object.is_object()) return std::nullopt;
    const auto member = object.find(key);
    return member != object.end() ? IntegerOf(*member, min, max) : std::nullopt;
}

std::optional<int64_t> IntegerOf(const nlohmann::json& value, int64_t min, int64_t max) {
    std::optional<int64_t> number;
    if (value.is_number_unsigned()) {
        const uint64_t unsignedValue = value.get<uint64_t>();
        if (unsignedValue <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            number = static_cast<int64_t>(unsignedValue);
    } else if (value.is_number_integer()) {
        number = value.get<int64_t>();
    } else if (value.is_number_float()) {
        // 2^63 is the first double past the 64-bit range.
        const double real = value.get<double>();
        if (std::isfinite(real) && std::trunc(real) == real && real >= -9223372036854775808.0 &&
            real < 9223372036854775808.0)
            number = static_cast<int64_t>(real);
    }
    if (number && (*number < min || *number > max)) return std::nullopt;
    return number;
}

}  // namespace Tessera::Billing::JsonMembers
