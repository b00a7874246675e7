/*
 * Hands out bytes from the front of a span, with every read going through Bytes, which checks the
 * length and advances the offset.
 */
#include "platform/ByteReader.h"

#include <algorithm>

namespace platform {

std::optional<std::span<const std::uint8_t>> ByteReader::Bytes(std::size_t count) {
    // Comparing with what is left can't overflow, as offset_ + count could: at offset 8 of 10, a
    // count of 3 exceeds 2 and fails.
    if (failed_ || count > bytes_.size() - offset_) {
        failed_ = true;
        return std::nullopt;
    }
    const auto bytes = bytes_.subspan(offset_, count);
    offset_ += count;
    return bytes;
}

std::optional<std::uint32_t> ByteReader::Unsigned(int size) {
    const auto bytes = Bytes(static_cast<std::size_t>(size));
    if (!bytes) return std::nullopt;
    std::uint32_t value = 0;
    // Starts at the highest byte: 34 12 gives 0x12, then 0x1234.
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | (*bytes)[static_cast<std::size_t>(i)];
    return value;
}

std::optional<std::uint8_t> ByteReader::U8() {
    const auto value = Unsigned(1);
    return value ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(*value)) : std::nullopt;
}

std::optional<std::uint16_t> ByteReader::U16() {
    const auto value = Unsigned(2);
    return value ? std::optional<std::uint16_t>(static_cast<std::uint16_t>(*value)) : std::nullopt;
}

std::optional<std::uint32_t> ByteReader::U32() { return Unsigned(4); }

// A tag that differs still uses up its bytes and doesn't mark the reader as failed.
bool ByteReader::Tag(std::string_view tag) {
    const auto bytes = Bytes(tag.size());
    return bytes && std::equal(bytes->begin(), bytes->end(), tag.begin(),
                               [](std::uint8_t b, char c) { return b == static_cast<std::uint8_t>(c); });
}

}  // namespace platform
