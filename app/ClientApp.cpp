#include "ClientApp.h"

#include "engine/BuiltinResources.h"
#include "engine/Bundle.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/FileBytes.h"
#include "engine/Input.h"
#include "engine/InputServices.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SdlInputSource.h"
#include "engine/SdlRenderer.h"
#include "engine/ViewTemplate.h"
#include "platform/Audio.h"
#include "platform/AudioPlayer.h"
#include "platform/DesktopNative.h"
#include "platform/MoviePlayer.h"
#include "sdk/accounts/Config.h"
#include "sdk/core/AndroidPlatform.h"
#include "sdk/core/Language.h"
#include "sdk/core/Logger.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/core/Platform.h"
#include "shell/ApplicationNotification.h"
#include "shell/ApplicationTime.h"
#include "shell/BaseScene.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"

#include <filesystem>
#include <memory>
#include <span>

namespace {

using engine::Log;
using engine::LogLevel;

/// Headless runs draw nothing unless a screenshot is wanted; windowed runs draw into a window, or
/// nowhere when no window can be opened.
std::unique_ptr<engine::SdlRenderer> MakeRenderer(const ClientOptions& options) {
    const int width = engine::Screen::DefaultWidth, height = engine::Screen::DefaultHeight;
    if (!options.screenshotPath.empty()) {
        auto renderer = engine::SdlRenderer::Headless(width, height);
        if (renderer) return std::move(renderer).Value();
        Log(LogLevel::Error, renderer.Error());
        return nullptr;
    }
    if (options.headless) return nullptr;
    auto renderer = engine::SdlRenderer::Windowed("Talvane", width, height);
    if (renderer) return std::move(renderer).Value();
    Log(LogLevel::Warning, renderer.Error() + "; running without drawing");
    return nullptr;
}

platform::AudioBackendChoice AudioChoice(const ClientOptions& options) {
    if (options.audio == "sdl") return platform::AudioBackendChoice::Sdl;
    if (options.audio == "null" || options.headless) return platform::AudioBackendChoice::Null;
    return platform::AudioBackendChoice::Sdl;
}

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The title music from the built-in cue sheets; null when they are missing (logged).
std::unique_ptr<platform::AudioPlayer> PlayTitleMusic(platform::Audio& audio, const engine::BuiltinResources& builtins) {
    const auto config = builtins.ReadBytes("quillhaven.acf");
    const auto sheetBytes = builtins.ReadBytes("BuildInAndroid/Bgm/bgm001.acb");
    if (!config || !sheetBytes) {
        Log(LogLevel::Warning, "built-in sound files are missing; playing nothing");
        return nullptr;
    }
    if (auto registered = audio.RegisterAcf(Bytes(*config)); !registered) {
        Log(LogLevel::Warning, "audio configuration: " + registered.Error());
        return nullptr;
    }
    auto sheet = audio.LoadCueSheet(Bytes(*sheetBytes));
    if (!sheet) {
        Log(LogLevel::Warning, "title music: " + sheet.Error());
        return nullptr;
    }
    auto player = audio.CreatePlayer();
    player->SetCue(std::move(sheet).Value(), "bgm001");
    player->Start();
    Log(LogLevel::Info, "playing bgm001 through the " + std::string(audio.BackendName()) + " audio backend");
    return player;
}

/// The sample title screen, until the scene manager shows the real start scene.
void ShowTitle(engine::Runtime& runtime, const std::shared_ptr<engine::BuiltinResources>& builtins) {
    const auto path = builtins->Root() / "BuildInAndroid/UiScene/Pack_Title.assetbundle";
    auto bundle = engine::Bundle::FromFile(path, {.builtins = builtins});
    if (!bundle) {
        Log(LogLevel::Warning, "title bundle: " + bundle.Error());
        return;
    }
    if (auto title = bundle.Value()->Load<engine::ViewTemplate>("Title.prefab")) title->Instantiate(runtime);
    else Log(LogLevel::Warning, "title bundle holds no Title.prefab");
}

/// The settings (from --config, or the development settings beside the executable), the cache folder
/// and the persistent key-value store. False when the settings cannot be used (logged).
bool LoadGameState(const ClientOptions& options) {
    GameConfig::SetPersistentDataPath(Tessera::Platform::GetPersistentDirectoryPath());
    const std::filesystem::path settings = options.configPath.empty()
        ? GameConfig::DefaultSettingsFile(engine::BuiltinResources::BesideExecutable().parent_path())
        : std::filesystem::path(options.configPath);
    if (auto loaded = GameConfig::Load(settings); !loaded) {
        Log(LogLevel::Error, loaded.Error());
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(GameConfig::GameCachePath(), error);
    if (error) Log(LogLevel::Warning, "cache folder: " + error.message());
    PlayerCaches::Load();
    return true;
}

/// A component on an object of its own that lives for the whole run.
template <typename T>
void AddRunLong(engine::Runtime& runtime, const char* name) {
    engine::Object& object = runtime.CreateObject(name);
    runtime.DontDestroyOnLoad(object);
    object.AddComponent<T>();
}

}  // namespace

int RunClient(const ClientOptions& options) {
    std::unique_ptr<engine::Clock> clock;
    if (options.headless) clock = std::make_unique<engine::ManualClock>();
    else clock = std::make_unique<engine::SystemClock>();
    const std::unique_ptr<engine::SdlRenderer> renderer = MakeRenderer(options);
    if (!options.screenshotPath.empty() && !renderer) return 1;
    engine::Renderer& drawTo = renderer ? static_cast<engine::Renderer&>(*renderer) : engine::NullRenderer::Instance();

    engine::Runtime runtime(*clock, drawTo);
    engine::RegisterEngineComponents(runtime.Registry());
    runtime.Registry().Add<platform::MoviePlayer>("MoviePlayer");
    RegisterShellControls(runtime.Registry());
    RegisterShellViews(runtime.Registry());
    platform::DesktopNative native(runtime);
    Tessera::NativeBridge::Install(&native);
    Tessera::AndroidPlatform::InstallPersistentDirectory();
    Tessera::Logger::BootStrap();
    Tessera::MainThreadDispatcher::Initialize();
    if (!LoadGameState(options)) return 1;

    engine::Preferences preferences(std::filesystem::path(Tessera::Platform::GetPersistentDirectoryPath()) /
                                    "preferences.json");
    if (auto loaded = preferences.Load(); !loaded) Log(LogLevel::Warning, "preferences: " + loaded.Error());
    Tessera::Localization::Language::UsePreferences(&preferences);
    Tessera::Accounts::Config::UsePreferences(&preferences);

    auto& input = runtime.Service<engine::InputServices>();
    if (!options.headless) input.GetInput().SetSource(std::make_unique<engine::SdlInputSource>(runtime));

    const auto builtins = std::make_shared<engine::BuiltinResources>(engine::BuiltinResources::BesideExecutable());
    platform::Audio audio(AudioChoice(options));
    audio.UpdateWith(runtime);
    const auto music = PlayTitleMusic(audio, *builtins);

    BuildBaseScene(runtime);
    AddRunLong<Talvane::ApplicationTime>(runtime, "ApplicationTime");
    AddRunLong<ApplicationNotification>(runtime, "ApplicationNotification");
    ShowTitle(runtime, builtins);
    runtime.Run(options.frames);
    runtime.NotifyApplicationQuit();
    Tessera::Accounts::Config::UsePreferences(nullptr);
    Tessera::Localization::Language::UsePreferences(nullptr);
    Tessera::NativeBridge::Install(nullptr);

    if (!options.screenshotPath.empty()) {
        if (auto saved = renderer->SavePng(options.screenshotPath); !saved) {
            Log(LogLevel::Error, saved.Error());
            return 1;
        }
    }
    return 0;
}
