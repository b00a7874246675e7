#pragma once
// The text form of hashes: content file names, master-data hashes, the battle backup's name.

#include <cstdint>
#include <span>
#include <string>

class ArrayExtentions {
public:
    /// Two lowercase hexadecimal digits per byte, in order, without separators.
    static std::string ToHexString(std::span<const uint8_t> bytes);
};
