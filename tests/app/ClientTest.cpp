#include "engine/PngDecoder.h"

#include "engine/Asset.h"
#include "engine/FileBytes.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

/// Runs the client with the arguments; returns its exit status (-1 when it did not exit normally).
int RunClient(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), CLIENT_EXECUTABLE);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, CLIENT_EXECUTABLE, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ClientTest, HeadlessScreenshotShowsTheSampleTitle) {
    const auto shot = std::filesystem::temp_directory_path() / ("client-shot-" + std::to_string(getpid()) + ".png");
    ASSERT_EQ(RunClient({"--headless", "--frames", "5", "--screenshot", shot.string()}), 0);
    const auto bytes = engine::ReadFileBytes(shot);
    std::filesystem::remove(shot);
    ASSERT_TRUE(bytes);
    auto decoded = engine::DecodePng(*bytes);
    ASSERT_TRUE(decoded) << decoded.Error();
    const engine::Texture& picture = **decoded;
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);

    // Not blank: a good share of the pixels differ from the top-left (background) pixel.
    const auto& rgba = picture.rgba;
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i] != rgba[0] || rgba[i + 1] != rgba[1] || rgba[i + 2] != rgba[2]) ++differing;
    EXPECT_GT(differing, rgba.size() / 4 / 20);
}

TEST(ClientTest, RefusesAMissingSettingsFileAndBadOptions) {
    EXPECT_EQ(RunClient({"--headless", "--frames", "1", "--config", "/nonexistent/settings.json"}), 1);
    EXPECT_NE(RunClient({"--audio", "loud"}), 0);
}

}  // namespace
