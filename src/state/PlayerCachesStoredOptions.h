#pragma once
// The shell's view of the stored options, read from the persistent key-value store.

#include "shell/StoredOptions.h"

class PlayerCachesStoredOptions final : public StoredOptions {
public:
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override;
};
