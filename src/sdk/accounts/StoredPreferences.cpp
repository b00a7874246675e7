/*
 * Forwards reads and writes to the preferences object that Config currently holds. The pointer is
 * fetched anew in every call and never kept here, so attaching or detaching preferences takes
 * effect at the next call. Setters and Delete report nothing back; only Save returns an outcome.
 */
#include "sdk/accounts/StoredPreferences.h"

#include "engine/Preferences.h"
#include "sdk/accounts/Config.h"
#include "sdk/core/Logger.h"

namespace Tessera::Accounts {

std::string StoredPreferences::GetString(std::string_view key) {
    const engine::Preferences* preferences = Config::Preferences();
    return preferences ? preferences->GetString(key) : std::string();
}

std::int32_t StoredPreferences::GetInt(std::string_view key) {
    const engine::Preferences* preferences = Config::Preferences();
    return preferences ? preferences->GetInt(key) : 0;
}

void StoredPreferences::SetString(std::string_view key, std::string_view value) {
    if (engine::Preferences* preferences = Config::Preferences()) preferences->SetString(key, value);
}

void StoredPreferences::SetInt(std::string_view key, std::int32_t value) {
    if (engine::Preferences* preferences = Config::Preferences()) preferences->SetInt(key, value);
}

void StoredPreferences::Delete(std::string_view key) {
    if (engine::Preferences* preferences = Config::Preferences()) preferences->DeleteKey(key);
}

bool StoredPreferences::HasKey(std::string_view key) {
    const engine::Preferences* preferences = Config::Preferences();
    // The null test must come first, as it guards the call; without preferences no key exists.
    return preferences && preferences->HasKey(key);
}

bool StoredPreferences::Save(bool immediate) {
    // True here means only that no write was asked for; Config is not even consulted.
    if (!immediate) return true;
    engine::Preferences* preferences = Config::Preferences();
    if (!preferences) return false;
    // A failed write becomes a log entry and false, so callers need no error handling of their
    // own.
    if (auto saved = preferences->Save(); !saved) {
        Logger::Get<StoredPreferences>()->Error("Preferences were not saved: {0}", saved.Error());
        return false;
    }
    return true;
}

}  // namespace Tessera::Accounts
