#pragma once
// The development server on a free loopback port, the client's configuration pointing at it, clean
// stores and recorded seams; and the game calls a test makes through request indicators.

#include "RecordingSeams.h"
#include "devserver/core/DevServer.h"
#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"
#include "engine/Preferences.h"
#include "net/ResponseData.h"
#include "net/request/NetworkErrorHandlingMethods.h"
#include "net/request/NetworkIndicator.h"
#include "sdk/accounts/AuthCount.h"
#include "sdk/accounts/AuthRequestSignature.h"
#include "sdk/accounts/CommonKey.h"
#include "sdk/accounts/Config.h"
#include "sdk/accounts/MaskData.h"
#include "sdk/accounts/RandomString.h"
#include "sdk/accounts/ResponseSignature.h"
#include "sdk/accounts/SessionKey.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/net/Config.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk/net/StubRequestResult.h"
#include "sdk/storage/ApplicationCache.h"
#include "sdk_net/NetFixture.h"
#include "state/GameConfig.h"
#include "state/SaveData.h"
#include "state/SaveLoginTermSendLog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace net_request_test {

namespace fs = std::filesystem;

inline const std::string& ServerKeyPem() {
    static const std::string pem = devserver::ServerKeyPair::Generate(2048).PrivateKeyPem();
    return pem;
}

class RequestRoadFixture : public sdk_net_test::NetFixture {
protected:
    static constexpr const char* Host = "127.0.0.1";

    void SetUp() override {
        NetFixture::SetUp();
        // Frame time stands still while a test waits for the server in real time, so that the
        // indicator's wait for a lost request runs only when a test advances the clock itself.
        runtime.clock.SetFrameStep(0);
        SaveData::Reset();
        NetworkIndicator::Reset();
        NetworkErrorHandlingMethods::Reset();
        Tessera::Accounts::Config::Reset();
        Tessera::ApplicationCache::Reset();
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder = fs::temp_directory_path() / ("net_request_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        preferences = std::make_unique<engine::Preferences>(folder / "prefs");
        ASSERT_TRUE(preferences->Load());
        Tessera::Accounts::Config::UsePreferences(preferences.get());

        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
        auto keys = devserver::ServerKeyPair::FromPem(ServerKeyPem());
        ASSERT_TRUE(keys);
        publicKey = keys->PublicKeyXml();
        devserver::DevServerOptions options;
        options.dataFolder = serverData.empty() ? (fs::path(source) / "data/devserver").string() : serverData;
        options.control = true;
        options.masterFolder = serverMasters;
        options.developmentStore = developmentStore;
        server = std::make_unique<devserver::DevServer>(std::move(options), std::move(*keys), devserver::UserStore());
        const auto port = server->Start(0);
        ASSERT_TRUE(port) << port.Error();

        std::ifstream in(fs::path(source) / "data/builtin/settings.json");
        nlohmann::json settings = nlohmann::json::parse(in);
        settings["scheme"] = "http";
        settings["host"] = Host;
        settings["port"] = *port;
        settings["publicKey"] = publicKey;
        std::ofstream(folder / "settings.json") << settings.dump();
        const auto loaded = GameConfig::Load(folder / "settings.json");
        ASSERT_TRUE(loaded) << loaded.Error();
    }

    void TearDown() override {
        Tessera::Network::HTTPService::Clean();
        server.reset();
        GameConfig::Reset();
        SaveData::Reset();
        Tessera::Accounts::Config::UsePreferences(nullptr);
        Tessera::Accounts::Config::Reset();
        Tessera::ApplicationCache::Reset();
        preferences.reset();
        fs::remove_all(folder);
        NetFixture::TearDown();
    }

    /// Shows the indicator and steps frames until its handler has run (at most 20 s of real time).
    void Finish(const std::shared_ptr<NetworkIndicator>& indicator) {
        indicator->Appear();
        ASSERT_TRUE(StepUntil([&] { return indicator->Finished(); }, 20)) << indicator->Request()->Uri();
    }

    /// A call with a success action that counts its runs.
    std::shared_ptr<NetworkIndicator> Call(const std::string& path, std::optional<std::string> body = std::nullopt) {
        auto indicator = NetworkIndicator::Create(path, std::move(body));
        indicator->SetSuccessAction([this](NetworkIndicator&) { ++successes; });
        Finish(indicator);
        return indicator;
    }

    /// Registration and login as the login procedure makes them, through indicators.
    void SignIn() {
        using namespace Tessera::Accounts;
        const RandomString registration = RandomString::Create(32);
        auto regist = NetworkIndicator::Create("user/regist", R"({"Name":"テスト","DeviceToken":"android"})");
        regist->Request()->SetHeader("X-MASK-DATA", MaskData::Create(publicKey, registration)->ToString());
        regist->SetSuccessAction([&](NetworkIndicator& done) {
            const auto key = CommonKey::Create(done.ReceivedData()->Extra.AuthorizationKey.value_or(""), registration);
            ASSERT_TRUE(key);
            CommonKey::Store(*key, std::string("_") + Host, true);
            StoredPreferences::SetString(std::string("SearchId_") + Host,
                                         done.ReceivedData()->UserMaster.search_id.value_or("0"));
        });
        Finish(regist);
        ASSERT_EQ(regist->ErrorCode(), NetworkErrorCode::None);
        ASSERT_EQ(Login()->ErrorCode(), NetworkErrorCode::None);
        ASSERT_TRUE(SaveData::SessionKey());
        SaveData::LoginTermSendLog().Clear();
        steps.clear();
    }

    /// "user/login" with the stored count + 1; a success stores the count and holds the session key.
    std::shared_ptr<NetworkIndicator> Login() {
        using namespace Tessera::Accounts;
        SaveData::SessionKey().reset();
        const RandomString random = RandomString::Create(32);
        const CommonKey commonKey = CommonKey::Resolve(std::string("_") + Host);
        const std::string searchId = StoredPreferences::GetString(std::string("SearchId_") + Host);
        const AuthCount count = AuthCount::Resolve().Increment();
        auto login = NetworkIndicator::Create("user/login");
        login->Request()->SetHeader("X-SEARCH-ID", searchId);
        login->Request()->SetHeader("X-AUTH-COUNT", count.ToString());
        login->Request()->SetHeader("X-AUTHORIZATION",
                                    AuthRequestSignature::Create(commonKey, searchId, count, "")->ToString());
        login->Request()->SetHeader("X-MASK-DATA", MaskData::Create(publicKey, random)->ToString());
        login->SetSuccessAction([this, random, commonKey](NetworkIndicator& done) {
            ++logins;
            AuthCount::Store(AuthCount::Create(std::stoi(done.Request()->GetHeader("X-AUTH-COUNT"))), true);
            auto session = SessionKey::Create(done.Response()->GetHeader("X-SESSION-KEY"), commonKey, random);
            ASSERT_TRUE(session);
            SaveData::SessionKey() = *session;
        });
        Finish(login);
        return login;
    }

    /// From now on the calls of the path get the payload, signed with the session as the server signs
    /// its answers; the server never sees them.
    static void StubAnswer(const std::string& path, const std::string& payload) {
        namespace Network = Tessera::Network;
        Network::Config::SetStubRequest(true);
        Network::Config::SetStubRequestProviderFunc([path, payload](Network::HTTPRequest& request) {
            if (!request.Uri().ends_with(path)) return Network::StubRequestResult::Pass();
            auto response = std::make_shared<Network::HTTPResponse>(Network::HTTPStatus::OK);
            response->SetText(R"({"r":0,"t":"2026-01-01 00:00:00","d":)" + payload + "}");
            if (SaveData::SessionKey()) {
                Network::HeaderTable headers;
                headers["X-SIGNATURE"] = Tessera::Accounts::ResponseSignature::Create(
                    *SaveData::SessionKey(), request.GetHeader("X-REQUEST-ID"), "").ToString();
                response->SetHeaders(std::move(headers));
            }
            return Network::StubRequestResult::Success(std::move(response));
        });
    }
    /// A fault of the development server, set on its control path outside the game's road.
    void SetFault(const nlohmann::json& fault) { Control("control/fault", fault.dump()); }
    void ClearFaults() { Control("control/clear", "{}"); }

    /// What a derived fixture may set before SetUp: the shop tables the server sells from, its
    /// development-store mode (DevServerOptions) and a data folder in place of data/devserver.
    std::string serverMasters;
    std::string serverData;
    bool developmentStore = false;
    RecordingSeams seams;
    Steps& steps = seams.steps;
    fs::path folder;
    std::string publicKey;
    std::unique_ptr<engine::Preferences> preferences;
    std::unique_ptr<devserver::DevServer> server;
    int successes = 0;
    int logins = 0;

private:
    void Control(const std::string& path, const std::string& body) {
        ASSERT_EQ(PostAndWait(GameConfig::GetBaseUrl() + path, body), 200) << path;
    }
};

}  // namespace net_request_test
