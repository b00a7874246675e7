#pragma once
// The account classes' way to the engine preferences attached in Config: reads give defaults and
// writes are dropped while none is attached.

#include <cstdint>
#include <string>
#include <string_view>

namespace Tessera::Accounts {

class StoredPreferences {
public:
    static std::string GetString(std::string_view key);
    static std::int32_t GetInt(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, std::int32_t value);
    static void Delete(std::string_view key);
    static bool HasKey(std::string_view key);
    /// Writes the file when immediate. False when an immediate write failed (logged; the values stay in
    /// memory) or had no preferences to write; true when not immediate.
    static bool Save(bool immediate);
};

}  // namespace Tessera::Accounts
