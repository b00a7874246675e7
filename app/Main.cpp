// The client executable: builds the runtime and the base scene, then steps frames.

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "shell/BaseScene.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>

namespace {

struct Options {
    std::string configPath;
    bool headless = false;
    int frames = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"The game client."};
    app.add_option("--config", options.configPath, "Settings file (default: beside the executable)");
    app.add_flag("--headless", options.headless, "Run without a window");
    app.add_option("--frames", options.frames, "Stop after this many frames (0: run until quit)")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);

    if (!options.configPath.empty() && !std::filesystem::is_regular_file(options.configPath)) {
        engine::Log(engine::LogLevel::Error, "settings file not found: " + options.configPath);
        return 1;
    }

    std::unique_ptr<engine::Clock> clock;
    if (options.headless) clock = std::make_unique<engine::ManualClock>();
    else clock = std::make_unique<engine::SystemClock>();
    engine::Runtime runtime(*clock, engine::NullRenderer::Instance());
    BuildBaseScene(runtime);
    runtime.Run(options.frames);
    runtime.NotifyApplicationQuit();
    return 0;
}
