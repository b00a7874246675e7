// Whole files as bytes: what a read gives for a readable, an empty, a missing and an unreadable file.
#include "engine/FileBytes.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

TEST_F(FileBytesTest, AFileThatCannotBeOpenedOrReadGivesNone) {
    EXPECT_FALSE(engine::ReadFileBytes(folder.Path() / "missing.bytes"));
    // Opens as a regular file, and every read of it fails (also for the super-user).
    std::filesystem::create_symlink("/proc/self/mem", file);
    EXPECT_FALSE(engine::ReadFileBytes(file));
}

}  // namespace
