/*
 * Assembles the client from its options, steps it frame by frame and takes it down again.
 * RunClient chooses the clock and the renderer, lets ClientApp::Create build the rest on them,
 * runs the frames and saves the screenshot once the client is gone. Create first checks the option
 * names, then loads the settings, lends out preferences, input and sound, registers the seams and
 * builds a start scene, in an order where later steps read what earlier ones installed. Impl owns
 * the objects whose addresses process-wide setters hold, so the destructor clears those setters
 * before Impl goes. Development options add actions that wait for the home scene.
 */
#include "ClientApp.h"
#include "ClientAccountScreens.h"
#include "ClientMenuDestinations.h"
#include "DevelopmentHomeAction.h"
#include "FrameReport.h"
#include "QuestMapHomeAnswers.h"

#include "battle/BattleComponents.h"
#include "battle/enemies/BattleEnemies.h"
#include "battle/flow/Battle.h"
#include "battle/flow/BattleField.h"
#include "battle/hud/BattleHud.h"
#include "battle/party/BattleParty.h"
#include "battle/rules/BattleRules.h"
#include "content/AnimationSePlay.h"
#include "content/AssetBundleCache.h"
#include "debug/DebugBattle.h"
#include "debug/DebugComponents.h"
#include "debug/DebugViewPreloads.h"
#include "content/SoundManager.h"
#include "content/download/ContentDownloadViews.h"
#include "engine/BuiltinResources.h"
#include "events/banner/Banner.h"
#include "events/banner/BannerViews.h"
#include "events/challenge/ChallengeViews.h"
#include "events/challengelist/ChallengeList.h"
#include "home/friends/FriendListItem.h"
#include "home/friends/FriendFollowConfirmAfterQuest.h"
#include "home/friends/FriendSelect.h"
#include "home/friends/HomeFriendsViews.h"
#include "events/loginbonus/LoginBonusComponents.h"
#include "events/present/ReceiveResultPopups.h"
#include "events/top/ProvisionalCharactersAnswer.h"
#include "events/top/EventTopQuestEvents.h"
#include "events/top/EventTopViews.h"
#include "events/top/EventQuestResultPopups.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/Input.h"
#include "engine/InputServices.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/ScriptedInputSource.h"
#include "engine/SdlInputSource.h"
#include "engine/SdlRenderer.h"
#include "home/HomeViews.h"
#include "home/MainMenuSceneOverlay.h"
#include "net/request/MirrorNoticeTargets.h"
#include "platform/Audio.h"
#include "platform/DesktopNative.h"
#include "platform/MoviePlayer.h"
#include "platform/GameServicesClient.h"
#include "platform/PushMessagingDesktop.h"
#include "platform/SocialLogin.h"
#include "platform/StandInStore.h"
#include "platform/SkeletonAnimation.h"
#include "quest/QuestComponents.h"
#include "quest/entry/QuestEntryAnswers.h"
#include "quest/map/QuestMapPreload.h"
#include "quest/results/QuestResultAnswers.h"
#include "roster/RosterViewPreloads.h"
#include "roster/RosterViews.h"
#include "sdk/accounts/Config.h"
#include "sdk/accounts/WWWCreator.h"
#include "sdk/accounts/WWWWorker.h"
#include "sdk/accounts/WebClientTransport.h"
#include "sdk/billing/BillingPlatform.h"
#include "sdk/billing/BillingService.h"
#include "sdk/core/AndroidPlatform.h"
#include "sdk/core/Language.h"
#include "sdk/core/Logger.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/core/PlatformGameService.h"
#include "sdk/core/Platform.h"
#include "sdk/core/Config.h"
#include "sdk/core/WebView.h"
#include "sdk/core/WebViewRawImageWin32.h"
#include "sdk/core/WebViewWin32.h"
#include "sdk/net/Config.h"
#include "sdk/net/FetchingWebView.h"
#include "sdk/net/HTTPService.h"
#include "sdk/net/TrustStore.h"
#include "scenario/ScenarioComponents.h"
#include "scenario/view/Avg.h"
#include "scenario/view/AvgPresence.h"
#include "script/EffectWaitingAnimation.h"
#include "script/ScriptComponents.h"
#include "script/TvActionScriptViewPlayers.h"
#include "settings/datalink/DataLinkAutoLinkAnswer.h"
#include "settings/datalink/DataLinkManager.h"
#include "settings/datalink/SettingsDatalinkViews.h"
#include "settings/options/Option.h"
#include "settings/options/SettingsOptionsViews.h"
#include "settings/tutorial/TutorialComponents.h"
#include "settings/tutorial/TutorialDescriptionPopups.h"
#include "settings/tutorial/TutorialManager.h"
#include "settings/tutorial/TutorialScriptWait.h"
#include "sdk/storage/BindablePreferences.h"
#include "shell/ApplicationNotification.h"
#include "shell/ApplicationRequestClock.h"
#include "shell/ApplicationTime.h"
#include "shell/CommonRequestPopups.h"
#include "shell/GameAchievementSource.h"
#include "shell/MasterSystemMessages.h"
#include "shell/PopupBase.h"
#include "shell/PushMessagingManager.h"
#include "shell/ShellControls.h"
#include "shell/StoryViewPresence.h"
#include "shell/ViewTypes.h"
#include "shell/scenes/RuntimeInitializeOnLoadMethods.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNeighbours.h"
#include "shell/scenes/StartScene.h"
#include "shop/BillingManagerPorts.h"
#include "gacha/GachaRoot.h"
#include "gacha/GachaViews.h"
#include "shop/ShopViews.h"
#include "state/GameConfig.h"
#include "state/possession/PossessionAnswers.h"
#include "state/progress/MasterDerivedSaveData.h"
#include "state/progress/QuestProgressClock.h"
#include "state/session/MenuCharacterVoiceTable.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "state/session/TemporaryScriptData.h"
#include "ui/StretchTimeUtilAnimator.h"
#include "ui/UiViews.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <utility>

namespace {

using engine::Log;
using engine::LogLevel;

/// Headless runs draw nothing unless a screenshot or a frame report is wanted; windowed runs draw
/// into a window, or nowhere when no window can be opened.
std::unique_ptr<engine::SdlRenderer> MakeRenderer(const ClientOptions& options) {
    const int width = options.width, height = options.height;
    // A screenshot takes this branch in a windowed run too, so no window opens for it. A null
    // result here means a failed renderer: RunClient gives up when a screenshot was wanted and
    // otherwise goes on with the NullRenderer.
    if (!options.screenshotPath.empty() || (options.headless && !options.frameReportPath.empty())) {
        auto renderer = engine::SdlRenderer::Headless(width, height);
        if (renderer) return std::move(renderer).Value();
        Log(LogLevel::Error, renderer.Error());
        return nullptr;
    }
    // No renderer is the normal case for a headless run that writes neither picture nor report, so
    // nothing is logged.
    if (options.headless) return nullptr;
    auto renderer = engine::SdlRenderer::Windowed("Talvane", width, height);
    if (renderer) return std::move(renderer).Value();
    Log(LogLevel::Warning, renderer.Error() + "; running without drawing");
    return nullptr;
}

/// A screenshot run draws only the frame it writes: the last, in which quit is asked for or the frame
/// count is reached. The other frames still run their render phase; only the drawing is left out.
void DrawOnlyTheLastFrame(engine::SdlRenderer& renderer, const engine::Runtime& runtime, int frames) {
    // With 120 frames already counted and 60 to run, the last frame is 180. Without a frame limit,
    // -1 matches no frame number, which leaves the quit request as the one reason to draw.
    const std::int64_t last = frames > 0 ? runtime.FrameCount() + frames : -1;
    renderer.DrawOnlyWhen(
        [last](const engine::Runtime& running) { return running.QuitRequested() || running.FrameCount() == last; });
}

// An explicit "sdl" wins over headless, so a headless run can still use the SDL back-end. Any name
// other than "sdl" and "null" acts as "auto": Null when headless, Sdl in a window.
platform::AudioBackendChoice AudioChoice(const ClientOptions& options) {
    if (options.audio == "sdl") return platform::AudioBackendChoice::Sdl;
    if (options.audio == "null" || options.headless) return platform::AudioBackendChoice::Null;
    return platform::AudioBackendChoice::Sdl;
}

/// The settings (from --config, or the development settings beside the executable), and the extra
/// authority they name for the HTTP layer.
engine::Result<void> LoadGameState(const ClientOptions& options) {
    // Create has installed the persistent directory by now; this call hands its path to the
    // settings before they are loaded.
    GameConfig::SetPersistentDataPath(Tessera::Platform::GetPersistentDirectoryPath());
    const std::filesystem::path settings = options.configPath.empty()
        ? GameConfig::DefaultSettingsFile(engine::BuiltinResources::BesideExecutable().parent_path())
        : std::filesystem::path(options.configPath);
    if (auto loaded = GameConfig::Load(settings); !loaded) return loaded;
    // Set before Create starts the read-ahead of the trust store, which takes this file's path as
    // its argument. An empty setting leaves the network configuration untouched.
    if (!GameConfig::ExtraCaFile().empty()) Tessera::Network::Config::SetExtraCaFile(GameConfig::ExtraCaFile());
    return {};
}

/// With a browser service in the settings, the desktop web view shows the frames it renders; its cache
/// and cookies go to the run's folders.
void UseBrowserServiceOfSettings() {
    Tessera::Web::BrowserServiceSettings service = GameConfig::BrowserService();
    // Without a configured service the back-end factory that Create set just before stays in
    // charge, and pages are fetched without being drawn.
    if (!service.Configured()) return;
    // The folders come from the run, not from the settings, so they are filled into this local
    // copy before it is passed on. Both paths depend on LoadGameState having run.
    service.cacheFolder = GameConfig::GameCachePath();
    service.dataFolder = Tessera::Platform::GetPersistentDirectoryPath();
    Tessera::Web::WebViewWin32::UseBrowserService(service);
}

/// The store of the settings: "development" makes the development back-end, which answers by itself;
/// otherwise the platform's back-end runs, on the desktop over the stand-in store plug-in with
/// "standin" (its owned purchases kept in the persistent folder, so that a restarted client finds
/// them), else over no store at all.
Tessera::Billing::BillingPlatform StoreBillingPlatform() {
    // The development store overrides the platform: Other is returned whatever
    // CurrentBillingPlatform would say. RegisterSeams asks for this once, so the settings must be
    // loaded before the seams are registered.
    if (GameConfig::Store() == GameConfig::DevelopmentStore) return Tessera::Billing::BillingPlatform::Other;
    return Tessera::Billing::CurrentBillingPlatform();
}

void UseStoreOfSettings(platform::DesktopNative& native) {
    if (GameConfig::Store() != GameConfig::StandInStore) return;
    platform::StandInStoreOptions store;
    store.packageName = native.getPackageName();
    store.ownedFile = std::filesystem::path(Tessera::Platform::GetPersistentDirectoryPath()) / StandInStoreFileName;
    native.UseStore(std::make_shared<platform::StandInStore>(std::move(store)));
}

/// The quest rules compare event periods with the application clock and with the quest map's last
/// start, which the quest session record keeps.
class ShellQuestProgressClock final : public QuestProgressClock {
public:
    // Both times are read anew at each call and nothing is kept here, so the quest rules follow a
    // changed clock or a new quest map start at once.
    DateTime GetApplicationTime() const override { return Talvane::ApplicationTime::GetApplicationTime(); }
    DateTime QuestMapStartAt() const override { return TemporaryData::QuestData().QuestMapStartAt; }
};

/// The battle's preloader, quest-start finish and leaving, and whether a draw is being presented.
class ClientSceneNeighbours final : public SceneNeighbours {
public:
    std::optional<engine::Routine> BattlePreload() override { return Battle::Preload(); }
    std::optional<engine::Routine> ViewPreload(SceneList::Scene scene) override {
        // The roster is asked first and its answer wins, even for a scene named below. MyPage and
        // QuestMap then have their own preloads, and what remains goes to the debug views, whose
        // answer may be empty.
        if (auto pictures = RosterViewPreload(scene)) return pictures;
        if (scene == SceneList::Scene::MyPage) return Banner::PreloadPictures();
        if (scene == SceneList::Scene::QuestMap) return QuestMapPreload();
        return DebugViewPreload(scene);
    }
    void OnRequestQuestStartSuccess(const net::wire::ResponseData& answer) override {
        Battle::OnRequestQuestStartSuccess(answer);
    }
    void JumpBattleToNextScene() override {
        // The battle is looked up at the moment of the call; with no battle present the request is
        // dropped.
        if (Battle* battle = Battle::Instance()) battle->JumpToNextScene();
    }
    bool DrawPresentationOpen(const engine::Object& sceneRoot) const override { return GachaRoot::OpenBelow(sceneRoot); }
};

/// A component on an object of its own that lives for the whole run.
template <typename T>
void AddRunLong(engine::Runtime& runtime, const char* name) {
    // Each call makes a new object, and nothing here looks for an earlier one of the same name, so
    // call it once for each component type in a run.
    engine::Object& object = runtime.CreateObject(name);
    runtime.DontDestroyOnLoad(object);
    object.AddComponent<T>();
}

/// A "--scenario" run ends once its story view is gone.
class ScenarioRun final : public engine::Component {
public:
    // Must be called before the first Update: an unset reference looks the same as a view that is
    // gone and would end the run at once. StartScenarioRun calls it right after adding the
    // component.
    void Watch(Avg& view) { view_ = view; }

protected:
    void Update() override {
        // The reference tests false once the view no longer exists, so this component needs no
        // message from the view. It may ask for the quit again in later frames until the run
        // stops.
        if (!view_) GetRuntime().RequestQuit();
    }

private:
    engine::Ref<Avg> view_;
};

/// The story view of a "--scenario" run under the popup root, in the debug start mode.
engine::Result<void> StartScenarioRun(engine::Runtime& runtime, const std::string& text) {
    TemporaryData::ScriptData().SetScenarioMode(TemporaryScriptData::ScenarioStartMode::Debug);
    Avg* view = Avg::Create(text, true);
    // This returns before the watcher exists, so nothing would end the run by itself. The caller
    // has to request the quit, as the load hook in Create does.
    if (!view) return engine::Fail("the story view could not be made");
    view->GetObject().SetParent(PopupBase::ParentNode(), false);
    view->Appear();
    // The watcher sits on an object of its own, apart from the view, because it has to outlive the
    // view to notice that it is gone.
    engine::Object& watcher = runtime.CreateObject("ScenarioRun");
    runtime.DontDestroyOnLoad(watcher);
    watcher.AddComponent<ScenarioRun>().Watch(*view);
    return {};
}

/// Every view and control type the content's templates name, one line per folder.
void RegisterViews(engine::ComponentRegistry& registry) {
    // Create runs this on the runtime's registry before it builds a start scene, so the types are
    // known by the time templates are turned into objects. A new view folder needs its line here,
    // or its components stay unknown to the registry.
    engine::RegisterEngineComponents(registry);
    registry.Add<platform::MoviePlayer>("MoviePlayer");
    registry.Add<platform::SkeletonAnimation>("SkeletonAnimation");
    registry.Add<AnimationSePlay>("AnimationSePlay");
    RegisterShellControls(registry);
    RegisterShellViews(registry);
    RegisterSceneViews(registry);
    RegisterContentDownloadViews(registry);
    RegisterUiViews(registry);
    RegisterScriptComponents(registry);
    RegisterScenarioComponents(registry);
    RegisterChallengeViews(registry);
    RegisterLoginBonusComponents(registry);
    RegisterBannerViews(registry);
    RegisterHomeViews(registry);
    RegisterBattleComponents(registry);
    RegisterQuestComponents(registry);
    RegisterTutorialComponents(registry);
    RegisterShopViews(registry);
    RegisterGachaViews(registry);
    RegisterSettingsOptionsViews(registry);
    RegisterEventsPresentViews(registry);
    RegisterEventsChallengeListViews(registry);
    RegisterEventsTopViews(registry);
    RegisterHomeFriendsViews(registry);
    RegisterSettingsDatalinkViews(registry);
    RegisterRosterViews(registry);
    RegisterDebugComponents(registry);
}

platform::DesktopNativeOptions NativeOptions(const ClientOptions& options) {
    platform::DesktopNativeOptions native;
    // An empty option keeps the default opener of DesktopNativeOptions instead of overwriting it
    // with an empty string.
    if (!options.urlOpener.empty()) native.urlOpener = options.urlOpener;
    return native;
}

/// A component that acts once the login has reached the home scene, on an object of its own.
void AddHomeAction(engine::Runtime& runtime, std::string option, std::function<void()> action) {
    // One object for each action, so --quest, --open and --scene can be given together without one
    // replacing another. The option text travels along to label the action.
    engine::Object& object = runtime.CreateObject("DevelopmentHomeAction");
    runtime.DontDestroyOnLoad(object);
    object.AddComponent<DevelopmentHomeAction>().Set(std::move(option), std::move(action));
}

}  // namespace

// Everything the client owns, kept on the heap at one address for its whole life. The setters in
// RegisterSeams and the lambdas in Create hold pointers and references into it, so it must not be
// copied or moved; only the unique_ptr to it changes hands.
struct ClientApp::Impl {
    // The native layer is built on the runtime, so runtime has to stay declared before native:
    // members are constructed in declaration order, whatever the order written here.
    Impl(engine::Clock& clock, engine::Renderer& renderer, const ClientOptions& options)
        : runtime(clock, renderer), native(runtime, NativeOptions(options)) {}

    /// The higher folders' answers to the lower folders' seams, one line each; Unregister takes them
    /// back in the same order.
    void RegisterSeams() {
        // Create calls this after the settings are loaded and before it adds the managers and the
        // start scene, so those find the answers in place. The setters take addresses of members,
        // not ownership, and each such address needs its reset in UnregisterSeams.
        Talvane::ApplicationRequestClock::Register();
        SetQuestProgressClock(&questProgressClock);
        MasterDerivedSaveData::Register();
        PossessionAnswers::Register();
        MenuCharacterVoiceTable::Register();
        MirrorNoticeTargets::Register();
        EventQuestResultPopups::Register();
        SetRequestPopups(&requestPopups);
        SetWaitingAnimationPlacer(&waitingAnimation);
        SetViewActionScripts(&viewScripts);
        SetStoryViewPresence(&storyViewPresence);
        SetAchievementSource(&achievements);
        SetSystemMessages(&systemMessages);
        SetBattleRulesPort(&battleRules);
        SetBattleFieldPort(&battleField);
        SetBattleHudPort(&battleHud);
        SetBattlePartyPort(&battleParty);
        SetBattleEnemyPort(&battleEnemies);
        SetSceneNeighbours(&sceneNeighbours);
        // The seam gets a bare pointer, while Create passes the shared pointer itself to
        // StepEachFrame. Impl's own share keeps the object alive for as long as this pointer is
        // set.
        PushMessagingManager::UseClient(push.get());
        Tessera::Network::WWWCreator::UseTransport(&engineRequests);
        Tessera::Network::HTTPService::SetWwwWorkerFactory(Tessera::Network::WWWWorker::AddTo);
        mainMenuOverlay.Register();
        SetMainMenuDestinations(&menuDestinations);
        SetQuestOptions(&optionHub);
        SetAccountScreens(&accountScreens);
        SetDataLinkAutoLink(&dataLinkAutoLink);
        DataLinkManager::UseSocialLogin(&socialLogin);
        SetQuestMainMenu(&questMainMenu);
        SetExpApGaugeSource(&questGauge);
        SetQuestEntryScreens(&questEntryScreens);
        SetSupportFriendChoice(&supportFriendChoice);
        SetFollowOffer(&followOffer);
        SetQuestResultScreens(&questResultScreens);
        SetTutorialWait(&tutorialWait);
        SetDescriptionOfFunctionPopups(&descriptionPopups);
        SetProvisionalCharacters(&provisionalCharacters);
        SetQuestEvents(&questEvents);
        // The platform is chosen here, once, from the settings. A change of the store setting
        // after this point would not reach the factory.
        Tessera::Billing::BillingService::SetBillingFactory(Tessera::Billing::PlatformBillingFactory(StoreBillingPlatform()));
        billingPorts.Register();
    }
    void UnregisterSeams() {
        // Also runs when Create fails after the ClientApp exists but before RegisterSeams, for
        // example on unusable settings. Each reset here must therefore work for a seam that was
        // never set.
        SetQuestProgressClock(nullptr);
        SetMenuVoiceTable(nullptr);
        SetRequestPopups(nullptr);
        SetWaitingAnimationPlacer(nullptr);
        SetViewActionScripts(nullptr);
        SetStoryViewPresence(nullptr);
        SetEventQuestResultPresence(nullptr);
        SetAchievementSource(nullptr);
        SetSystemMessages(nullptr);
        SetBattleRulesPort(nullptr);
        SetBattleFieldPort(nullptr);
        SetBattleHudPort(nullptr);
        SetBattlePartyPort(nullptr);
        SetBattleEnemyPort(nullptr);
        SetSceneNeighbours(nullptr);
        PushMessagingManager::UseClient(nullptr);
        Tessera::Network::WWWCreator::UseTransport(nullptr);
        Tessera::Network::HTTPService::SetWwwWorkerFactory({});
        SetMainMenuOverlay(nullptr);
        SetMainMenuDestinations(nullptr);
        SetQuestOptions(nullptr);
        SetAccountScreens(nullptr);
        SetDataLinkAutoLink(nullptr);
        DataLinkManager::UseSocialLogin(nullptr);
        SetQuestMainMenu(nullptr);
        SetExpApGaugeSource(nullptr);
        SetQuestEntryScreens(nullptr);
        SetSupportFriendChoice(nullptr);
        SetFollowOffer(nullptr);
        SetQuestResultScreens(nullptr);
        SetTutorialWait(nullptr);
        SetDescriptionOfFunctionPopups(nullptr);
        SetProvisionalCharacters(nullptr);
        SetQuestEvents(nullptr);
        Tessera::Billing::BillingService::SetBillingFactory(nullptr);
        billingPorts.Unregister();
        // These two have no line in RegisterSeams, yet they are taken back here with the others,
        // while the runtime still exists.
        UnregisterRosterSeams();
        UnregisterLoginBonusSeams();
    }

    // Declared first and so destroyed last: the members below may still refer to the runtime in
    // their destructors.
    engine::Runtime runtime;
    platform::DesktopNative native;
    // Empty until Create has the persistent folder. Language, the accounts configuration and
    // BindablePreferences hold the bare pointer, which the destructor clears before this is
    // released.
    std::unique_ptr<engine::Preferences> preferences;
    std::shared_ptr<platform::Audio> audio;
    std::shared_ptr<platform::PushMessagingDesktop> push = std::make_shared<platform::PushMessagingDesktop>();
    ShellQuestProgressClock questProgressClock;
    CommonRequestPopups requestPopups;
    EffectWaitingAnimation waitingAnimation;
    TvActionScriptViewPlayers viewScripts;
    AvgPresence storyViewPresence;
    GameAchievementSource achievements;
    MasterSystemMessages systemMessages;
    BattleRules battleRules;
    BattleField battleField;
    BattleHud battleHud;
    BattleParty battleParty;
    BattleEnemies battleEnemies;
    ClientSceneNeighbours sceneNeighbours;
    Tessera::Network::WebClientTransport engineRequests;
    MainMenuSceneOverlay mainMenuOverlay;
    ClientMenuDestinations menuDestinations;
    OptionHubAnswer optionHub;
    ClientAccountScreens accountScreens;
    DataLinkAutoLinkAnswer dataLinkAutoLink;
    /// The desktop's: nobody ever logs in.
    platform::SocialLogin socialLogin;
    HomeQuestMainMenu questMainMenu;
    HomeExpApGaugeSource questGauge;
    QuestEntryAnswers questEntryScreens;
    FriendSelectChoice supportFriendChoice;
    FriendFollowOffer followOffer;
    QuestResultAnswers questResultScreens;
    TutorialScriptWait tutorialWait;
    TutorialDescriptionPopups descriptionPopups;
    ProvisionalCharactersAnswer provisionalCharacters;
    EventTopQuestEvents questEvents;
    BillingManagerPorts billingPorts;
    // Not owned: the runtime's Input holds the source. It stays null in a windowed run, and Run,
    // Tap and ScriptedInput use that to tell the two kinds of client apart.
    engine::ScriptedInputSource* scriptedInput = nullptr;
    // Null unless a report path was given; StepFrame tests it in each frame.
    std::unique_ptr<FrameReport> frameReport;
    // Held for the client's life instead of being dropped in Create. The future of a std::async
    // task waits in its destructor, so discarding such a future would stall the start until the
    // reading was done.
    std::future<void> trustStoreReadAhead;
    // Set to 1 by the load hook of a scenario run that cannot start its view. RunClient reads it
    // after the last frame, before the client is destroyed.
    int exitCode = 0;
    /// Killed as the phone kills a process: the views hear nothing of the end.
    bool killed = false;
};

engine::Result<std::unique_ptr<ClientApp>> ClientApp::Create(const ClientOptions& options, engine::Clock& clock,
                                                             engine::Renderer& renderer) {
    // The three name checks come before anything is installed, so a mistyped option fails with no
    // process-wide state to take back. The lookups further down rely on them.
    if (options.openScreen && !DevelopmentHomeAction::Screens().contains(*options.openScreen))
        return engine::Fail("--open: no screen is named '" + *options.openScreen + "'");
    if (options.sceneName && !SceneList::FromName(*options.sceneName))
        return engine::Fail("--scene: no scene is named '" + *options.sceneName + "'");
    if (options.debugBattle && !DebugBattle::ModeFromName(*options.debugBattle))
        return engine::Fail("--debug-battle: no mode is named '" + *options.debugBattle + "'");
    auto impl = std::make_unique<Impl>(clock, renderer, options);
    engine::Runtime& runtime = impl->runtime;
    if (!options.frameReportPath.empty()) {
        // The report is opened early too, so a path that cannot be written ends the start before
        // the native layer is installed.
        auto report = FrameReport::Open(options.frameReportPath, runtime);
        if (!report) return engine::Fail(report.Error());
        impl->frameReport = std::move(report).Value();
    }
    // Seeded before any scene is built, so that no draw made during the start can come ahead of
    // the seed.
    if (options.seed) runtime.GetRandom().Seed(*options.seed);
    RegisterViews(runtime.Registry());
    // The address of native stays valid when the unique_ptr is moved in the next statement,
    // because moving the pointer does not move the Impl.
    Tessera::NativeBridge::Install(&impl->native);
    // From here on the destructor takes back what was installed, also when the start fails.
    std::unique_ptr<ClientApp> app(new ClientApp(std::move(impl)));
    // The local impl is empty after the move, so the rest of the function goes through this
    // reference. The reference named runtime still points into the same object.
    Impl& built = *app->impl_;
    // Has to come before LoadGameState, which asks for the persistent directory first of all, and
    // before the store and preferences files that are placed in it.
    Tessera::AndroidPlatform::InstallPersistentDirectory();
    Tessera::Logger::BootStrap();
    Tessera::MainThreadDispatcher::Initialize();
    // Without a browser service in the settings, pages are fetched without being drawn.
    Tessera::Web::WebView::SetBackEndFactory([] { return std::make_unique<Tessera::Web::FetchingWebView>(); });
    // Returning here destroys app, and its destructor undoes the installations made so far.
    if (auto loaded = LoadGameState(options); !loaded) return engine::Fail(loaded.Error());
    UseBrowserServiceOfSettings();
    // The first check of the server's certificate, on the main thread, would read the system's
    // authorities there: tens of milliseconds in one frame of the title.
    built.trustStoreReadAhead = Tessera::Network::TrustStore::ReadAhead(Tessera::Network::Config::ExtraCaFile());
    UseStoreOfSettings(built.native);
    RuntimeInitializeOnLoadMethods::Install(runtime);

    built.preferences = std::make_unique<engine::Preferences>(
        std::filesystem::path(Tessera::Platform::GetPersistentDirectoryPath()) / "preferences.json");
    // Preferences that cannot be loaded do not stop the client: it logs a warning and goes on with
    // the object as the load left it.
    if (auto loaded = built.preferences->Load(); !loaded) Log(LogLevel::Warning, "preferences: " + loaded.Error());
    Tessera::Localization::Language::UsePreferences(built.preferences.get());
    Tessera::Accounts::Config::UsePreferences(built.preferences.get());
    Tessera::BindablePreferences::Attach(built.preferences.get());

    runtime.Service<engine::InputServices>().GetScreen().SetResolution(options.width, options.height);
    engine::Input& input = runtime.Service<engine::InputServices>().GetInput();
    if (options.headless) {
        auto script = std::make_unique<engine::ScriptedInputSource>();
        // The bare pointer is taken before the move, since afterwards Input owns the source and
        // the local is empty.
        built.scriptedInput = script.get();
        input.SetSource(std::move(script));
    } else {
        input.SetSource(std::make_unique<engine::SdlInputSource>(runtime));
    }

    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(
        options.builtinFolder.empty() ? engine::BuiltinResources::BesideExecutable()
                                      : std::filesystem::path(options.builtinFolder)));
    // The first frame's start-up hook loads the residents: the font bundle alone is megabytes to read
    // and check, which the workers do while the start scene is built.
    AssetBundleCache::ReadResidentsAhead();
    StretchTimeUtilAnimator::Register();
    built.audio = std::make_shared<platform::Audio>(AudioChoice(options));
    built.audio->UpdateWith(runtime);
    // SoundManager shares the audio object with Impl. It is given here, before the SoundManager
    // component is added below, and taken back in the destructor.
    SoundManager::UseAudio(built.audio);
    AddRunLong<Talvane::ApplicationTime>(runtime, "ApplicationTime");
    built.RegisterSeams();
    AddRunLong<ApplicationNotification>(runtime, "ApplicationNotification");
    AddRunLong<SoundManager>(runtime, "SoundManager");
    platform::PushMessaging::StepEachFrame(built.push, runtime);
    AddRunLong<PushMessagingManager>(runtime, "PushMessagingManager");
    // A scenario run leaves Create inside this branch. It gets no platform game service, data
    // link, tutorial or scene manager set-up from below, and the --quest, --open, --scene and
    // --debug-battle options have no effect on it.
    if (options.scenarioText) {
        BuildStartSceneWithoutScenes(runtime);
        // The view starts in the first frame, after the start-up hook has loaded the resident bundles
        // that its animations and fonts come from.
        runtime.AddLoadHook([&built, text = *options.scenarioText] {
            if (auto started = StartScenarioRun(built.runtime, text); !started) {
                // The hook runs inside a frame, when Create has already returned, so it cannot
                // report a failure through the result. It records the exit code and asks for the
                // quit, which ends Run before its next frame.
                Log(LogLevel::Error, started.Error());
                built.exitCode = 1;
                built.runtime.RequestQuit();
            }
        });
        return app;
    }
    // The platform game service answers its sign-ins by itself; the data link's set-up initialises it
    // before the splash signs in.
    auto gameServices = std::make_shared<platform::GameServicesClient>();
    // The answer is settled before the client is handed over and before DataLinkManager is added,
    // so a sign-in cannot arrive ahead of it.
    gameServices->AnswerSignInsAs(options.gameServicePlayer);
    Tessera::Social::GameService::PlatformGameService::Instance().SetClient(std::move(gameServices));
    AddRunLong<DataLinkManager>(runtime, DataLinkManager::ObjectName);
    BuildStartScene(runtime);
    // The tutorial's progress lives across scenes, beside the start scene's managers.
    AddRunLong<TutorialManager>(runtime, "TutorialManager");
    if (options.questId)
        AddHomeAction(runtime, "--quest " + std::to_string(*options.questId),
                      [quest = *options.questId] { Battle::RequestQuestNoFrend(quest); });
    if (options.debugBattle) {
        // The name was checked at the top of Create, so this test passes; it unwraps the optional
        // mode.
        if (const auto mode = DebugBattle::ModeFromName(*options.debugBattle)) DebugBattle::Install(runtime, *mode);
    }
    if (options.openScreen)
        AddHomeAction(runtime, "--open " + *options.openScreen, DevelopmentHomeAction::Screens().at(*options.openScreen));
    if (options.sceneName)
        AddHomeAction(runtime, "--scene " + *options.sceneName, [scene = *SceneList::FromName(*options.sceneName)] {
            if (auto* manager = Talvane::SceneManager::Instance()) manager->NextScene(scene);
        });
    return app;
}

ClientApp::ClientApp(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

ClientApp::~ClientApp() {
    // The views hear of the quit first, while the seams, sound and preferences they may use are
    // still in place. The resets follow, and Impl with the runtime is destroyed after this body.
    // Moving a reset above this line would take that service away from views that are saving or
    // closing.
    if (!impl_->killed) impl_->runtime.NotifyApplicationQuit();
    impl_->UnregisterSeams();
    Tessera::Web::WebView::SetBackEndFactory(nullptr);
    Tessera::Web::Config::SetPlatformConfig(nullptr);
    Tessera::Web::WebViewRawImageWin32::ResetShared();
    SoundManager::UseAudio(nullptr);
    // The preferences object lives in Impl, so its three borrowers let go of it here. The native
    // bridge comes last because it points at Impl's native member.
    Tessera::BindablePreferences::Attach(nullptr);
    Tessera::Accounts::Config::UsePreferences(nullptr);
    Tessera::Localization::Language::UsePreferences(nullptr);
    Tessera::NativeBridge::Install(nullptr);
}

// Sets a flag and nothing more: the client keeps running, and only the destructor acts on it, by
// leaving out the quit notice.
void ClientApp::KillOnDestruction() { impl_->killed = true; }

engine::Runtime& ClientApp::Runtime() { return impl_->runtime; }

void ClientApp::StepFrame() {
    impl_->runtime.Step();
    // Recorded after the step, so the line carries the scene as the frame left it: a switch begun
    // in this frame already shows.
    if (impl_->frameReport) impl_->frameReport->Record(SceneList::Name(ActiveScene()), SwitchingScene());
}

void ClientApp::Step(int frames) {
    // Does not look at the quit request, unlike Run, so a caller stepping by hand gets the full
    // number of frames. Zero or a negative count steps nothing.
    for (int frame = 0; frame < frames; ++frame) StepFrame();
}

void ClientApp::Run(int maxFrames, const std::vector<ScriptedInputStep>& input) {
    engine::ScriptedInputSource* script = impl_->scriptedInput;
    // A windowed client has no script, so input given to it is ignored and it runs like one
    // without steps.
    if (input.empty() || !script) {
        // The quit request is tested before each frame: once it is set, no further frame starts. A
        // maxFrames of 0 or less removes the limit.
        for (int frame = 0; (maxFrames <= 0 || frame < maxFrames) && !impl_->runtime.QuitRequested(); ++frame) StepFrame();
        return;
    }
    std::vector<ScriptedInputStep> pending = input;
    // Steps may be given in any order. The stable sort keeps the given order within one frame, so
    // a tap on a field followed by text for the same frame stays in that sequence.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const ScriptedInputStep& a, const ScriptedInputStep& b) { return a.frame < b.frame; });
    std::size_t next = 0;
    bool pressed = false;
    // Frames are counted from 0 at the start of this call, not from the runtime's own frame count,
    // so the script's frame numbers are relative to Run.
    for (int frame = 0; (maxFrames <= 0 || frame < maxFrames) && !impl_->runtime.QuitRequested(); ++frame) {
        // The release comes before new steps are looked at, so the press has lasted exactly one
        // stepped frame and a waiting tap can follow in this one.
        if (pressed) {
            script->Release();
            pressed = false;
        }
        // Steps whose frame has passed are still due, which lets delayed ones catch up. With two
        // taps and a text all set for frame 10, frame 10 presses the first tap; frame 11 releases
        // it, presses the second and types the text; frame 12 releases the second. The text waits
        // behind the second tap because steps are not overtaken.
        for (; next < pending.size() && pending[next].frame <= frame; ++next) {
            // A second tap due in the frame of a press waits for the release.
            if (pending[next].tap && pressed) break;
            if (pending[next].tap) {
                script->Press(pending[next].at);
                pressed = true;
            } else {
                script->TypeText(pending[next].text);
            }
        }
        Step();
    }
}

engine::ScriptedInputSource* ClientApp::ScriptedInput() { return impl_->scriptedInput; }

int ClientApp::ExitCode() const { return impl_->exitCode; }

void ClientApp::Tap(engine::Vector2 screenPoint) {
    // For a windowed client nothing happens at all, so the two frames are not stepped either.
    if (!impl_->scriptedInput) return;
    impl_->scriptedInput->Press(screenPoint);
    // The press needs a frame of its own: released before a step, it would be over before the
    // runtime had run a frame with the touch down.
    Step();
    impl_->scriptedInput->Release();
    Step();
}

SceneList::Scene ClientApp::ActiveScene() const {
    const Talvane::SceneManager* manager = Talvane::SceneManager::Instance();
    // A client without a scene manager, as in the first moments of a run, reports None, so
    // StepFrame can ask at any time.
    return manager ? manager->ActiveScene() : SceneList::Scene::None;
}

bool ClientApp::SwitchingScene() const {
    const Talvane::SceneManager* manager = Talvane::SceneManager::Instance();
    // Without a manager there is no switch under way, so the answer is false.
    return manager && manager->Switching();
}

engine::Result<std::string> ReadScenarioFile(const std::string& path) {
    std::error_code error;
    // The overload with an error code does not throw: a path that cannot be examined counts as not
    // found, and so does a folder.
    if (!std::filesystem::is_regular_file(path, error)) return engine::Fail("scenario file not found: " + path);
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return engine::Fail("scenario file cannot be read: " + path);
    // Checked before the buffer is made, so a huge file costs no memory. Exactly 1048576 bytes are
    // still accepted; 1048577 are refused.
    if (size > MaxScenarioFileSize) return engine::Fail("scenario file is larger than 1 MiB: " + path);
    std::string text(static_cast<std::size_t>(size), '\0');
    // Binary mode keeps the number of bytes read equal to the file size on platforms that
    // translate line ends.
    std::ifstream in(path, std::ios::binary);
    // A file that has become shorter since its size was taken makes read fail and is reported as
    // unreadable. An empty file reads zero bytes and gives an empty text.
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(size)))
        return engine::Fail("scenario file cannot be read: " + path);
    return text;
}

int RunClient(const ClientOptions& options) {
    std::unique_ptr<engine::Clock> clock;
    // A story scene waits for no server, so its scripted taps keep to their frames.
    if (options.headless && (options.input.empty() || options.scenarioText)) clock = std::make_unique<engine::ManualClock>();
    else clock = std::make_unique<engine::SystemClock>();
    // Clock and renderer are made before the client and outside its block, because the client
    // keeps using both until it is destroyed.
    const std::unique_ptr<engine::SdlRenderer> renderer = MakeRenderer(options);
    // A missing renderer is fatal only here, since the picture is the purpose of the run; any
    // other run goes on without drawing.
    if (!options.screenshotPath.empty() && !renderer) return 1;
    // The cast gives both branches one common type, the base class. The NullRenderer takes the
    // place of a null pointer, so the client can count on having a renderer.
    engine::Renderer& drawTo = renderer ? static_cast<engine::Renderer&>(*renderer) : engine::NullRenderer::Instance();
    int exitCode = 0;
    {
        // The inner block ends the client, with its quit notice and the return of the seams,
        // before the picture is written and the clock and renderer go.
        auto app = ClientApp::Create(options, *clock, drawTo);
        if (!app) {
            Log(LogLevel::Error, app.Error());
            return 1;
        }
        // A frame report times the drawing of every frame.
        if (!options.screenshotPath.empty() && options.frameReportPath.empty())
            DrawOnlyTheLastFrame(*renderer, (*app)->Runtime(), options.frames);
        (*app)->Run(options.frames, options.input);
        exitCode = (*app)->ExitCode();
    }
    if (!options.screenshotPath.empty()) {
        // The client is already gone; the renderer outlives it and still holds what was drawn
        // last. The picture is also saved when the run itself ended with exit code 1, and a failed
        // save returns 1 whatever the run's own code was.
        if (auto saved = renderer->SavePng(options.screenshotPath); !saved) {
            Log(LogLevel::Error, saved.Error());
            return 1;
        }
    }
    return exitCode;
}
