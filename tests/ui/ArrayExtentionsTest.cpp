/*
 * Checks the hex text of a byte array, including the leading zero of small bytes: 10 gives "0a"
 * and 0 gives "00".
 */
#include "ui/extensions/ArrayExtentions.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(ArrayExtentions, ToHexStringWritesTwoLowercaseDigitsPerByte) {
    const std::array<uint8_t, 4> bytes{10, 255, 0, 0x9c};
    EXPECT_EQ(ArrayExtentions::ToHexString(bytes), "0aff009c");
}

TEST(ArrayExtentions, ToHexStringOfNoBytesIsEmpty) { EXPECT_EQ(ArrayExtentions::ToHexString({}), ""); }

}  // namespace
