// The client executable: reads the command line and runs the client.

#include "ClientApp.h"

#include "engine/Log.h"

#include <CLI/CLI.hpp>

#include <filesystem>

int main(int argc, char** argv) {
    ClientOptions options;
    CLI::App app{"The game client."};
    app.add_option("--config", options.configPath, "Settings file (default: beside the executable)");
    app.add_flag("--headless", options.headless, "Run without a window");
    app.add_option("--frames", options.frames, "Stop after this many frames (0: run until quit)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", options.screenshotPath, "Write the last frame as PNG to this file (headless)");
    app.add_option("--audio", options.audio, "Sound backend: auto, sdl or null")
        ->check(CLI::IsMember({"auto", "sdl", "null"}));
    CLI11_PARSE(app, argc, argv);
    if (!options.screenshotPath.empty()) {
        options.headless = true;
        if (options.frames == 0) options.frames = 1;
    }
    if (!options.configPath.empty() && !std::filesystem::is_regular_file(options.configPath)) {
        engine::Log(engine::LogLevel::Error, "settings file not found: " + options.configPath);
        return 1;
    }
    return RunClient(options);
}
