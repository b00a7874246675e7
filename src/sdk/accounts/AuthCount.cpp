/*
 * Moves the count between its value object and the preferences; both Store and Delete end with a
 * Save that passes on isImmediate.
 */
#include "sdk/accounts/AuthCount.h"

#include "sdk/accounts/Config.h"
#include "sdk/accounts/StoredPreferences.h"

namespace Tessera::Accounts {

// The key is asked from Config on each call, so after a key change a count stored earlier is not
// found.
AuthCount AuthCount::Resolve() { return AuthCount(StoredPreferences::GetInt(Config::AuthCountStoreKey())); }

void AuthCount::Store(const AuthCount& authCount, bool isImmediate) {
    StoredPreferences::SetInt(Config::AuthCountStoreKey(), authCount.value_);
    StoredPreferences::Save(isImmediate);
}

void AuthCount::Delete(bool isImmediate) {
    StoredPreferences::Delete(Config::AuthCountStoreKey());
    StoredPreferences::Save(isImmediate);
}

}  // namespace Tessera::Accounts
