#pragma once
// The client's start-up: the runtime with its renderer, input, sound and start scene.

#include <string>

struct ClientOptions {
    std::string configPath;
    bool headless = false;
    int frames = 0;
    std::string screenshotPath;
    std::string audio = "auto";  ///< "auto" (SDL unless headless), "sdl" or "null"
};

/// Runs the client until it quits or has stepped options.frames frames; returns the exit code.
int RunClient(const ClientOptions& options);
