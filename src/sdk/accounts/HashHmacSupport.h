#pragma once
// The keyed hash of the account signatures, with the algorithm Config::HmacFactory makes.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessera::Accounts {

class HashHmacSupport {
public:
    /// Lower-case hex of the keyed hash; the text form hashes the UTF-8 bytes.
    static std::string HashHmac(const std::vector<std::uint8_t>& key, std::string_view message);
    static std::string HashHmac(const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> message);
    /// The signature text: Base64 of the hex digits (not of the raw hash); 56 characters for SHA-1.
    static std::string SignatureText(const std::vector<std::uint8_t>& key, std::string_view message);
};

}  // namespace Tessera::Accounts
