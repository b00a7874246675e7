#pragma once
// The client assembled: the runtime with its renderer, input, sound, settings, platform stand-ins,
// registered views and seams, and the start scene. The executable runs it; tests build the same
// client in-process on a manual clock and drive it frame by frame.

#include "engine/Math.h"
#include "engine/Result.h"
#include "engine/Screen.h"
#include "shell/scenes/SceneList.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Clock;
class Renderer;
class Runtime;
class ScriptedInputSource;
}  // namespace engine

/// One step of a headless run's scripted input, given at the start of its frame.
struct ScriptedInputStep {
    int frame = 0;
    bool tap = true;         ///< a tap at `at` (pressed in this frame, released in the next), else typed text
    engine::Vector2 at;      ///< screen pixels
    std::string text;
};

struct ClientOptions {
    std::string configPath;
    std::string builtinFolder;  ///< the built-in resources; empty: "builtin" beside the executable
    bool headless = false;
    /// The screen in pixels: the window's or the headless picture's size, and the runtime's screen.
    int width = engine::Screen::DefaultWidth;
    int height = engine::Screen::DefaultHeight;
    int frames = 0;
    std::string screenshotPath;
    /// A development run's frame report ("--frame-report"): a line a frame (FrameReport); empty: none.
    /// The executable then draws every frame, off-screen when headless.
    std::string frameReportPath;
    std::string audio = "auto";  ///< "auto" (SDL unless headless), "sdl" or "null"
    /// Touches and typing of a headless run, by frame. With steps, the run keeps real time (30 frames a
    /// second), so that the frames leave the server time to answer as a player would.
    std::vector<ScriptedInputStep> input;
    /// A story scene's script: the run plays it alone (no splash, login or server) on the built-in
    /// bundles and quits once its view is gone. Headless runs keep the frame clock even with input.
    std::optional<std::string> scenarioText;
    /// Seeds the runtime's shared generator, from which every battle draw comes, so that a headless run
    /// with the same input replays the same battle; none: seeded from the system's entropy source.
    std::optional<uint32_t> seed;
    /// A development start: once the login hands the player over to the home scene, this quest starts
    /// with the first party and no friend ("--quest").
    std::optional<int32_t> questId;
    /// A development start: once the login hands the player over to the home scene, this screen opens
    /// as its button would ("--open"); a name DevelopmentHomeAction::Screens lacks fails Create.
    std::optional<std::string> openScreen;
    /// A development start: once the login hands the player over to the home scene, the scene of this
    /// SceneList name follows ("--scene"); an unknown name fails Create.
    std::optional<std::string> sceneName;
    /// A development start: every battle scene gets the status overlay of this mode and every boss its
    /// lane markers ("--debug-battle"; a BattleDebugParam mode name).
    std::optional<std::string> debugBattle;
    /// The program that opens external addresses (mail, store pages); empty: the desktop's own.
    std::string urlOpener;
    /// A development start: the platform game service signs in as this player, at once, whenever asked
    /// ("--game-service-player"); none: every sign-in is refused at once.
    std::optional<std::string> gameServicePlayer;
};

class ClientApp {
public:
    /// Builds the client on the clock and the renderer, which must outlive it. Fails when the
    /// settings cannot be used; the message names the setting, never a value. Headless clients take
    /// their input from a script (ScriptedInput), windowed ones from SDL.
    static engine::Result<std::unique_ptr<ClientApp>> Create(const ClientOptions& options, engine::Clock& clock,
                                                             engine::Renderer& renderer);
    ClientApp(const ClientApp&) = delete;
    ClientApp& operator=(const ClientApp&) = delete;
    /// Tells the views that the application quits (unless KillOnDestruction was called) and takes the
    /// seams back.
    ~ClientApp();
    /// The destructor ends the client as the phone kills a process: the seams are taken back, but no
    /// view hears that the application quits.
    void KillOnDestruction();

    engine::Runtime& Runtime();
    void Step(int frames = 1);
    /// Steps until quit is requested, or for maxFrames frames when positive, giving each step of the
    /// input script in its frame.
    void Run(int maxFrames, const std::vector<ScriptedInputStep>& input = {});

    /// 1 once a "--scenario" run could not start its story view (it then quits), else 0.
    int ExitCode() const;
    /// The script a headless client reads its touches and keys from; nullptr for a windowed one.
    engine::ScriptedInputSource* ScriptedInput();
    /// A touch pressed at the screen point in one frame and released in the next (steps 2 frames).
    void Tap(engine::Vector2 screenPoint);
    /// The scene the scene manager shows or loads; None before it exists.
    SceneList::Scene ActiveScene() const;
    /// True while the scene manager is between two scenes.
    bool SwitchingScene() const;

private:
    struct Impl;
    explicit ClientApp(std::unique_ptr<Impl> impl);
    /// One frame, and its line in the frame report when there is one.
    void StepFrame();
    std::unique_ptr<Impl> impl_;
};

/// The file of the persistent folder in which the stand-in store ("store": "standin") keeps the
/// purchases it charged and that were not consumed.
constexpr const char* StandInStoreFileName = "standin_store.json";

/// The script of a "--scenario" run: the file's text; a failure naming the file when it is missing,
/// unreadable or larger than MaxScenarioFileSize.
constexpr std::uintmax_t MaxScenarioFileSize = 1024 * 1024;
engine::Result<std::string> ReadScenarioFile(const std::string& path);

/// Runs the client until it quits or has stepped options.frames frames; returns the exit code.
int RunClient(const ClientOptions& options);
