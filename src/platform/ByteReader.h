#pragma once
// Little-endian reading of untrusted bytes. A read past the end fails, and so does every read after it.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::uint8_t> U8();
    std::optional<std::uint16_t> U16();
    std::optional<std::uint32_t> U32();
    std::optional<std::span<const std::uint8_t>> Bytes(std::size_t count);
    /// Reads as many bytes as the tag has; true when they are the tag.
    bool Tag(std::string_view tag);

    bool AtEnd() const { return !failed_ && offset_ == bytes_.size(); }
    bool Failed() const { return failed_; }
    std::size_t Offset() const { return offset_; }

private:
    std::optional<std::uint32_t> Unsigned(int size);

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    bool failed_ = false;
};

}  // namespace platform
