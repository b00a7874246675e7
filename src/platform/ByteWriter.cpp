/*
 * Splits wider values into halves and writes the low one first: 0x1234 becomes 34 12.
 */
#include "platform/ByteWriter.h"

namespace platform {

void ByteWriter::U16(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value));
    U8(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value));
    U16(static_cast<std::uint16_t>(value >> 16));
}

}  // namespace platform
