/*
 * Checks how the client's settings file is copied with a new public key, and optionally with a
 * certificate authority and a browser service. Each test writes a source file into a temporary
 * folder, has `WriteWithPublicKey` make the target and reads the result back as JSON. The
 * arguments build on each other: the authority switches the copy to https, and the service adds a
 * second settings file beside it.
 */
#include "devserver/core/ClientSettings.h"

#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using devserver::ClientSettings;

// A missing or malformed file gives a discarded value instead of an exception, so a test fails at
// its comparisons.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(ClientSettings, PutsThePublicKeyIntoACopyOfTheSettings) {
    platform_tests::TemporaryFolder folder;
    const auto source =
        folder.Write("settings.json", R"({"scheme":"http","host":"127.0.0.1","port":8080,"publicKey":"old"})");
    // The `app` folder does not exist yet, so the call has to create it.
    const auto target = folder.Path() / "app" / "settings.json";
    ASSERT_TRUE(ClientSettings::WriteWithPublicKey(source, target, "<RSAKeyValue>new</RSAKeyValue>"));
    const auto written = ReadJson(target);
    EXPECT_EQ(written["publicKey"], "<RSAKeyValue>new</RSAKeyValue>");
    EXPECT_EQ(written["port"], 8080);
    EXPECT_EQ(written["host"], "127.0.0.1");
    EXPECT_EQ(ReadJson(source)["publicKey"], "old") << "the source stays as it is";
}

TEST(ClientSettings, ATlsServersSettingsUseHttpsAndTrustItsAuthority) {
    platform_tests::TemporaryFolder folder;
    const auto source = folder.Write("settings.json", R"({"scheme":"http","port":8080,"publicKey":"old"})");
    const auto target = folder.Path() / "copy.json";
    // No file is created at the authority's path; the settings hold the path as text, so the call
    // must succeed without it.
    ASSERT_TRUE(ClientSettings::WriteWithPublicKey(source, target, "key", folder.Path() / "tls" / "ca.pem"));
    const auto written = ReadJson(target);
    EXPECT_EQ(written["scheme"], "https");
    EXPECT_EQ(written["extraCaFile"], (folder.Path() / "tls" / "ca.pem").string());
    EXPECT_EQ(written["port"], 8080);
}

TEST(ClientSettings, ABrowserServiceIsNamedWithItsOwnSettingsBesideTheCopy) {
    platform_tests::TemporaryFolder folder;
    const auto source = folder.Write("settings.json", R"({"publicKey":"old"})");
    const auto target = folder.Path() / "app" / "settings.json";
    const auto program = folder.Path() / "bin" / "browser-service";
    ASSERT_TRUE(ClientSettings::WriteWithPublicKey(source, target, "key", folder.Path() / "ca.pem", program));
    const auto written = ReadJson(target);
    // The script's place follows from the target's folder, not the source's, and its full path is
    // what the copy names.
    const auto script = folder.Path() / "app" / ClientSettings::BrowserServiceSettingsName;
    EXPECT_EQ(written["browserService"], nlohmann::json({{"program", program.string()}, {"script", script.string()}}));
    EXPECT_EQ(ReadJson(script), nlohmann::json({{"extraCaFile", (folder.Path() / "ca.pem").string()}}));
}

TEST(ClientSettings, LeavesAnUnchangedCopyUntouched) {
    platform_tests::TemporaryFolder folder;
    const auto source = folder.Write("settings.json", R"({"publicKey":"old"})");
    const auto target = folder.Path() / "copy.json";
    ASSERT_TRUE(ClientSettings::WriteWithPublicKey(source, target, "key"));
    const auto before = std::filesystem::last_write_time(target);
    // Moves the file's time back by an hour, because two writes in quick succession could carry
    // the same time. Any rewrite would now bring the time forward and be seen.
    std::filesystem::last_write_time(target, before - std::chrono::hours(1));
    ASSERT_TRUE(ClientSettings::WriteWithPublicKey(source, target, "key"));
    EXPECT_EQ(std::filesystem::last_write_time(target), before - std::chrono::hours(1));
}

TEST(ClientSettings, RefusesSettingsThatAreNotAnObject) {
    platform_tests::TemporaryFolder folder;
    // An empty array is valid JSON but has no members to set, so parsing alone is not enough to
    // accept it.
    const auto source = folder.Write("settings.json", "[]");
    EXPECT_FALSE(ClientSettings::WriteWithPublicKey(source, folder.Path() / "copy.json", "key"));
    EXPECT_FALSE(ClientSettings::WriteWithPublicKey(folder.Path() / "missing.json", folder.Path() / "copy.json", "key"));
}

}  // namespace
