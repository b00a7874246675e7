#pragma once
// The player's stored options as the shell reads them, which the client state's persistent store
// owns. Until the client state registers its own at start-up, the default stores nothing.

#include <cstdint>
#include <string>

class StoredOptions {
public:
    virtual ~StoredOptions() = default;
    /// The stored decimal value of the key, or defaultValue when the key is absent.
    virtual int32_t GetInt(const std::string& /*key*/, int32_t defaultValue) const { return defaultValue; }
};

/// nullptr restores the default; the options must outlive their registration.
void SetStoredOptions(StoredOptions* options);
StoredOptions& GetStoredOptions();
