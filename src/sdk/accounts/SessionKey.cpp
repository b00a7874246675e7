/*
 * Recovers the session key from its masked form and keeps the current one in the application
 * cache. Create only builds a key; Resolve and Exists see it after Store has put it there, until
 * Delete removes it. All four cache methods share one entry name.
 */
#include "sdk/accounts/SessionKey.h"

#include "sdk/accounts/Base64.h"
#include "sdk/accounts/CommonKey.h"
#include "sdk/accounts/CyclicXor.h"
#include "sdk/accounts/RandomString.h"
#include "sdk/core/Logger.h"
#include "sdk/storage/ApplicationCache.h"

namespace Tessera::Accounts {

engine::Result<SessionKey> SessionKey::Create(std::string_view maskedKeyBase64, const CommonKey& commonKey,
                                              const RandomString& randomString) {
    auto masked = Base64::Decode(maskedKeyBase64);
    if (!masked) return engine::Fail("session key: " + masked.Error());
    auto common = commonKey.ToBytes();
    if (!common) return engine::Fail("session key: " + common.Error());
    // Both decodings must succeed before this point, so a key is never built from a partial mask.
    return SessionKey(CyclicXor(CyclicXor(*masked, *common), randomString.ToBytes()));
}

bool SessionKey::Exists() { return ApplicationCache::Require()->Contains(ApplicationCacheKey); }

std::optional<SessionKey> SessionKey::Resolve() {
    std::vector<std::uint8_t> bytes;
    // No cache entry means no session, told apart from an entry with empty bytes.
    if (!ApplicationCache::Require()->TryGet(ApplicationCacheKey, bytes)) return std::nullopt;
    return SessionKey(std::move(bytes));
}

void SessionKey::Store(const SessionKey& sessionKey) {
    ApplicationCache::Require()->Set(ApplicationCacheKey, sessionKey.value_);
    // Logs the event only, never the key's value.
    Logger::Get<SessionKey>()->Debug("Session key was set.");
}

void SessionKey::Delete() { ApplicationCache::Require()->Remove(ApplicationCacheKey); }

std::string SessionKey::ToString() const { return Base64::Encode(value_); }

}  // namespace Tessera::Accounts
