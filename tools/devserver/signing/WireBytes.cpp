/*
 * Wraps OpenSSL's block Base64 and random calls in sized containers and trims the extra bytes the
 * Base64 calls leave, next to a repeating XOR mask.
 */
#include "devserver/signing/WireBytes.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace devserver {

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    // Four characters per started group of three bytes, plus the NUL that EVP_EncodeBlock writes:
    // 4 bytes need 9, and the resize keeps 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

engine::Result<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return engine::Fail("not Base64");
    std::vector<std::uint8_t> out(text.size() / 4 * 3 + 1);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return engine::Fail("not Base64");
    std::size_t length = static_cast<std::size_t>(n);
    // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" returns 3, and its two '='
    // bring the length to 1.
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) --length;
    out.resize(length);
    return out;
}

std::vector<std::uint8_t> RandomBytes(std::size_t count) {
    std::vector<std::uint8_t> out(count);
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) throw std::runtime_error("no random bytes");
    return out;
}

std::vector<std::uint8_t> MaskWith(std::vector<std::uint8_t> bytes, std::string_view pad) {
    // An empty pad must end the loop before the modulo divides by zero; the bytes then come back
    // unchanged.
    for (std::size_t i = 0; !pad.empty() && i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ static_cast<std::uint8_t>(pad[i % pad.size()]));
    return bytes;
}

}  // namespace devserver
