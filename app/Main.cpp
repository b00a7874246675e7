// The client executable: reads the command line and runs the client.

#include "ClientApp.h"
#include "DevelopmentHomeAction.h"

#include "debug/CheckActionScript.h"
#include "engine/Log.h"
#include "shell/scenes/SceneList.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>

namespace {

/// "WIDTHxHEIGHT" in pixels, each from 1 to 16384.
bool ParseSize(const std::string& text, ClientOptions& options) {
    unsigned width = 0, height = 0;
    char end = 0;
    // The longest valid text, "16384x16384", has 11 characters. The trailing %c catches leftovers:
    // "1280x720" converts two values and passes, "1280x720p" converts three and is refused. A
    // sixth digit stops the match at the 'x', and a negative number wraps to a huge unsigned one
    // that the upper limit refuses.
    if (text.size() > 11 || std::sscanf(text.c_str(), "%5ux%5u%c", &width, &height, &end) != 2 || width < 1 ||
        height < 1 || width > 16384 || height > 16384)
        return false;
    // Written only once both numbers have passed, so a refused size leaves the options as they
    // were.
    options.width = static_cast<int>(width);
    options.height = static_cast<int>(height);
    return true;
}

/// "FRAME:X,Y" for a tap, "FRAME:TEXT" for typing.
std::optional<ScriptedInputStep> ParseStep(const std::string& text, bool tap) {
    ScriptedInputStep step;
    step.tap = tap;
    // The first colon splits, so typed text may hold more of them: "30:a:b" types "a:b" in frame
    // 30.
    const auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    try {
        std::size_t used = 0;
        step.frame = std::stoi(text.substr(0, colon), &used);
        // stoi stops quietly at the first character that is no digit, so the count it used must
        // reach the colon: "12a:5,5" uses 2 of 3 characters and is refused.
        if (used != colon || step.frame < 0) return std::nullopt;
    } catch (const std::exception&) {
        // stoi throws when there is no number before the colon and when the number does not fit an
        // int; both count as a malformed step.
        return std::nullopt;
    }
    const std::string rest = text.substr(colon + 1);
    if (!tap) {
        // Text is taken as it stands, spaces included, and may be empty.
        step.text = rest;
        return step;
    }
    char end = 0;
    // As in ParseSize, the extra %c refuses trailing characters: "640,360" gives x 640 and y 360,
    // "640,360px" gives nothing.
    if (std::sscanf(rest.c_str(), "%f,%f%c", &step.at.x, &step.at.y, &end) != 2) return std::nullopt;
    return step;
}

}  // namespace

int main(int argc, char** argv) {
    ClientOptions options;
    std::vector<std::string> taps, typed;
    std::string size, scenario;
    CLI::App app{"The game client."};
    app.add_option("--config", options.configPath, "Settings file (default: beside the executable)");
    app.add_flag("--headless", options.headless, "Run without a window");
    app.add_option("--frames", options.frames, "Stop after this many frames (0: run until quit)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", options.screenshotPath, "Write the last frame as PNG to this file (headless)");
    app.add_option("--frame-report", options.frameReportPath,
                   "Development: write a line a frame to this file (the scene, whether it switches, the main "
                   "thread's processor milliseconds of logic and of drawing); every frame is drawn, off-screen "
                   "when headless");
    app.add_option("--size", size, "The screen in pixels, as WIDTHxHEIGHT up to 16384x16384 (default 1280x720)");
    app.add_option("--audio", options.audio, "Sound backend: auto, sdl or null")
        ->check(CLI::IsMember({"auto", "sdl", "null"}));
    app.add_option("--tap", taps, "Headless: tap the screen point in the frame, as FRAME:X,Y (pixels, origin "
                                  "bottom left; repeatable). Scripted runs keep real time.");
    app.add_option("--scenario", scenario, "Play this story script alone on the built-in bundles (at most 1 MiB) "
                                           "and quit when it ends");
    app.add_option("--type", typed, "Headless: type the text in the frame, as FRAME:TEXT (repeatable)");
    uint32_t seed = 0;
    // The option pointer is kept so that its count can tell a seed given as 0 from no seed at all.
    auto* seedOption = app.add_option("--seed", seed, "Seed the random numbers (0 to 4294967295), so that a "
                                                      "headless run with the same input replays the same battle");
    int32_t questId = 0;
    auto* questOption = app.add_option("--quest", questId, "Development: start this quest with the first party "
                                                           "once the login reaches the home scene")
                            ->check(CLI::PositiveNumber);
    std::string openScreen;
    std::string screenNames;
    // The help text takes its names from the same map that --open is checked against, so a new
    // screen shows up in both. The map sorts by key, so "profile" is listed before "settings"
    // whatever the order in the initializer.
    for (const auto& [name, open] : DevelopmentHomeAction::Screens())
        screenNames += (screenNames.empty() ? "" : ", ") + name;
    auto* openOption = app.add_option("--open", openScreen, "Development: open this screen as its button would "
                                                            "once the login reaches the home scene (" +
                                                                screenNames + ")");
    std::string sceneName;
    auto* sceneOption = app.add_option("--scene", sceneName, "Development: switch to this scene (a SceneList name, "
                                                             "as Gacha) once the login reaches the home scene");
    std::string debugBattle;
    auto* debugBattleOption = app.add_option("--debug-battle", debugBattle,
                                             "Development: show the battle status overlay of this mode (None, "
                                             "ATK_DEF_Buff, AttrBute, Other) and the boss lane markers in "
                                             "every battle")
                                  ->check(CLI::IsMember({"None", "ATK_DEF_Buff", "AttrBute", "Other"}));
    std::string checkScript;
    auto* checkScriptOption = app.add_option("--check-script", checkScript,
                                             "Development: print the action-script validator's findings for this "
                                             "file and quit (code 0: none, 1: some, 2: unreadable); no window, no server");
    std::string contentRoot = "data/sample";
    app.add_option("--content-root", contentRoot, "Development: the content source tree whose Download folder the "
                                                  "\"prefab\" lines of --check-script name (default data/sample)");
    std::string gameServicePlayer;
    auto* gameServiceOption = app.add_option("--game-service-player", gameServicePlayer,
                                             "Development: the platform game service signs in as this player "
                                             "whenever asked (without it, every sign-in is refused)");
    // Returns from main on a parse error, a failed check or --help, so the code below sees only
    // arguments that parsed.
    CLI11_PARSE(app, argc, argv);
    // Comes before the other options are looked at: a check run ignores them, and its result is
    // the exit code.
    if (checkScriptOption->count() > 0) return CheckActionScript::CheckFile(checkScript, contentRoot, std::cout, std::cerr);
    if (openOption->count() > 0) {
        // Checked here so that a misspelt name ends the run with code 1 before the client starts,
        // not after a login.
        if (!DevelopmentHomeAction::Screens().contains(openScreen)) {
            engine::Log(engine::LogLevel::Error, "--open: no screen is named '" + openScreen + "'");
            return 1;
        }
        options.openScreen = openScreen;
    }
    if (sceneOption->count() > 0) {
        // FromName serves only as a test; the options carry the name itself.
        if (!SceneList::FromName(sceneName)) {
            engine::Log(engine::LogLevel::Error, "--scene: no scene is named '" + sceneName + "'");
            return 1;
        }
        options.sceneName = sceneName;
    }
    // From here on, options that were not given leave the defaults of ClientOptions in place.
    if (seedOption->count() > 0) options.seed = seed;
    if (debugBattleOption->count() > 0) options.debugBattle = debugBattle;
    if (gameServiceOption->count() > 0) options.gameServicePlayer = gameServicePlayer;
    if (questOption->count() > 0) options.questId = questId;
    // An empty size means the option was not given, which keeps the default screen.
    if (!size.empty() && !ParseSize(size, options)) {
        engine::Log(engine::LogLevel::Error, "--size: not WIDTHxHEIGHT: " + size);
        return 1;
    }
    // Both lists share one loop, the flag choosing the parser's form and the wording of the error.
    // All taps are queued before all typed texts, so the input list is grouped by kind and not
    // sorted by frame: a text for frame 5 follows a tap for frame 10.
    for (const auto& [texts, tap] : {std::pair{&taps, true}, std::pair{&typed, false}}) {
        for (const std::string& text : *texts) {
            const auto step = ParseStep(text, tap);
            if (!step) {
                engine::Log(engine::LogLevel::Error, std::string(tap ? "--tap" : "--type") + ": not FRAME:" +
                                                         (tap ? "X,Y" : "TEXT") + ": " + text);
                // One malformed step stops the whole run, since a script played with a gap would
                // do something else.
                return 1;
            }
            options.input.push_back(*step);
        }
    }
    if (!scenario.empty()) {
        // The script is read up front, so an unreadable file is reported before the client starts.
        auto text = ReadScenarioFile(scenario);
        if (!text) {
            engine::Log(engine::LogLevel::Error, text.Error());
            return 1;
        }
        options.scenarioText = std::move(*text);
    }
    // Scripted input implies --headless, so the flag need not be given with it.
    if (!options.input.empty()) options.headless = true;
    if (!options.screenshotPath.empty()) {
        options.headless = true;
        // 0 means running until quit, which would leave a screenshot without a last frame to
        // write, so a single frame is run. With --frames 30 the count stays 30.
        if (options.frames == 0) options.frames = 1;
    }
    // Only a path named on the command line must exist here; an empty one passes through for the
    // default.
    if (!options.configPath.empty() && !std::filesystem::is_regular_file(options.configPath)) {
        engine::Log(engine::LogLevel::Error, "settings file not found: " + options.configPath);
        return 1;
    }
    return RunClient(options);
}
