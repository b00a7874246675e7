/*
 * Fills 16 bytes from OpenSSL's generator, stamps the version and variant bits over them, and
 * formats them through the hex writer of Hmac.
 */
#include "sdk/accounts/Guid.h"

#include "sdk/accounts/Hmac.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace Tessera::Accounts {

Guid Guid::NewGuid() {
    Guid guid;
    if (RAND_bytes(guid.bytes_.data(), static_cast<int>(guid.bytes_.size())) != 1)
        throw std::runtime_error("Guid: the random generator failed");
    // The high digit of byte 6 becomes the version, 4: 0xAB turns into 0x4B.
    guid.bytes_[6] = static_cast<std::uint8_t>((guid.bytes_[6] & 0x0F) | 0x40);
    // The top two bits become 10, so this digit is 8, 9, a or b: 0xFF turns into 0xBF.
    guid.bytes_[8] = static_cast<std::uint8_t>((guid.bytes_[8] & 0x3F) | 0x80);
    return guid;
}

std::string Guid::ToString() const {
    const std::string hex = ToStringN();
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" + hex.substr(20);
}

std::string Guid::ToStringN() const { return Hmac::ToHex(bytes_); }

}  // namespace Tessera::Accounts
