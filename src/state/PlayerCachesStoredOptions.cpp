/*
 * Passes the key and the caller's default straight on to PlayerCaches.
 */
#include "state/PlayerCachesStoredOptions.h"

#include "state/PlayerCaches.h"

int32_t PlayerCachesStoredOptions::GetInt(const std::string& key, int32_t defaultValue) const {
    return PlayerCaches::GetInt(key, defaultValue);
}
