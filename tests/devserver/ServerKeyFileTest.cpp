#include "devserver/core/ServerKeyFile.h"

#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using devserver::ServerKeyFile;

TEST(ServerKeyFile, MakesAPairOnlyItsOwnerCanReadAndKeepsIt) {
    platform_tests::TemporaryFolder folder;
    const auto file = folder.Path() / "server.pem";
    auto made = ServerKeyFile::LoadOrCreate(file.string());
    ASSERT_TRUE(made) << made.Error();
    const auto permissions = std::filesystem::status(file).permissions();
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    auto loaded = ServerKeyFile::LoadOrCreate(file.string());
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_EQ(loaded->PublicKeyXml(), made->PublicKeyXml());
}

TEST(ServerKeyFile, RefusesAFileThatHoldsNoKey) {
    platform_tests::TemporaryFolder folder;
    const auto file = folder.Write("server.pem", "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n");
    EXPECT_FALSE(ServerKeyFile::LoadOrCreate(file.string()));
}

}  // namespace
