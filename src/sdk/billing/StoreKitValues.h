#pragma once
// Reading the values of the iOS store plug-in's maps. A value of the wrong kind is logged and read
// as empty or 0, where the plug-in's own reading would have thrown.

#include "sdk/billing/StoreKitMap.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tessera {
class ILogger;
}

namespace Tessera::Billing::StoreKitValues {

bool Has(const StoreKitMap& map, const char* key);
/// The value when it is a JSON string; empty when absent or of another kind.
std::string Text(const StoreKitMap& map, const char* key, ILogger& log);
/// A number rounded to the nearest integer (halves to even), or a text of a whole number, within
/// [min, max]; 0 when absent or anything else.
int64_t Integer(const StoreKitMap& map, const char* key, int64_t min, int64_t max, ILogger& log);
/// The value as decimal text: an integer as it is; a double rounded to 15 significant digits with
/// the trailing zeros dropped (none when it is beyond the decimal range); a numeric text as written
/// (sign, digits and an optional fraction) without its blanks, "+" and leading zeros; null as "0".
/// None for anything else.
std::optional<std::string> Decimal(const nlohmann::json& value);

}  // namespace Tessera::Billing::StoreKitValues
