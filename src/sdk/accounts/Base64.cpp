/*
 * Wraps OpenSSL's block functions and adds what they leave to the caller: the buffer sizes, a
 * strict check of the text before decoding, and the removal of padding bytes afterwards.
 */
#include "sdk/accounts/Base64.h"

#include <openssl/evp.h>

namespace Tessera::Accounts {

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    // Every started group of 3 bytes takes 4 characters, so 4 bytes need 8. EVP_EncodeBlock also
    // writes a closing NUL, which falls on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) return out;
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

engine::Result<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.empty()) return std::vector<std::uint8_t>{};
    if (text.size() % 4 != 0) return engine::Fail("Base64: length is not a multiple of 4");
    // EVP_DecodeBlock would skip blanks and ignore what follows padding; the wire form has neither.
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        // Padding counts only in the last two places, and nothing but padding may follow it:
        // "AB=C" fails at index 3.
        if (c == '=' && i + 2 >= text.size()) {
            ++padding;
        } else if (!alphabet || padding > 0) {
            return engine::Fail("Base64: unexpected character at " + std::to_string(i));
        }
    }
    std::vector<std::uint8_t> out(3 * (text.size() / 4));
    const int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) return engine::Fail("Base64: the text does not decode");
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" yields 3, and taking off 2 leaves the
    // single real one.
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

}  // namespace Tessera::Accounts
