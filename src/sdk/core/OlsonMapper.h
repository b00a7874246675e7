#pragma once
// Windows time-zone identifiers to the names of the Olson (IANA) time-zone database.

#include <optional>
#include <string>
#include <string_view>

namespace Tessera {

class OlsonMapper {
public:
    /// The Olson name of a Windows identifier, matched exactly. Throws ArgumentException
    /// "timeZoneId was null. timeZoneId:{0}" for an absent or empty identifier, and
    /// KeyNotFoundException for one outside the table.
    static std::string Find(std::optional<std::string_view> timeZoneId);
};

}  // namespace Tessera
