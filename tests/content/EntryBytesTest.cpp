// The bytes of an extracted entry, held as a text or as a buffer its writer fills.
#include "content/EntryBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(EntryBytesTest, ATextIsHeldAsItCameAndGivenBackWhole) {
    EntryBytes bytes(std::string("id,name\n1,Alme\n"));
    EXPECT_EQ(bytes.Size(), 15u);
    EXPECT_EQ(bytes.View(), "id,name\n1,Alme\n");
    // Eight bytes are exactly the header line with its line break.
    bytes.Shrink(8);
    EXPECT_EQ(bytes.View(), "id,name\n");
    bytes.Shrink(20);
    EXPECT_EQ(bytes.View(), "id,name\n") << "shrinking never grows";
    EXPECT_EQ(std::move(bytes).ToString(), "id,name\n");
}

TEST(EntryBytesTest, ABufferShowsWhatWasWrittenUpToItsShrunkSize) {
    EntryBytes bytes = EntryBytes::Uninitialised(64);
    // Stops the test here on a wrong size, before the memcpy writes into the buffer.
    ASSERT_EQ(bytes.Size(), 64u);
    std::memcpy(bytes.Data(), "id\n1\n", 5);
    // Nothing was written past the fifth byte, so the size is cut before the content is read.
    bytes.Shrink(5);
    EXPECT_EQ(bytes.View(), "id\n1\n");
    // The shrunk size has to move along with the buffer, or the view would show 64 bytes.
    EntryBytes moved = std::move(bytes);
    EXPECT_EQ(moved.View(), "id\n1\n");
    EXPECT_EQ(std::move(moved).ToString(), "id\n1\n");
    EXPECT_TRUE(EntryBytes::Uninitialised(0).View().empty());
}

}  // namespace
