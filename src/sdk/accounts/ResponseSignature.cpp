/*
 * Builds the text that a response signature covers, signs it with the session key and compares the
 * result with a received one.
 */
#include "sdk/accounts/ResponseSignature.h"

#include "sdk/accounts/HashHmacSupport.h"

#include <openssl/crypto.h>

namespace Tessera::Accounts {

ResponseSignature ResponseSignature::Create(const SessionKey& sessionKey, std::optional<std::string_view> requestId,
                                            std::string_view responseText) {
    // Id "7" and response "ok" give "7-ok"; a missing id gives "-ok", because the dash stays.
    const std::string message = std::string(requestId.value_or("")) + "-" + std::string(responseText);
    return ResponseSignature(HashHmacSupport::SignatureText(sessionKey.ToBytes(), message));
}

bool ResponseSignature::Equals(std::string_view received) const {
    // Sizes must match first, since CRYPTO_memcmp reads value_.size() bytes from both sides.
    return received.size() == value_.size() && CRYPTO_memcmp(received.data(), value_.data(), value_.size()) == 0;
}

}  // namespace Tessera::Accounts
