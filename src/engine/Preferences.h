#pragma once
// The engine's own key-value preferences: int, float and string values in one file per user.

#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Values live in memory; only Save writes the file. Main thread only.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    /// Replaces the values in memory with the file's. A missing file is an empty store. An unreadable
    /// or corrupt file fails and leaves the store empty; the file itself stays as it is until Save.
    Result<void> Load();
    /// Writes every value to a temporary file beside the file ("<file>.tmp"), flushes it to disk and
    /// renames it over the file, so a crash leaves either the old file or the new one. Owner-only mode.
    Result<void> Save();

    /// A key stored with another type reads as the default.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    /// Setting a key replaces its value whatever type it had.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    /// Text is UTF-8; bytes that are not are saved as U+FFFD.
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    using Value = std::variant<int32_t, float, std::string>;

    template <typename T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
