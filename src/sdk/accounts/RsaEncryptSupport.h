#pragma once
// RSA encryption with a public key given in the XML key-value form
// (<RSAKeyValue><Modulus>…</Modulus><Exponent>…</Exponent></RSAKeyValue>, Base64 big-endian numbers).

#include "engine/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessera::Accounts {

class RsaEncryptSupport {
public:
    /// PKCS#1 v1.5 padding, or OAEP when Config::UseRsaOaepPadding. Fails for a malformed key or
    /// data too long for it; the modulus decides the key size.
    static engine::Result<std::vector<std::uint8_t>> RsaEncrypt(std::string_view publicKeyXml, std::span<const std::uint8_t> data);
    static engine::Result<std::vector<std::uint8_t>> RsaEncrypt(std::string_view publicKeyXml, std::string_view text);
    static engine::Result<std::string> RsaEncryptedBase64String(std::string_view publicKeyXml, std::span<const std::uint8_t> data);
    static engine::Result<std::string> RsaEncryptedBase64String(std::string_view publicKeyXml, std::string_view text);
};

}  // namespace Tessera::Accounts
