#pragma once
// The long-term key agreed at registration, kept in the engine preferences per server (suffix).

#include "engine/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tessera::Accounts {

class RandomString;

class CommonKey {
public:
    /// The server's authorization key (Base64) unmasked with the registration's random string.
    /// Fails for text that is not Base64.
    static engine::Result<CommonKey> Create(std::string_view authorizationKeyBase64, const RandomString& randomString);
    static bool Exists(std::string_view suffix);
    /// The stored key; its text is empty when none is stored.
    static CommonKey Resolve(std::string_view suffix);
    static void Store(const CommonKey& commonKey, std::string_view suffix, bool isImmediate);
    static void Delete(std::string_view suffix, bool isImmediate);

    /// The key bytes; fails with the Base64 decoder's error for a damaged preferences entry.
    engine::Result<std::vector<std::uint8_t>> ToBytes() const;
    bool Equals(const CommonKey& other) const { return value_ == other.value_; }
    /// Base64. A secret: never log it.
    const std::string& ToString() const { return value_; }

private:
    explicit CommonKey(std::string value) : value_(std::move(value)) {}
    static std::string StoreKey(std::string_view suffix);
    std::string value_;
};

}  // namespace Tessera::Accounts
