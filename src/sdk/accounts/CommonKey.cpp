/*
 * Create decodes the server's value, combines it with the random string's bytes and encodes the
 * result again, because the key is held and stored as Base64 text. The other static methods reach
 * the preferences through StoreKey, so a key is found only under the suffix it was stored with.
 * Resolve does not check what it reads; a damaged entry shows up in ToBytes.
 */
#include "sdk/accounts/CommonKey.h"

#include "sdk/accounts/Base64.h"
#include "sdk/accounts/Config.h"
#include "sdk/accounts/CyclicXor.h"
#include "sdk/accounts/RandomString.h"
#include "sdk/accounts/StoreKeyHash.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/core/Logger.h"

namespace Tessera::Accounts {

engine::Result<CommonKey> CommonKey::Create(std::string_view authorizationKeyBase64, const RandomString& randomString) {
    auto authorizationKey = Base64::Decode(authorizationKeyBase64);
    if (!authorizationKey) return engine::Fail("authorization key: " + authorizationKey.Error());
    return CommonKey(Base64::Encode(CyclicXor(*authorizationKey, randomString.ToBytes())));
}

std::string CommonKey::StoreKey(std::string_view suffix) {
    // Prefix and suffix are joined before hashing, so changing the prefix in Config puts keys
    // stored earlier out of reach.
    return StoreKeyHash(Config::CommonKeyStoreKeyPrefix() + std::string(suffix));
}

// An entry holding empty text counts as no key.
bool CommonKey::Exists(std::string_view suffix) { return !StoredPreferences::GetString(StoreKey(suffix)).empty(); }

CommonKey CommonKey::Resolve(std::string_view suffix) { return CommonKey(StoredPreferences::GetString(StoreKey(suffix))); }

void CommonKey::Store(const CommonKey& commonKey, std::string_view suffix, bool isImmediate) {
    StoredPreferences::SetString(StoreKey(suffix), commonKey.value_);
    StoredPreferences::Save(isImmediate);
    // Logs the event alone, without the key or its suffix.
    Logger::Get<CommonKey>()->Debug("Common key was stored.");
}

void CommonKey::Delete(std::string_view suffix, bool isImmediate) {
    StoredPreferences::Delete(StoreKey(suffix));
    StoredPreferences::Save(isImmediate);
}

engine::Result<std::vector<std::uint8_t>> CommonKey::ToBytes() const {
    auto bytes = Base64::Decode(value_);
    if (!bytes) return engine::Fail("common key: " + bytes.Error());
    return std::move(*bytes);
}

}  // namespace Tessera::Accounts
