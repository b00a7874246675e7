#pragma once
// The key of one login session; lives in memory only (the application cache), never in storage.

#include "engine/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessera::Accounts {

class CommonKey;
class RandomString;

class SessionKey {
public:
    static constexpr const char* ApplicationCacheKey = "Tessera.Accounts.SessionKey";

    /// The masked key of "X-SESSION-KEY" unmasked with the common key and then with the login's
    /// random string. Fails for text, or a common key, that is not Base64.
    static engine::Result<SessionKey> Create(std::string_view maskedKeyBase64, const CommonKey& commonKey,
                                             const RandomString& randomString);
    static SessionKey Of(std::vector<std::uint8_t> bytes) { return SessionKey(std::move(bytes)); }
    static bool Exists();
    static std::optional<SessionKey> Resolve();
    static void Store(const SessionKey& sessionKey);
    static void Delete();

    const std::vector<std::uint8_t>& ToBytes() const { return value_; }
    /// Base64. A secret: never log it.
    std::string ToString() const;

private:
    explicit SessionKey(std::vector<std::uint8_t> value) : value_(std::move(value)) {}
    std::vector<std::uint8_t> value_;
};

}  // namespace Tessera::Accounts
