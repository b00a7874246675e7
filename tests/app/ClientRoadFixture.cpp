/*
 * Runs a whole client against a development server in the test's own process, with a manual clock
 * and a null renderer. SetUp makes the scratch folder, certificates, server and settings file
 * once; after that StartClient and StopClient can alternate while the folder and the server stay.
 * Client state lives in process-wide stores, so ForgetProcessState empties them whenever the next
 * client must look like a new process. Tests move time with StepUntil and StepFramesUntil, send
 * input through TapOn and its relatives, and read or change the server over its /control paths.
 */
#include "ClientRoadFixture.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/SaveMasterMetadata.h"
#include "content/SpriteSheetManager.h"
#include "engine/Asset.h"
#include "engine/AsyncLoad.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/InputServices.h"
#include "engine/Renderer.h"
#include "engine/RectTransform.h"
#include "engine/ScriptedInputSource.h"
#include "engine/SdlRenderer.h"
#include "net/request/NetworkErrorHandlingMethods.h"
#include "net/request/NetworkIndicator.h"
#include "sdk/accounts/Config.h"
#include "sdk/core/Language.h"
#include "sdk/core/Logger.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/WebViewRawImageWin32.h"
#include "sdk/net/Config.h"
#include "sdk/net/HTTPService.h"
#include "sdk/storage/ApplicationCache.h"
#include "shell/DeviceManager.h"
#include "shell/InputListener.h"
#include "shell/TimeUtil.h"
#include "shell/scenes/Login.h"
#include "shop/BillingManager.h"
#include "state/ActionPointTimer.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/session/TemporaryData.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace app_test {
namespace {

/// The first of `count` consecutive loopback ports free at the time of asking.
int FreeLoopbackPorts(int count) {
    // Binding port 0 lets the system choose a free port, and getsockname reads back which one it
    // was. The result is the bound port, or 0 when the bind failed. The socket is closed at once
    // so that the port can be bound again later.
    const auto bindable = [](int port) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        socklen_t size = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        close(fd);
        return bound ? ntohs(address.sin_port) : 0;
    };
    for (;;) {
        const int first = bindable(0);
        // The last port of the range is first + count - 1 and must not pass 65535. With a count of
        // 4, a first port of 65532 is accepted (65532 to 65535) and 65533 is not. If a neighbour
        // is taken, the loop starts over with a new first port.
        bool all = first > 0 && first + count <= 65536;
        for (int i = 1; all && i < count; ++i) all = bindable(first + i) != 0;
        if (all) return first;
    }
}

namespace fs = std::filesystem;

// The key is generated once per process, because making a 2048-bit key is slow. SetUp parses its
// own pair from this text, since the pair itself is moved into the server.
const std::string& ServerKeyPem() {
    static const std::string pem = devserver::ServerKeyPair::Generate(2048).PrivateKeyPem();
    return pem;
}

/// What a new process starts with: the stores and caches the previous client filled are empty.
void ForgetProcessState() {
    // Call this only after StopClient, as StartClient, TearDown and NewDevice do, so that no live
    // client loses its state. A new process-wide store needs its reset here too, or the second
    // client of a test would start with the first one's values.
    Tessera::Network::Config::Clean();
    Login::Reset();
    SaveData::Reset();
    TemporaryData::Reset();
    MasterData::Reset();
    SaveMasterMetadata::Reset();
    PlayerCaches::Reset();
    AssetBundleCache::Reset();
    SpriteSheetManager::Reset();
    NetworkIndicator::Reset();
    NetworkErrorHandlingMethods::Reset();
    InputListener::Reset();
    DeviceManager::Reset();
    TimeUtil::Reset();
    ActionPointTimer::Reset();
    GameConfig::Reset();
    Tessera::ApplicationCache::Reset();
    Tessera::Accounts::Config::Reset();
    Tessera::Localization::Language::Reset();
    Tessera::MainThreadDispatcher::Reset();
    Tessera::Logger::Reset();
    BillingManager::Reset();
}

}  // namespace

void ClientRoadFixture::SetUp() {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
    ASSERT_TRUE(source && bundles) << "the test runs under CTest, which names the source and the sample bundles";
    // A benchmark sets the fixture up outside a running test.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? test->name() : "outside_a_test";
    // The names of parameterised tests contain a slash, which would make a nested folder:
    // "Opens/2" becomes "Opens_2".
    for (char& c : name)
        if (c == '/') c = '_';
    // The process id and the test name keep tests that run side by side in separate folders;
    // remnants of an earlier run under the same name are removed first.
    folder = fs::temp_directory_path() / ("client_road_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The desktop's persistent and cache folders follow the XDG variables.
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);

    auto made = devserver::DevelopmentCertificates::Write(folder / "tls", devserver::DevelopmentCertificates::Loopback(), 1);
    ASSERT_TRUE(made) << made.Error();
    certificates = *made;
    auto keys = devserver::ServerKeyPair::FromPem(ServerKeyPem());
    ASSERT_TRUE(keys);
    // The public key is read now because `keys` is moved into the server below.
    const std::string publicKey = keys->PublicKeyXml();
    std::ifstream in(fs::path(source) / "data/builtin/settings.json");
    nlohmann::json settings = nlohmann::json::parse(in);
    devserver::DevServerOptions options;
    options.tlsCertificate = certificates.certificate.string();
    options.tlsKey = certificates.key.string();
    options.dataFolder = (fs::path(source) / "data/devserver").string();
    options.contentFolders = {bundles, CLIENT_MASTER_ARCHIVES};
    options.control = true;
    // The shop sells the sample tables, and the development store's purchases count, as in scripts/run.
    options.masterFolder = (fs::path(source) / "data/sample/master").string();
    options.developmentStore = true;
    // As scripts/run starts it: the content list names the bundles and cue sheets.
    options.archivePassword = settings.value("zipPassword", "");
    server = std::make_unique<devserver::DevServer>(std::move(options), std::move(*keys), devserver::UserStore());
    // Port 0 lets the system choose, so the client's settings can be completed only after the
    // server has started and returned its real port.
    const auto started = server->Start(0);
    ASSERT_TRUE(started) << started.Error();
    port = *started;

    settings["scheme"] = "https";
    settings["host"] = "127.0.0.1";
    settings["port"] = port;
    settings["publicKey"] = publicKey;
    // The server's certificate is made for this test, so the client needs its authority named here
    // to accept the connection.
    settings["extraCaFile"] = certificates.ca.string();
    // The road's own browser service settings and ports: roads run side by side, and each web view of
    // a client takes the next port of its range.
    const fs::path serviceSettings = folder / "browser-service.json";
    std::ofstream(serviceSettings) << nlohmann::json{{"extraCaFile", certificates.ca.string()}}.dump();
    // Four ports are reserved and both ends count: a first port of 40000 gives the range 40000 to
    // 40003.
    const int servicePorts = FreeLoopbackPorts(4);
    settings["browserService"] = {{"program", BROWSER_SERVICE_PROGRAM},
                                  {"script", serviceSettings.string()},
                                  {"portMin", servicePorts},
                                  {"portMax", servicePorts + 3}};
    settingsFile = folder / "settings.json";
    // The temporary stream is destroyed at the end of the statement, so the file is complete and
    // closed before a client reads it.
    std::ofstream(settingsFile) << settings.dump();
}

// The client goes first, while its server and folders still exist, and the folder goes last. With
// an error code passed, a failed removal does not throw.
void ClientRoadFixture::TearDown() {
    StopClient();
    server.reset();
    ForgetProcessState();
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CACHE_HOME");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

// Serves for restarts too: a running client is stopped and the process state emptied, but the data
// and cache folders stay, so the new client finds what the last one saved. Test settings such as
// seed, openScreen or quest are copied into the options here and must be set before the call.
void ClientRoadFixture::StartClient() {
    StopClient();
    ForgetProcessState();
    // The client is created with a reference to this clock, so the clock must exist before it and
    // outlive it.
    clock = std::make_unique<engine::ManualClock>();
    ClientOptions options;
    options.configPath = settingsFile.string();
    options.builtinFolder = fs::path(std::getenv("CLIENT_SAMPLE_BUNDLES")).parent_path().string();
    options.headless = true;
    options.audio = "null";
    options.width = screenWidth;
    options.height = screenHeight;
    options.scenarioText = scenarioText;
    options.seed = seed;
    options.questId = quest;
    options.openScreen = openScreen;
    options.sceneName = sceneName;
    options.debugBattle = debugBattle;
    options.urlOpener = urlOpener;
    options.gameServicePlayer = gameServicePlayer;
    auto created = ClientApp::Create(options, *clock, engine::NullRenderer::Instance());
    ASSERT_TRUE(created) << created.Error();
    app = std::move(*created);
    // The hook runs after the client is fully created, so a fixture can stand in front of services
    // that the client has registered by then, as ClientLoginFixture does with the account screens.
    ClientStarted();
}

void ClientRoadFixture::StopClient() {
    // The hook runs while the client still exists, and only if there is one. The clock is released
    // last because the client refers to it.
    if (app) ClientStopping();
    app.reset();
    Tessera::Network::HTTPService::Clean();
    clock.reset();
}

// Destroying a client in this process may still write files, which a killed process could not do.
// The folders are therefore copied before the client is destroyed and put back afterwards. A
// folder that did not exist at the kill is not restored, so anything written there during
// destruction is gone.
void ClientRoadFixture::KillClient() {
    if (!app) return;
    // The folders as they stand at the kill come back once the client is gone.
    const fs::path kept = folder / "killed";
    std::error_code error;
    fs::remove_all(kept, error);
    fs::create_directories(kept);
    for (const char* part : {"data", "cache"})
        if (fs::exists(folder / part)) fs::copy(folder / part, kept / part, fs::copy_options::recursive);
    // This must come before StopClient, which destroys the client.
    app->KillOnDestruction();
    StopClient();
    for (const char* part : {"data", "cache"}) {
        fs::remove_all(folder / part, error);
        // Both paths lie in the scratch folder, so a rename is enough; the target was removed just
        // before.
        if (fs::exists(kept / part)) fs::rename(kept / part, folder / part);
    }
    fs::remove_all(kept, error);
}

// Unlike a restart, this also deletes what the client saved, so the next one starts without an
// account, while the server keeps its users.
void ClientRoadFixture::NewDevice() {
    StopClient();
    ForgetProcessState();
    std::error_code ignored;
    for (const char* part : {"data", "cache"}) fs::remove_all(folder / part, ignored);
}

// The condition is checked once before any frame, so one that already holds costs no step, and
// then after each frame. The limit is real time, not client time, and a condition with side
// effects runs on every check.
bool ClientRoadFixture::StepUntil(const std::function<bool()>& condition, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto cap = Clock::now() + std::chrono::duration<double>(seconds);
    auto last = Clock::now();
    bool held = condition();
    while (!held && Clock::now() <= cap) {
        // While a request is on its way, frame time never runs ahead of real time (at most a frame
        // interval a frame): the transfers run in real time, and a fast build would otherwise see a
        // request indicator give up on an answer that is still coming. Without one, a frame is a whole
        // interval, so that the screens' own timing takes no more frames than it needs.
        const auto now = Clock::now();
        // The state is read once before the step, so the frame length and the yield below go by
        // the same answer.
        const bool transferring = Tessera::Network::HTTPService::IsTransferring();
        // With a transfer running, 5 ms since the last frame give a step of 0.005, while 80 ms are
        // cut to 1/30, about 0.033.
        clock->SetFrameStep(transferring ? std::min(1.0 / 30, std::chrono::duration<double>(now - last).count())
                                         : 1.0 / 30);
        last = now;
        app->Step();
        if (transferring) std::this_thread::yield();
        held = condition();
    }
    // Success and timeout both pass here, so the step chosen for waiting does not remain in force
    // for later Step calls.
    clock->SetFrameStep(-1);
    return held;
}

// The limit is a number of frames and not real time, so a slow machine does not change the
// outcome: 90 frames are 3 seconds of client time. With 0 frames only the first check is made.
bool ClientRoadFixture::StepFramesUntil(const std::function<bool()>& condition, int frames) {
    clock->SetFrameStep(1.0 / 30);
    bool held = condition();
    for (int frame = 0; frame < frames && !held; ++frame) {
        // A load a frame started on a worker ends before the next frame, as on a machine that is
        // never busy: the frames a fight takes do not depend on the machine's load.
        engine::AsyncLoads::WaitForAll();
        app->Step();
        held = condition();
    }
    clock->SetFrameStep(-1);
    return held;
}

bool ClientRoadFixture::ReachScene(SceneList::Scene scene, double seconds) {
    // The switch must have ended as well, since the target can already be the active scene while
    // the change is still running.
    return StepUntil([&] { return app->ActiveScene() == scene && !app->SwitchingScene(); }, seconds);
}

void ClientRoadFixture::SaveScreenshot(const std::filesystem::path& path) {
    // The client itself draws with the null renderer, so a separate renderer draws its current
    // objects here. No frame is stepped, and the client's state stays as the test left it.
    auto renderer = engine::SdlRenderer::Headless(screenWidth, screenHeight);
    ASSERT_TRUE(renderer) << renderer.Error();
    (*renderer)->Render(app->Runtime());
    ASSERT_TRUE((*renderer)->SavePng(path.string()).Ok()) << path;
}

Tessera::Web::WebViewRawImageWin32* ClientRoadFixture::WebPagePicture() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<Tessera::Web::WebViewRawImageWin32>() : nullptr;
}

// Waits for a texture object other than `last`; the pointers are compared, not the pixels. Pass
// nullptr to take the first drawn page. The result is null when none came in time.
std::shared_ptr<engine::Texture> ClientRoadFixture::StepUntilPageDrawn(const std::shared_ptr<engine::Texture>& last) {
    std::shared_ptr<engine::Texture> drawn;
    StepUntil([&] {
        const Tessera::Web::WebViewRawImageWin32* picture = WebPagePicture();
        const std::shared_ptr<engine::Texture> texture = picture ? picture->GetTexture() : nullptr;
        const auto plain = [](const engine::Texture& frame) {
            // A frame whose bytes all equal the first one counts as not drawn yet, such as all
            // 255, opaque white. An empty buffer counts as plain too, without reading the first
            // byte.
            return std::all_of(frame.rgba.begin(), frame.rgba.end(), [&](uint8_t c) { return c == frame.rgba[0]; });
        };
        if (texture && texture != last && texture->width > 1 && !plain(*texture)) drawn = texture;
        return drawn != nullptr;
    });
    return drawn;
}

// Two opposite corners give the middle: (100, 40) and (300, 120) make (200, 80), which the
// canvas's map then turns into a screen position. An object without a rectangle gives nullopt.
std::optional<engine::Vector2> ClientRoadFixture::ScreenMiddle(const engine::Object& target) {
    const auto* rect = target.GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    const auto corners = rect->WorldCorners();
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    return engine::Canvas::ScreenMapOf(target).ToScreen(middle);
}

// Checks that a touch at the target's middle would really reach it. The position comes back
// through `middle` because fatal assertions need a void function.
void ClientRoadFixture::TouchPoint(const engine::Object& target, engine::Vector2& middle) {
    const auto found = ScreenMiddle(target);
    ASSERT_TRUE(found) << target.Path() << " has no rectangle";
    middle = *found;
    const auto hits = app->Runtime().Service<engine::InputServices>().GetEventSystem().RaycastAll(middle);
    ASSERT_FALSE(hits.empty()) << "nothing to touch at the middle of " << target.Path();
    const engine::Object& top = hits.front()->GetObject();
    // The top hit may also be a child of the target, such as the label on a button.
    ASSERT_TRUE(&top == &target || top.IsChildOf(target)) << top.Path() << " lies over " << target.Path();
}

void ClientRoadFixture::TapOn(const engine::Object& target) {
    engine::Vector2 middle;
    // When the target is covered, the method ends here and no tap is sent to whatever lies over
    // it.
    ASSERT_NO_FATAL_FAILURE(TouchPoint(target, middle));
    app->Tap(middle);
}

void ClientRoadFixture::LongPressOn(const engine::Object& target, int frames) {
    engine::Vector2 middle;
    ASSERT_NO_FATAL_FAILURE(TouchPoint(target, middle));
    engine::ScriptedInputSource* input = app->ScriptedInput();
    ASSERT_NE(input, nullptr);
    input->Press(middle);
    app->Step(frames);
    input->Release();
    // The release is seen by the client only when a frame runs after it.
    app->Step();
}

// Presses on the first target and moves to the others, with one frame for each so that no position
// is skipped. Only rectangles are needed; unlike TapOn, it does not check what lies on top.
void ClientRoadFixture::DragOver(const std::vector<const engine::Object*>& targets) {
    engine::ScriptedInputSource* input = app->ScriptedInput();
    ASSERT_NE(input, nullptr);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const auto middle = ScreenMiddle(*targets[i]);
        ASSERT_TRUE(middle) << targets[i]->Path() << " has no rectangle";
        if (i == 0) input->Press(*middle);
        else input->Move(*middle);
        app->Step();
    }
    input->Release();
    app->Step();
}

// When the server cannot be reached or refuses, the result is an empty array, so callers can loop
// over it without a check. Parsing is told not to throw; a malformed body gives a discarded value.
nlohmann::json ClientRoadFixture::Requests() {
    httplib::SSLClient client("127.0.0.1", port);
    client.set_ca_cert_path(certificates.ca.c_str());
    client.enable_server_certificate_verification(true);
    const auto response = client.Get("/control/requests");
    if (!response || response->status != 200) return nlohmann::json::array();
    return nlohmann::json::parse(response->body, nullptr, false);
}

void ClientRoadFixture::ClearRequests() { Control("/control/requests/clear", nlohmann::json::object()); }

// A failed call or a status other than 200 fails the test, so later steps do not run on server
// state that was never set.
void ClientRoadFixture::Control(const std::string& path, const nlohmann::json& body) {
    httplib::SSLClient client("127.0.0.1", port);
    client.set_ca_cert_path(certificates.ca.c_str());
    client.enable_server_certificate_verification(true);
    const auto response = client.Post(path, body.dump(), "application/json");
    ASSERT_TRUE(response) << path << ": " << httplib::to_string(response.error());
    ASSERT_EQ(response->status, 200) << path << ": " << response->body;
}

// A failed call gives a null value instead of failing the test, which leaves the decision to the
// caller.
nlohmann::json ClientRoadFixture::ServerUser(const std::string& searchId) {
    httplib::SSLClient client("127.0.0.1", port);
    client.set_ca_cert_path(certificates.ca.c_str());
    client.enable_server_certificate_verification(true);
    const auto response = client.Post("/control/user", nlohmann::json{{"searchId", searchId}}.dump(), "application/json");
    return response && response->status == 200 ? nlohmann::json::parse(response->body, nullptr, false) : nlohmann::json();
}

// Order and duplicates are kept, so counting a path in the result counts its calls. An entry
// without a path adds an empty string.
std::vector<std::string> ClientRoadFixture::Paths(const nlohmann::json& requests) {
    std::vector<std::string> paths;
    for (const auto& request : requests) paths.push_back(request.value("path", ""));
    return paths;
}

}  // namespace app_test
