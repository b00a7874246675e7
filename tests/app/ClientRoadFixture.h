#pragma once
// The whole client in-process against the development server over TLS on a free loopback port: the
// packed sample bundles and master archives, a scratch data and cache folder, a manual clock, taps
// through the engine's input, and the server's record of the requests it received.

#include "ClientApp.h"
#include "devserver/core/DevServer.h"
#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"
#include "devserver/tls/DevelopmentCertificates.h"
#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture;
}
namespace Tessera::Web {
class WebViewRawImageWin32;
}

namespace app_test {

class ClientRoadFixture : public testing::Test {
protected:
    /// Real seconds a step of the road may take at most (the HTTP transfers run in real time).
    static constexpr double RoadSeconds = 120;

    void SetUp() override;
    void TearDown() override;

    /// A new client on the same data folder, as after a restart of the process: the stores of the
    /// previous one are forgotten first.
    void StartClient();
    void StopClient();
    /// Ends the client as the phone kills its process: no view hears that the application quits, and
    /// nothing written while the client goes reaches its data and cache folders. The next StartClient
    /// forgets the stores, as for any new process.
    void KillClient();
    /// A new phone on the same server: the client stopped, its data and cache folders gone and the
    /// stores forgotten, so that the next StartClient installs afresh. The server, its certificates and
    /// its users stay (a process reads an authority file once, under its name).
    void NewDevice();
    /// Called at the end of each StartClient and at the start of each StopClient that finds a client.
    virtual void ClientStarted() {}
    virtual void ClientStopping() {}

    /// Steps frames until the condition holds; false after `seconds` of real time. Frame time keeps to
    /// real time while a request is on its way, and moves a frame interval a frame otherwise.
    bool StepUntil(const std::function<bool()>& condition, double seconds = RoadSeconds);
    /// Steps frames of a fixed 1/30 s until the condition holds, for scenes that wait for no transfer
    /// (a battle in play); false after `frames` frames. Loads on worker threads end within the frame
    /// that started them.
    bool StepFramesUntil(const std::function<bool()>& condition, int frames);
    /// The middle of the object's rectangle in screen pixels (a camera canvas's world units are the
    /// camera's, not the screen's); none without a rectangle.
    static std::optional<engine::Vector2> ScreenMiddle(const engine::Object& target);
    /// Taps the middle of the object's rectangle; fails the test when something else lies on top.
    void TapOn(const engine::Object& target);
    /// Holds a touch on the middle of the object's rectangle for the frames, then lets go; fails the
    /// test when something else lies on top.
    void LongPressOn(const engine::Object& target, int frames = 20);
    /// Presses on the middle of the first object's rectangle, moves over the middles of the others one
    /// frame each, and releases on the last.
    void DragOver(const std::vector<const engine::Object*>& targets);
    /// Steps until the scene is shown and no switch runs.
    bool ReachScene(SceneList::Scene scene, double seconds = RoadSeconds);
    /// Draws the client's screen with the headless SDL renderer into a PNG file.
    void SaveScreenshot(const std::filesystem::path& path);
    /// The picture of the desktop web view that shows a page; nullptr without one.
    static Tessera::Web::WebViewRawImageWin32* WebPagePicture();
    /// Steps until the web view's frame shows a page other than the last one (a blank frame comes
    /// first, while the page loads); its texture then, nullptr when none came.
    std::shared_ptr<engine::Texture> StepUntilPageDrawn(const std::shared_ptr<engine::Texture>& last = nullptr);

    /// The control paths of the server.
    nlohmann::json Requests();
    void ClearRequests();
    void Control(const std::string& path, const nlohmann::json& body);
    /// The state the server keeps for the user ("/control/user"); null when the server has none.
    nlohmann::json ServerUser(const std::string& searchId);
    static std::vector<std::string> Paths(const nlohmann::json& requests);

    /// The screen the next StartClient gives the client.
    int screenWidth = engine::Screen::DefaultWidth;
    int screenHeight = engine::Screen::DefaultHeight;
    /// The story script the next StartClient plays alone, as "--scenario" does; none: the whole road.
    std::optional<std::string> scenarioText;
    /// The "--seed" of the next StartClient.
    std::optional<uint32_t> seed;
    /// The "--quest" and "--open" of the next StartClient.
    std::optional<int32_t> quest;
    std::optional<std::string> openScreen;
    /// The "--scene" of the next StartClient.
    std::optional<std::string> sceneName;
    /// The "--debug-battle" of the next StartClient.
    std::optional<std::string> debugBattle;
    /// The "--game-service-player" of the next StartClient; none: nobody signs in.
    std::optional<std::string> gameServicePlayer;
    /// The external-address opener of the next StartClient; empty: the desktop's own.
    std::string urlOpener;
    std::filesystem::path folder;
    std::filesystem::path settingsFile;
    devserver::CertificateFiles certificates;
    std::unique_ptr<devserver::DevServer> server;
    int port = 0;
    std::unique_ptr<engine::ManualClock> clock;
    std::unique_ptr<ClientApp> app;

private:
    /// The middle of the object's rectangle in screen pixels; fails the test when something else lies on top.
    void TouchPoint(const engine::Object& target, engine::Vector2& middle);
};

}  // namespace app_test
