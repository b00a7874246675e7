#pragma once
// The keys the server hands out: a common key at registration, a session key at each login, each
// masked so that only the client that sent the random string can read it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

struct IssuedKey {
    std::vector<std::uint8_t> key;  ///< kept by the server
    std::string masked;             ///< Base64, sent to the client
};

class HandshakeIssuer {
public:
    static constexpr std::size_t CommonKeyLength = 32;
    static constexpr std::size_t SessionKeyLength = 32;

    /// The authorization key of the registration answer: a new common key XOR the random string.
    static IssuedKey Register(std::string_view randomString);
    /// "X-SESSION-KEY": a new session key XOR the common key, then XOR the login's random string.
    static IssuedKey Login(const std::vector<std::uint8_t>& commonKey, std::string_view randomString);
};

}  // namespace devserver
