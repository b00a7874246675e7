#include "ClientApp.h"

#include "content/AnimationSePlay.h"
#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "content/download/ContentDownloadViews.h"
#include "engine/BuiltinResources.h"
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
#include "platform/Audio.h"
#include "platform/DesktopNative.h"
#include "platform/MoviePlayer.h"
#include "platform/PushMessagingDesktop.h"
#include "sdk/accounts/Config.h"
#include "sdk/core/AndroidPlatform.h"
#include "sdk/core/Language.h"
#include "sdk/core/Logger.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/core/Platform.h"
#include "shell/ApplicationNotification.h"
#include "shell/ApplicationRequestClock.h"
#include "shell/ApplicationTime.h"
#include "shell/CommonRequestPopups.h"
#include "shell/PushMessagingManager.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "shell/scenes/RuntimeInitializeOnLoadMethods.h"
#include "shell/scenes/StartScene.h"
#include "state/GameConfig.h"
#include "state/possession/PossessionAnswers.h"
#include "state/progress/MasterDerivedSaveData.h"
#include "state/progress/QuestProgressClock.h"
#include "ui/StretchTimeUtilAnimator.h"

#include <filesystem>
#include <memory>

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

/// The settings (from --config, or the development settings beside the executable). False when the
/// settings cannot be used (logged).
bool LoadGameState(const ClientOptions& options) {
    GameConfig::SetPersistentDataPath(Tessera::Platform::GetPersistentDirectoryPath());
    const std::filesystem::path settings = options.configPath.empty()
        ? GameConfig::DefaultSettingsFile(engine::BuiltinResources::BesideExecutable().parent_path())
        : std::filesystem::path(options.configPath);
    if (auto loaded = GameConfig::Load(settings); !loaded) {
        Log(LogLevel::Error, loaded.Error());
        return false;
    }
    return true;
}

/// The quest rules compare event periods with the application clock; the quest map's start keeps its
/// default until the quest record registers it.
class ShellQuestProgressClock final : public QuestProgressClock {
public:
    DateTime GetApplicationTime() const override { return Talvane::ApplicationTime::GetApplicationTime(); }
};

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
    runtime.Registry().Add<AnimationSePlay>("AnimationSePlay");
    RegisterShellControls(runtime.Registry());
    RegisterShellViews(runtime.Registry());
    RegisterSceneViews(runtime.Registry());
    RegisterContentDownloadViews(runtime.Registry());
    platform::DesktopNative native(runtime);
    Tessera::NativeBridge::Install(&native);
    Tessera::AndroidPlatform::InstallPersistentDirectory();
    Tessera::Logger::BootStrap();
    Tessera::MainThreadDispatcher::Initialize();
    if (!LoadGameState(options)) return 1;
    RuntimeInitializeOnLoadMethods::Install(runtime);

    engine::Preferences preferences(std::filesystem::path(Tessera::Platform::GetPersistentDirectoryPath()) /
                                    "preferences.json");
    if (auto loaded = preferences.Load(); !loaded) Log(LogLevel::Warning, "preferences: " + loaded.Error());
    Tessera::Localization::Language::UsePreferences(&preferences);
    Tessera::Accounts::Config::UsePreferences(&preferences);

    auto& input = runtime.Service<engine::InputServices>();
    if (!options.headless) input.GetInput().SetSource(std::make_unique<engine::SdlInputSource>(runtime));

    const auto builtins = std::make_shared<engine::BuiltinResources>(engine::BuiltinResources::BesideExecutable());
    AssetBundleCache::UseBuiltinResources(builtins);
    StretchTimeUtilAnimator::Register();
    const auto audio = std::make_shared<platform::Audio>(AudioChoice(options));
    audio->UpdateWith(runtime);
    SoundManager::UseAudio(audio);
    AddRunLong<Talvane::ApplicationTime>(runtime, "ApplicationTime");
    Talvane::ApplicationRequestClock::Register();
    static ShellQuestProgressClock questProgressClock;
    SetQuestProgressClock(&questProgressClock);
    MasterDerivedSaveData::Register();
    PossessionAnswers::Register();
    AddRunLong<ApplicationNotification>(runtime, "ApplicationNotification");
    AddRunLong<SoundManager>(runtime, "SoundManager");
    CommonRequestPopups requestPopups;
    SetRequestPopups(&requestPopups);
    const auto push = std::make_shared<platform::PushMessagingDesktop>();
    platform::PushMessaging::StepEachFrame(push, runtime);
    PushMessagingManager::UseClient(push.get());
    AddRunLong<PushMessagingManager>(runtime, "PushMessagingManager");
    BuildStartScene(runtime);
    runtime.Run(options.frames);
    runtime.NotifyApplicationQuit();
    PushMessagingManager::UseClient(nullptr);
    SetRequestPopups(nullptr);
    SoundManager::UseAudio(nullptr);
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
