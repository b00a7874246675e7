/*
 * The text forms pass their bytes down to the span form, which asks Config for the factory on each
 * call, so a changed factory applies from the next hash on.
 */
#include "sdk/accounts/HashHmacSupport.h"

#include "sdk/accounts/Base64.h"
#include "sdk/accounts/Config.h"

namespace Tessera::Accounts {

std::string HashHmacSupport::HashHmac(const std::vector<std::uint8_t>& key, std::string_view message) {
    return HashHmac(key, std::span(reinterpret_cast<const std::uint8_t*>(message.data()), message.size()));
}

std::string HashHmacSupport::HashHmac(const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> message) {
    return Hmac::Hash(Config::HmacFactory(), key, message);
}

std::string HashHmacSupport::SignatureText(const std::vector<std::uint8_t>& key, std::string_view message) {
    // A 20-byte SHA-1 hash is 40 hex digits, and Base64 turns those into 14 groups of 4, 56
    // characters.
    return Base64::Encode(HashHmac(key, message));
}

}  // namespace Tessera::Accounts
