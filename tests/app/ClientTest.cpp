#include "engine/PngDecoder.h"

#include "engine/Asset.h"
#include "engine/FileBytes.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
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

/// The picture of a headless run with the arguments and "--screenshot"; none (and a test failure)
/// when the run or the picture fails.
std::shared_ptr<engine::Texture> Screenshot(std::vector<std::string> arguments) {
    const auto shot = std::filesystem::temp_directory_path() / ("client-shot-" + std::to_string(getpid()) + ".png");
    arguments.insert(arguments.end(), {"--headless", "--screenshot", shot.string()});
    EXPECT_EQ(RunClient(arguments), 0);
    const auto bytes = engine::ReadFileBytes(shot);
    std::filesystem::remove(shot);
    if (!bytes) return nullptr;
    auto decoded = engine::DecodePng(*bytes);
    EXPECT_TRUE(decoded) << decoded.Error();
    return decoded ? std::move(decoded).Value() : nullptr;
}

TEST(ClientTest, HeadlessScreenshotShowsTheSampleTitle) {
    // The splash lasts about 9 s (some 270 frames) before the title shows.
    const auto shot = Screenshot({"--frames", "600"});
    ASSERT_TRUE(shot);
    const engine::Texture& picture = *shot;
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);

    // Not blank: a good share of the pixels differ from the top-left (background) pixel.
    const auto& rgba = picture.rgba;
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i] != rgba[0] || rgba[i + 1] != rgba[1] || rgba[i + 2] != rgba[2]) ++differing;
    EXPECT_GT(differing, rgba.size() / 4 / 20);
}

TEST(ClientTest, AWideHeadlessScreenshotShowsTheTiledBandsBesideTheTitle) {
    const auto shot = Screenshot({"--frames", "400", "--size", "2436x1125"});
    ASSERT_TRUE(shot);
    const engine::Texture& picture = *shot;
    ASSERT_EQ(picture.width, 2436);
    ASSERT_EQ(picture.height, 1125);

    // The design area is 1136 x 640 scaled to the height: about 220 pixels are left on each side,
    // which show the tile picture: mostly its dark ground, with its lattice and centre colours.
    const auto tileGround = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 4;
        return picture.rgba[i] == 22 && picture.rgba[i + 1] == 26 && picture.rgba[i + 2] == 52;
    };
    for (const int from : {0, picture.width - 210}) {
        int ground = 0, all = 0;
        for (int y = 0; y < picture.height; y += 3)
            for (int x = from; x < from + 210; x += 3, ++all) ground += tileGround(x, y);
        EXPECT_GT(ground, all / 2) << "the band from x " << from;
    }
    int inside = 0;
    for (int y = 0; y < picture.height; y += 3)
        for (int x = 300; x < picture.width - 300; x += 3) inside += tileGround(x, y);
    EXPECT_LT(inside, 100) << "the title covers the design area";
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
    EXPECT_EQ(RunClient({"--frames", "1", "--size", "2436"}), 1) << "a size needs both sides";
    EXPECT_EQ(RunClient({"--frames", "1", "--size", "0x600"}), 1);
}

}  // namespace
