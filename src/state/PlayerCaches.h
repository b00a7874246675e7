#pragma once
// The client's own persistent key-value store: text keys to text values, saved whole to one file.

#include <cstdint>
#include <filesystem>
#include <string>

/// Main thread only. Setters and deleters change memory; only Save writes the file.
class PlayerCaches {
public:
    /// Replaces the contents with the file's. A missing file changes nothing. A file that cannot be read
    /// or decoded is logged, renamed to "PlayerCaches.broken" and the store starts empty.
    static void Load();
    /// Writes a temporary file, flushes it and renames it over the file, so a crash mid-save leaves the
    /// previous file whole. A failed write is logged and returns false; memory is unchanged.
    static bool Save();

    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    /// A stored text that is not a number reads as the default.
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// The cache folder followed by "/PlayerCaches".
    static std::filesystem::path FilePath();
    /// Where Load puts a file it could not read.
    static std::filesystem::path BrokenFilePath();
    /// Tests only: empties the store in memory.
    static void Reset();
};
