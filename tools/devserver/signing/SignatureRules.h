#pragma once
// The server's side of the signatures: it checks what clients sign and signs its answers alike.
// A signature is Base64 of the lower-case hex HMAC-SHA1 of its message.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class SignatureRules {
public:
    static std::string Sign(const std::vector<std::uint8_t>& key, std::string_view message);

    /// "X-SIGNATURE" of a request over "<URL without scheme>-<request id>-" (the body is not signed).
    static bool VerifyRequest(const std::vector<std::uint8_t>& sessionKey, std::string_view url,
                              std::string_view requestId, std::string_view received);
    /// "X-SIGNATURE" of an answer over "<request id>-".
    static std::string SignResponse(const std::vector<std::uint8_t>& sessionKey, std::string_view requestId);
    /// "X-AUTHORIZATION" of a login over "<search id>-<auth count>-".
    static bool VerifyAuthorization(const std::vector<std::uint8_t>& commonKey, std::string_view searchId,
                                    std::int32_t authCount, std::string_view received);
};

}  // namespace devserver
