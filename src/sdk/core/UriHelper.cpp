/*
 * Percent-encodes text byte by byte and decodes it back. Escape writes a byte that Unreserved
 * rejects as "%" and two lower-case hex digits; Unescape takes either case and copies malformed
 * escapes as they are.
 */
#include "sdk/core/UriHelper.h"

#include "sdk/storage/ArgumentNullException.h"

namespace Tessera {

namespace {

constexpr const char* hexLowerChar = "0123456789abcdef";

bool Unreserved(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' ||
           c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string UriHelper::Escape(std::optional<std::string_view> toEscape) {
    if (!toEscape) throw ArgumentNullException("toEscape");
    std::string escaped;
    escaped.reserve(toEscape->size());
    for (const char c : *toEscape) {
        // Made unsigned first, because a negative char would index the digit table below its
        // start; the UTF-8 bytes C3 A9 become "%c3%a9".
        const auto byte = static_cast<unsigned char>(c);
        if (Unreserved(byte)) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += hexLowerChar[byte >> 4];
            escaped += hexLowerChar[byte & 0x0F];
        }
    }
    return escaped;
}

std::string UriHelper::Unescape(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The test on i + 2 keeps both digits inside the text, so a trailing "%4" is copied
        // unchanged. A plus sign isn't turned into a blank.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace Tessera
