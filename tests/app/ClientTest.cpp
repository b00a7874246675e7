#include "engine/PngDecoder.h"

#include "ClientProcess.h"
#include "FrameReport.h"
#include "engine/Asset.h"
#include "engine/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using app_test::RunClientProcess;

/// The picture of a headless run with the arguments and "--screenshot"; none (and a test failure)
/// when the run or the picture fails.
std::shared_ptr<engine::Texture> Screenshot(std::vector<std::string> arguments) {
    const auto shot = std::filesystem::temp_directory_path() / ("client-shot-" + std::to_string(getpid()) + ".png");
    arguments.insert(arguments.end(), {"--headless", "--screenshot", shot.string()});
    EXPECT_EQ(RunClientProcess(arguments), 0);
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

TEST(ClientTest, AFrameReportGivesEveryFrameItsSceneAndTheProcessorTimeOfItsLogicAndDrawing) {
    // Past the splash (some 240 frames) into the title, without a server.
    constexpr int Frames = 300;
    const auto report = std::filesystem::temp_directory_path() / ("client-frames-" + std::to_string(getpid()) + ".tsv");
    ASSERT_EQ(RunClientProcess({"--headless", "--frames", std::to_string(Frames), "--frame-report", report.string()}), 0);
    std::ifstream in(report);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, FrameReport::Header);
    std::vector<std::string> scenes;
    int frames = 0, switching = 0, switchStarts = 0, drawn = 0, lastSwitching = 0;
    double logic = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int frame = 0, switches = -1;
        std::string scene;
        double logicMs = -1, drawingMs = -1;
        ASSERT_TRUE(fields >> frame >> scene >> switches >> logicMs >> drawingMs) << line;
        EXPECT_EQ(frame, ++frames);
        if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
        switching += switches;
        switchStarts += switches == 1 && lastSwitching == 0;
        lastSwitching = switches;
        drawn += drawingMs > 0;
        logic += logicMs;
    }
    std::filesystem::remove(report);
    EXPECT_EQ(frames, Frames);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Splash", "Title"}));
    EXPECT_GT(switching, 0) << "the switch to the title is marked";
    // The switch waits for worker threads, so its length in frames varies with the machine's load.
    EXPECT_EQ(switchStarts, 1) << "one run of frames is marked";
    EXPECT_EQ(drawn, Frames) << "every frame is drawn off-screen";
    EXPECT_GT(logic, 0);
    EXPECT_EQ(RunClientProcess({"--headless", "--frames", "1", "--frame-report", "/nonexistent/frames.tsv"}), 1);
}

TEST(ClientTest, RefusesAMissingOrMalformedSettingsFileAndBadOptions) {
    EXPECT_EQ(RunClientProcess({"--headless", "--frames", "1", "--config", "/nonexistent/settings.json"}), 1);
    const auto malformed = std::filesystem::temp_directory_path() / ("client-settings-" + std::to_string(getpid()));
    std::ofstream(malformed) << "{\"host\": ";
    EXPECT_EQ(RunClientProcess({"--headless", "--frames", "1", "--config", malformed.string()}), 1);
    std::filesystem::remove(malformed);
    EXPECT_NE(RunClientProcess({"--audio", "loud"}), 0);
    EXPECT_EQ(RunClientProcess({"--frames", "1", "--tap", "10:640"}), 1) << "a tap needs both coordinates";
    EXPECT_EQ(RunClientProcess({"--frames", "1", "--type", "ten:name"}), 1) << "the frame is a number";
    EXPECT_EQ(RunClientProcess({"--frames", "1", "--size", "2436"}), 1) << "a size needs both sides";
    EXPECT_EQ(RunClientProcess({"--frames", "1", "--size", "0x600"}), 1);
    EXPECT_EQ(RunClientProcess({"--frames", "1", "--open", "nowhere"}), 1) << "no screen of that name";
    EXPECT_EQ(RunClientProcess({"--frames", "1", "--scene", "Nowhere"}), 1) << "no scene of that name";
}

}  // namespace
