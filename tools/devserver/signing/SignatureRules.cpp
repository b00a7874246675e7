/*
 * Builds and checks keyed text signatures: the two Verify methods and SignResponse join their
 * fields with dashes and hand the message to Sign, and the verifiers compare its result with the
 * received text through SameText.
 */
#include "devserver/signing/SignatureRules.h"

#include "devserver/signing/WireBytes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace devserver {

namespace {

// The sizes are compared first because CRYPTO_memcmp reads the same count from both sides; its
// time does not depend on where the bytes differ.
bool SameText(std::string_view expected, std::string_view received) {
    return expected.size() == received.size() && CRYPTO_memcmp(expected.data(), received.data(), expected.size()) == 0;
}

}  // namespace

std::string SignatureRules::Sign(const std::vector<std::uint8_t>& key, std::string_view message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    std::size_t length = 0;
    // An empty vector may return a null data(), so an empty key is passed as a valid pointer with
    // length 0.
    static const unsigned char noKey = 0;
    EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA1", nullptr, key.empty() ? &noKey : key.data(), key.size(),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, sizeof digest, &length);
    static constexpr char hex[] = "0123456789abcdef";
    std::vector<std::uint8_t> digits;
    // The 20 digest bytes become 40 digits, high nibble first (0xAF gives "af"), and so 56 Base64
    // characters.
    for (std::size_t i = 0; i < length; ++i) {
        digits.push_back(static_cast<std::uint8_t>(hex[digest[i] >> 4]));
        digits.push_back(static_cast<std::uint8_t>(hex[digest[i] & 15]));
    }
    return EncodeBase64(digits);
}

bool SignatureRules::VerifyRequest(const std::vector<std::uint8_t>& sessionKey, std::string_view url,
                                   std::string_view requestId, std::string_view received) {
    const std::size_t scheme = url.find("://");
    if (scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    return SameText(Sign(sessionKey, std::string(url) + "-" + std::string(requestId) + "-"), received);
}

std::string SignatureRules::SignResponse(const std::vector<std::uint8_t>& sessionKey, std::string_view requestId) {
    return Sign(sessionKey, std::string(requestId) + "-");
}

bool SignatureRules::VerifyAuthorization(const std::vector<std::uint8_t>& commonKey, std::string_view searchId,
                                         std::int32_t authCount, std::string_view received) {
    return SameText(Sign(commonKey, std::string(searchId) + "-" + std::to_string(authCount) + "-"), received);
}

}  // namespace devserver
