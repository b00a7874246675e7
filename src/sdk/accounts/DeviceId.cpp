/*
 * Reads the identifier from the stored preferences and makes one only when the read gives an empty
 * string, so a missing entry and an empty one count the same. Both the write and the removal are
 * followed by a save.
 */
#include "sdk/accounts/DeviceId.h"

#include "sdk/accounts/Config.h"
#include "sdk/accounts/Guid.h"
#include "sdk/accounts/StoredPreferences.h"

namespace Tessera::Accounts {

DeviceId DeviceId::Resolve() {
    std::string value = StoredPreferences::GetString(Config::DeviceIdStoreKey());
    if (value.empty()) {
        value = Guid::NewGuid().ToString();
        StoredPreferences::SetString(Config::DeviceIdStoreKey(), value);
        StoredPreferences::Save(true);
    }
    return DeviceId(std::move(value));
}

void DeviceId::Delete() {
    StoredPreferences::Delete(Config::DeviceIdStoreKey());
    StoredPreferences::Save(true);
}

}  // namespace Tessera::Accounts
