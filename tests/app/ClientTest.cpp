#include "engine/PngDecoder.h"

#include "engine/Asset.h"
#include "engine/FileBytes.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

/// Runs the client with the arguments and a scratch home folder (its data and cache folders go
/// there); returns its exit status (-1 when it did not exit normally).
int RunClient(std::vector<std::string> arguments) {
    const auto home = std::filesystem::temp_directory_path() / ("client-home-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry = *variable;
        if (!entry.starts_with("HOME=") && !entry.starts_with("XDG_")) environment.emplace_back(entry);
    }
    environment.push_back("HOME=" + home.string());

    arguments.insert(arguments.begin(), CLIENT_EXECUTABLE);
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (auto& text : texts) result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    };
    auto argv = pointers(arguments);
    auto envp = pointers(environment);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, CLIENT_EXECUTABLE, nullptr, nullptr, argv.data(), envp.data()) == 0) waitpid(pid, &status, 0);
    std::filesystem::remove_all(home);
    return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ClientTest, HeadlessScreenshotShowsTheSampleTitle) {
    const auto shot = std::filesystem::temp_directory_path() / ("client-shot-" + std::to_string(getpid()) + ".png");
    // The splash lasts about 9 s (some 270 frames) before the title shows.
    ASSERT_EQ(RunClient({"--headless", "--frames", "600", "--screenshot", shot.string()}), 0);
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

TEST(ClientTest, RefusesAMissingOrMalformedSettingsFileAndBadOptions) {
    EXPECT_EQ(RunClient({"--headless", "--frames", "1", "--config", "/nonexistent/settings.json"}), 1);
    const auto malformed = std::filesystem::temp_directory_path() / ("client-settings-" + std::to_string(getpid()));
    std::ofstream(malformed) << "{\"host\": ";
    EXPECT_EQ(RunClient({"--headless", "--frames", "1", "--config", malformed.string()}), 1);
    std::filesystem::remove(malformed);
    EXPECT_NE(RunClient({"--audio", "loud"}), 0);
    EXPECT_EQ(RunClient({"--frames", "1", "--tap", "10:640"}), 1) << "a tap needs both coordinates";
    EXPECT_EQ(RunClient({"--frames", "1", "--type", "ten:name"}), 1) << "the frame is a number";
}

}  // namespace
