/*
 * Turns bytes into text through a digit table, reserving the final length first.
 */
#include "ui/extensions/ArrayExtentions.h"

std::string ArrayExtentions::ToHexString(std::span<const uint8_t> bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const uint8_t byte : bytes) {
        // High half first: 0x3a gives '3', then 'a'.
        text.push_back(Digits[byte >> 4]);
        text.push_back(Digits[byte & 0x0f]);
    }
    return text;
}
