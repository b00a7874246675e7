#pragma once
// The login road in a test: the start scene on the sample bundles up to the title, the common popups,
// the development server over HTTPS on loopback serving the packed sample masters (with a copy of its fixtures
// that a test may change first), a registered account, and recorded stand-ins for the tutorial, the
// data link and the battle.

#include "content/AssetBundleCache.h"
#include "content/DownloadedFile.h"
#include "content/MasterData.h"
#include "content/SaveMasterMetadata.h"
#include "content/SaveResourceMetadata.h"
#include "content/download/AssetDownload.h"
#include "content/download/ContentDownloadViews.h"
#include "devserver/core/DevServer.h"
#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "net/ResponseData.h"
#include "net/request/NetworkErrorHandlingMethods.h"
#include "net/request/NetworkIndicator.h"
#include "net_request/RequestRoadFixture.h"
#include "platform/FakeNative.h"
#include "sdk/accounts/AuthCount.h"
#include "sdk/accounts/AuthRequestSignature.h"
#include "sdk/accounts/CommonKey.h"
#include "sdk/accounts/Config.h"
#include "sdk/accounts/MaskData.h"
#include "sdk/accounts/RandomString.h"
#include "sdk/accounts/SessionKey.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/net/Config.h"
#include "sdk/storage/ApplicationCache.h"
#include "sdk_net/NetFixture.h"
#include "sdk_net/TestCertificates.h"
#include "shell/CommonPopup.h"
#include "shell/CommonRequestPopups.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"
#include "shell/PushMessagingManager.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "shell/scenes/DataLinkAutoLink.h"
#include "shell/scenes/Login.h"
#include "shell/scenes/LoginRegistration.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneStandInView.h"
#include "shell/scenes/SceneNeighbours.h"
#include "shell/scenes/StartScene.h"
#include "shell/scenes/Title.h"
#include "shell/TutorialSteps.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryEventData.h"
#include "support/FrameBudget.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace login_testing {

namespace fs = std::filesystem;
using SceneList::Scene;

/// The tutorial's steps as a test sets them; PlayTutorial marks a step played and records it.
class ScriptedTutorial final : public TutorialSteps {
public:
    ScriptedTutorial() { SetTutorialSteps(this); }
    ~ScriptedTutorial() override { SetTutorialSteps(nullptr); }
    void SetupTutorial(std::function<void()> endAction) override {
        steps.push_back("SetupTutorial");
        endAction();
    }
    bool IsPlayTutorial(TutorialType type) const override { return pending.count(type) > 0; }
    void PlayTutorial(TutorialType type, Action endAction, Action /*failureAction*/) override {
        steps.push_back("PlayTutorial(" + std::to_string(static_cast<int32_t>(type)) + ")");
        pending.erase(type);
        if (endAction) endAction();
    }
    bool IsTutorialEnd() const override { return tutorialEnd; }
    bool IsTutorialScene() const override { return tutorialScene; }
    MessageWindow* OpenMessageWindowPopup(SystemMessageType type, Action endAction, bool blackCover) override {
        steps.push_back("Message(" + std::to_string(static_cast<int32_t>(type)) + (blackCover ? ", cover)" : ")"));
        endAction();
        return nullptr;
    }

    std::set<TutorialType> pending;
    bool tutorialEnd = true;
    bool tutorialScene = false;
    std::vector<std::string> steps;
};

class CountedAutoLink final : public DataLinkAutoLink {
public:
    CountedAutoLink() { SetDataLinkAutoLink(this); }
    ~CountedAutoLink() override { SetDataLinkAutoLink(nullptr); }
    void AutoLink(std::function<void()> completion) override {
        ++links;
        completion();
    }
    int links = 0;
};

/// Takes up the restart answer as the battle would: records it and enters the battle scene.
class RecordedBattle final : public SceneNeighbours {
public:
    RecordedBattle() { SetSceneNeighbours(this); }
    ~RecordedBattle() override { SetSceneNeighbours(nullptr); }
    void OnRequestQuestStartSuccess(const net::wire::ResponseData& answer) override {
        ++starts;
        placements = answer.StagePlacementList.size();
        if (auto* manager = Talvane::SceneManager::Instance()) manager->NextScene(Scene::Battle);
    }
    int starts = 0;
    std::size_t placements = 0;
};

/// The common popups, noting SaveData::IsBeginner at the creation of each request indicator and
/// counting the indicators between their appearance and their disappearance.
class ObservedPopups final : public RequestPopups {
public:
    ObservedPopups() { SetRequestPopups(this); }
    ~ObservedPopups() override { SetRequestPopups(nullptr); }
    std::unique_ptr<IndicatorPopup> CreateIndicator() override {
        beginnerAtIndicator.push_back(SaveData::IsBeginner());
        return std::make_unique<Counted>(popups_.CreateIndicator(), waiting);
    }
    void OpenMessage(const MessagePopup& popup, Action ok) override { popups_.OpenMessage(popup, std::move(ok)); }
    void OpenRetry(bool errorRoot, std::function<void()> retry) override { popups_.OpenRetry(errorRoot, std::move(retry)); }

    std::vector<bool> beginnerAtIndicator;
    /// Indicators shown and not yet gone: requests in flight.
    std::shared_ptr<int> waiting = std::make_shared<int>(0);

private:
    class Counted final : public IndicatorPopup {
    public:
        Counted(std::unique_ptr<IndicatorPopup> inner, std::shared_ptr<int> waiting)
            : inner_(std::move(inner)), waiting_(std::move(waiting)) {}
        ~Counted() override { Stop(); }
        void SetIconMotionTime(float seconds) override { inner_->SetIconMotionTime(seconds); }
        std::optional<float> NextIconMotionTime() const override { return inner_->NextIconMotionTime(); }
        void Appear(std::function<void()> afterAppear) override {
            if (!counted_) ++*waiting_;
            counted_ = true;
            inner_->Appear(std::move(afterAppear));
        }
        void Disappear(std::function<void()> afterDisappear) override {
            Stop();
            inner_->Disappear(std::move(afterDisappear));
        }

    private:
        void Stop() {
            if (counted_) --*waiting_;
            counted_ = false;
        }
        std::unique_ptr<IndicatorPopup> inner_;
        std::shared_ptr<int> waiting_;
        bool counted_ = false;
    };

    CommonRequestPopups popups_;
};

struct LoggedCall {
    std::string path;
    nlohmann::json headers;
};

class LoginFixture : public sdk_net_test::NetFixture {
protected:
    static constexpr const char* Host = "127.0.0.1";
    /// Frames a step of the road may take at most: bundles are read on a worker thread and the
    /// server answers in real time, while a frame takes next to no real time.
    static constexpr int SwitchFrames = 30 * 600;

    void SetUp() override {
        NetFixture::SetUp();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        ASSERT_TRUE(bundles && source) << "the test runs under CTest, which names the source and the sample bundles";
        sourceDir = source;
        // The bundles are app/builtin/BuildInAndroid; the packed masters are app/master.
        masterFolder = fs::path(bundles).parent_path().parent_path() / "master";
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder = fs::temp_directory_path() / ("shell_scenes_login_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy(sourceDir / "data/devserver", folder / "devserver", fs::copy_options::recursive);

        SaveData::Reset();
        TemporaryData::Reset();
        TemporaryEventData::Reset();
        MasterData::Reset();
        PlayerCaches::Reset();
        SaveMasterMetadata::Reset();
        SaveResourceMetadata::Clear();
        NetworkIndicator::Reset();
        NetworkErrorHandlingMethods::Reset();
        Tessera::Accounts::Config::Reset();
        Tessera::ApplicationCache::Reset();
        InputListener::Reset();
        Login::Reset();
        preferences = std::make_unique<engine::Preferences>(folder / "prefs");
        ASSERT_TRUE(preferences->Load());
        Tessera::Accounts::Config::UsePreferences(preferences.get());
        Tessera::NativeBridge::Install(&native);
        login.Register();

        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(fs::path(bundles).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        engine::RegisterEngineComponents(runtime.runtime.Registry());
        RegisterShellControls(runtime.runtime.Registry());
        RegisterShellViews(runtime.runtime.Registry());
        RegisterSceneViews(runtime.runtime.Registry());
        // The battle view lives in a library above the scenes: a ready stand-in takes its name.
        runtime.runtime.Registry().Add<SceneStandInView>("Battle");
        RegisterContentDownloadViews(runtime.runtime.Registry());
        engine::Object& push = runtime.Create("PushMessagingManager");
        runtime.runtime.DontDestroyOnLoad(push);
        push.AddComponent<PushMessagingManager>();
    }

    void TearDown() override {
        // The views go while the seams and stores they call are still in place.
        for (engine::Object* root : runtime.runtime.Roots()) runtime.runtime.DestroyImmediate(*root);
        Tessera::Network::HTTPService::Clean();
        server.reset();
        login.Unregister();
        Tessera::NativeBridge::Install(nullptr);
        AssetBundleCache::Reset();
        MasterData::Reset();
        SaveMasterMetadata::Reset();
        SaveResourceMetadata::Clear();
        TemporaryData::Reset();
        TemporaryEventData::Reset();
        SaveData::Reset();
        PlayerCaches::Reset();
        GameConfig::Reset();
        Tessera::Accounts::Config::UsePreferences(nullptr);
        Tessera::Accounts::Config::Reset();
        Tessera::ApplicationCache::Reset();
        InputListener::Reset();
        Login::Reset();
        preferences.reset();
        fs::remove_all(folder);
        NetFixture::TearDown();
    }

    /// The new user's state as the server's starter file gives it; change it before Start.
    nlohmann::json& Starter() {
        if (!starter) {
            std::ifstream in(folder / "devserver/starter.json");
            starter = nlohmann::json::parse(in);
        }
        return *starter;
    }

    /// The server on a free port, the configuration pointing at it, the title shown and an account
    /// registered on this device.
    void StartRoad() {
        if (starter) std::ofstream(folder / "devserver/starter.json") << starter->dump();
        auto keys = devserver::ServerKeyPair::FromPem(net_request_test::ServerKeyPem());
        ASSERT_TRUE(keys);
        publicKey = keys->PublicKeyXml();
        // Downloads always go over HTTPS, so the whole road does.
        Tessera::Network::Config::SetExtraCaFile(certificates.caFile);
        devserver::DevServerOptions options;
        options.tlsCertificate = certificates.certificateFile;
        options.tlsKey = certificates.keyFile;
        options.dataFolder = (folder / "devserver").string();
        options.contentFolders = {masterFolder.string()};
        options.masterFolder = serverMasterFolder;
        options.control = true;
        server = std::make_unique<devserver::DevServer>(std::move(options), std::move(*keys), devserver::UserStore());
        const auto started = server->Start(0);
        ASSERT_TRUE(started) << started.Error();
        port = *started;

        std::ifstream in(sourceDir / "data/builtin/settings.json");
        nlohmann::json settings = nlohmann::json::parse(in);
        settings["scheme"] = "https";
        settings["host"] = Host;
        settings["port"] = port;
        settings["publicKey"] = publicKey;
        std::ofstream(folder / "settings.json") << settings.dump();
        const auto loaded = GameConfig::Load(folder / "settings.json");
        ASSERT_TRUE(loaded) << loaded.Error();
        GameConfig::SetPersistentDataPath(folder.string());
        fs::create_directories(GameConfig::GameCachePath());

        manager = &BuildStartScene(runtime.runtime);
        ASSERT_TRUE(StepFrames([&] { return manager->ActiveScene() == Scene::Title && !manager->Switching(); },
                               SwitchFrames));
        runtime.Step();
        Register();
    }

    /// "user/regist" as the registration popup makes it: the key and the search id are stored.
    void Register() {
        using namespace Tessera::Accounts;
        const RandomString random = RandomString::Create(32);
        auto regist = NetworkIndicator::Create("user/regist", R"({"Name":"テスト","DeviceToken":"android"})");
        regist->Request()->SetHeader("X-MASK-DATA", MaskData::Create(publicKey, random)->ToString());
        regist->SetSuccessAction([random](NetworkIndicator& done) {
            const auto key = CommonKey::Create(done.ReceivedData()->Extra.AuthorizationKey.value_or(""), random);
            ASSERT_TRUE(key);
            CommonKey::Store(*key, std::string("_") + Host, true);
            StoredPreferences::SetString(Title::SearchIdKey(), done.ReceivedData()->UserMaster.search_id.value_or("0"));
        });
        regist->Appear();
        ASSERT_TRUE(StepFrames([&] { return regist->Finished(); }));
        ASSERT_EQ(regist->ErrorCode(), NetworkErrorCode::None);
        searchId = StoredPreferences::GetString(Title::SearchIdKey());
    }

    /// Gives the device every archive the server lists, as a finished download would have.
    void InstallMasters() {
        // "master/list" needs a session: a login without the procedure.
        ASSERT_NO_FATAL_FAILURE(SessionLogin());
        auto list = NetworkIndicator::Create("master/list");
        std::vector<net::wire::MasterMetadata> listed;
        list->SetSuccessAction([&](NetworkIndicator& done) { listed = done.ReceivedData()->MasterList; });
        list->Appear();
        ASSERT_TRUE(StepFrames([&] { return list->Finished(); }));
        ASSERT_FALSE(listed.empty());
        for (const auto& row : listed) {
            const std::string hash = row.hash.value_or("");
            fs::copy_file(masterFolder / hash, DownloadedFile::PathOf(hash), fs::copy_options::overwrite_existing);
            installed.emplace_back(row.id, row.name.value_or(""), hash, row.size, row.version, row.uri.value_or(""));
            ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(installed.back()));
        }
        SaveData::SessionKey().reset();
        ClearRequests();
    }

    /// A whole login through the procedure, waited for until the road has come to rest.
    void LoginAndSettle(const std::function<bool()>& settled, int frames = SwitchFrames) {
        Login::Start();
        ASSERT_TRUE(StepFrames(settled, frames)) << Describe();
    }
    /// Where the road stands, for failure messages.
    std::string Describe() {
        std::string text = "scene " + SceneList::Name(manager->ActiveScene()) + (manager->Switching() ? " (switching)" : "");
        text += "; requests:";
        for (const std::string& path : RequestPaths()) text += " " + path;
        text += "; popups:";
        for (CommonPopup* popup : Popups()) text += " " + std::string(popup->ActiveNode() ? popup->ActiveNode()->Name() : "?");
        if (DownloadPopupOpen()) text += "; download popup open";
        return text;
    }

    /// Steps frames until the condition holds; false once maxFrames frames and their worth of real
    /// time are spent, or after 60 s. While a request is in flight frame time follows real time (at
    /// most a frame interval a frame), so that the indicator's wait for a lost answer means what it
    /// means against the real server.
    bool StepFrames(const std::function<bool()>& condition, int maxFrames = SwitchFrames) {
        using Clock = std::chrono::steady_clock;
        const auto cap = Clock::now() + std::chrono::seconds(60);
        auto last = Clock::now();
        bool held = condition();
        for (testing_support::FrameBudget budget(maxFrames); !held && budget.Next() && Clock::now() < cap;) {
            const auto now = Clock::now();
            const double real = std::chrono::duration<double>(now - last).count();
            runtime.clock.SetFrameStep(*popups.waiting > 0 ? std::min(1.0 / 30, real) : -1);
            last = now;
            runtime.Step();
            std::this_thread::yield();
            held = condition();
        }
        runtime.clock.SetFrameStep(-1);
        return held;
    }
    bool InScene(Scene scene) const { return manager->ActiveScene() == scene && !manager->Switching(); }

    // The development server's control paths.
    void Control(const std::string& path, const nlohmann::json& body) {
        httplib::SSLClient client(Host, port);
        client.set_ca_cert_path(certificates.caFile.c_str());
        const auto answer = client.Post(("/control/" + path).c_str(), body.dump(), "application/json");
        ASSERT_TRUE(answer) << path;
        ASSERT_EQ(answer->status, 200) << path << ": " << answer->body;
    }
    void SetQuestInProgress(const std::string& questId) { Control("quest", {{"searchId", searchId}, {"questId", questId}}); }
    void MoveServerClock(long long seconds) { Control("clock", {{"offsetSeconds", seconds}}); }
    void ClearRequests() { Control("requests/clear", nlohmann::json::object()); }
    std::vector<LoggedCall> Requests() {
        httplib::SSLClient client(Host, port);
        client.set_ca_cert_path(certificates.caFile.c_str());
        const auto answer = client.Get("/control/requests");
        std::vector<LoggedCall> calls;
        if (!answer || answer->status != 200) {
            ADD_FAILURE() << "no request log";
            return calls;
        }
        for (const auto& entry : nlohmann::json::parse(answer->body))
            calls.push_back({entry.value("path", ""), entry.value("headers", nlohmann::json::object())});
        return calls;
    }
    std::vector<std::string> RequestPaths() {
        std::vector<std::string> paths;
        for (const LoggedCall& call : Requests())
            if (!call.path.starts_with("download/")) paths.push_back(call.path);
        return paths;
    }
    std::optional<LoggedCall> FirstRequest(const std::string& path) {
        for (LoggedCall& call : Requests())
            if (call.path == path) return call;
        return std::nullopt;
    }

    /// The active common popups in the scene.
    std::vector<CommonPopup*> Popups() const {
        std::vector<CommonPopup*> found;
        for (engine::Object* root : runtime.runtime.Roots())
            for (CommonPopup* popup : root->GetComponentsInChildren<CommonPopup>())
                if (!popup->IsRunningDisappearEnumeartor()) found.push_back(popup);
        return found;
    }
    CommonPopup* PopupOf(CommonPopupMiddleNode node) const {
        for (CommonPopup* popup : Popups())
            if (popup->MiddleNode() == node) return popup;
        return nullptr;
    }
    /// The first text of the popup's node.
    static std::string PopupText(const CommonPopup& popup) {
        const engine::Object* node = popup.ActiveNode();
        const auto* text = node ? node->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->GetText() : std::string();
    }
    bool DownloadPopupOpen() const {
        for (engine::Object* root : runtime.runtime.Roots())
            if (!root->GetComponentsInChildren<AssetDownload>().empty()) return true;
        return false;
    }

    fs::path sourceDir;
    fs::path masterFolder;
    fs::path folder;
    std::string publicKey;
    std::string searchId;
    /// The server's list as InstallMasters stored it.
    std::vector<MasterMetadata> installed;
    int port = 0;
    std::unique_ptr<engine::Preferences> preferences;
    std::optional<nlohmann::json> starter;
    /// The master CSV sources the server's shop and possession rules read; set before StartRoad.
    std::string serverMasterFolder;
    platform::FakeNative native{runtime.runtime.Messages()};
    sdk_net_test::TestCertificates certificates{{"localhost"}, {"127.0.0.1"}};
    LoginRegistration login;
    ObservedPopups popups;
    ScriptedTutorial tutorial;
    CountedAutoLink autoLink;
    RecordedBattle battle;
    std::unique_ptr<devserver::DevServer> server;
    Talvane::SceneManager* manager = nullptr;

private:
    /// "user/login" outside the procedure, for set-up calls that need a session.
    void SessionLogin() {
        using namespace Tessera::Accounts;
        const RandomString random = RandomString::Create(32);
        const CommonKey commonKey = CommonKey::Resolve(std::string("_") + Host);
        const AuthCount count = AuthCount::Resolve().Increment();
        auto call = NetworkIndicator::Create("user/login");
        call->Request()->SetHeader("X-AUTH-COUNT", count.ToString());
        call->Request()->SetHeader("X-AUTHORIZATION", AuthRequestSignature::Create(commonKey, searchId, count, "")->ToString());
        call->Request()->SetHeader("X-MASK-DATA", MaskData::Create(publicKey, random)->ToString());
        call->SetSuccessAction([random, commonKey](NetworkIndicator& done) {
            AuthCount::Store(AuthCount::Create(std::stoi(done.Request()->GetHeader("X-AUTH-COUNT"))), true);
            auto session = SessionKey::Create(done.Response()->GetHeader("X-SESSION-KEY"), commonKey, random);
            ASSERT_TRUE(session);
            SaveData::SessionKey() = *session;
        });
        call->Appear();
        ASSERT_TRUE(StepFrames([&] { return call->Finished(); }));
        ASSERT_EQ(call->ErrorCode(), NetworkErrorCode::None);
    }
};

}  // namespace login_testing
