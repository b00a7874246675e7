// Whole files as bytes: what a read gives for a readable, an empty, a missing and an unreadable file.
#include "engine/FileBytes.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct FileBytesTest : testing::Test {
    TempFolder folder;
    std::filesystem::path file = folder.Path() / "file.bytes";
};

TEST_F(FileBytesTest, ReadsAFileWholeAndAnEmptyOneAsNoBytes) {
    std::ofstream(file, std::ios::binary) << std::string("a\0b", 3);
    EXPECT_EQ(engine::ReadFileBytes(file), std::string("a\0b", 3));
    std::ofstream(file, std::ios::binary).close();
    EXPECT_EQ(engine::ReadFileBytes(file), std::string());
}

TEST_F(FileBytesTest, AFileLargerThanItsStatedSizeIsReadToItsEnd) {
    // The kernel states no size for the file of the process's status.
    const auto status = engine::ReadFileBytes("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->starts_with("Name:")) << *status;
    EXPECT_NE(status->find("\nPid:"), std::string::npos);

    const std::string large(3 << 20, 'x');
    std::ofstream(file, std::ios::binary) << large;
    EXPECT_EQ(engine::ReadFileBytes(file), large);
}

TEST_F(FileBytesTest, AFileThatCannotBeOpenedOrReadGivesNone) {
    EXPECT_FALSE(engine::ReadFileBytes(folder.Path() / "missing.bytes"));
    // Opens as a regular file, and every read of it fails (also for the super-user).
    std::filesystem::create_symlink("/proc/self/mem", file);
    EXPECT_FALSE(engine::ReadFileBytes(file));
}

}  // namespace
