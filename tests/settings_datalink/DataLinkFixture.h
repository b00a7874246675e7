#pragma once
// The data link in a test: the development server on loopback with a registered and logged-in
// account, the base scene on the sample bundles with the data link's views, the manager on its
// object, a game service and a social login the test signs in by hand, and a fake native part that
// records the pages the account-ID sign-in opens.

#include "content/AssetBundleCache.h"
#include "devserver/signing/ServerKeyPair.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/InputServices.h"
#include "engine/Preferences.h"
#include "net/request/NetworkIndicator.h"
#include "net_request/RequestRoadFixture.h"
#include "platform/FakeNative.h"
#include "platform/GameServicesClient.h"
#include "platform/SocialLogin.h"
#include "sdk/accounts/AuthCount.h"
#include "sdk/accounts/CommonKey.h"
#include "sdk/accounts/Config.h"
#include "sdk/accounts/OrvikIdAuthorization.h"
#include "sdk/accounts/ResponseSignature.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/core/PlatformGameService.h"
#include "sdk/net/Config.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk/net/StubRequestResult.h"
#include "settings/datalink/DataLinkManager.h"
#include "settings/datalink/SettingsDatalinkViews.h"
#include "shell/BaseScene.h"
#include "shell/CommonPopup.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/Title.h"
#include "state/SaveData.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace datalink_testing {

/// One call of the server's record: its path, its JSON body (null for none) and the body's text.
struct ServerCall {
    std::string path;
    nlohmann::json body;
    std::string text;
};

/// A device's account as the engine preferences keep it.
struct StoredAccount {
    std::string searchId;
    std::string commonKey;
    int32_t authCount = 0;
    friend bool operator==(const StoredAccount&, const StoredAccount&) = default;
};

class DataLinkFixture : public net_request_test::RequestRoadFixture {
protected:
    void SetUp() override {
        RequestRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        ASSERT_TRUE(bundles) << "the test runs under CTest, which names the sample bundles";
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        InputListener::Reset();
        engine::RegisterEngineComponents(runtime.runtime.Registry());
        RegisterShellControls(runtime.runtime.Registry());
        RegisterShellViews(runtime.runtime.Registry());
        RegisterSettingsDatalinkViews(runtime.runtime.Registry());
        runtime.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1136, 640);
        BuildBaseScene(runtime.runtime);
        Tessera::NativeBridge::Install(&native);
        Tessera::Social::OrvikId::Authorization::Abort();
        Tessera::Social::GameService::PlatformGameService::Instance().SetClient(gameService);
        DataLinkManager::UseSocialLogin(&social);
        runtime.Create(DataLinkManager::ObjectName).AddComponent<DataLinkManager>();
        SignIn();
        ClearRequests();
    }
    void TearDown() override {
        Tessera::Social::OrvikId::Authorization::Abort();
        DataLinkManager::UseSocialLogin(nullptr);
        Tessera::NativeBridge::Install(nullptr);
        AssetBundleCache::Reset();
        InputListener::Reset();
        RequestRoadFixture::TearDown();
    }

    /// Steps until no request indicator is left waiting.
    void Settle() {
        ASSERT_TRUE(StepUntil([] { return !NetworkIndicator::AnyShown(); }, 20));
        runtime.Step(12);
    }
    /// The game service signed in as the player, as after the splash's sign-in.
    void SignInToGameService(const std::string& player) {
        gameService->SetPlayer(player);
        gameService->SetSignedIn(true);
    }

    httplib::Client Control() { return httplib::Client(Host, GameConfig::Port()); }
    void ClearRequests() { Control().Post("/control/requests/clear", "{}", "application/json"); }
    void ControlPost(const std::string& path) { ASSERT_TRUE(Control().Post(path, "{}", "application/json")); }
    /// The data link calls the server received since the last clear.
    std::vector<ServerCall> DataLinkCalls() {
        std::vector<ServerCall> calls;
        const auto answer = Control().Get("/control/requests");
        if (!answer) return calls;
        for (const auto& entry : nlohmann::json::parse(answer->body)) {
            const std::string path = entry["path"];
            if (!path.starts_with("data_link/")) continue;
            const std::string body = entry["body"];
            calls.push_back({path, body.empty() ? nlohmann::json() : nlohmann::json::parse(body), body});
        }
        return calls;
    }
    std::vector<std::string> DataLinkPaths() {
        std::vector<std::string> paths;
        for (const ServerCall& call : DataLinkCalls()) paths.push_back(call.path);
        return paths;
    }
    /// The random string the server's key reads from a mask; empty when it reads none.
    static std::string Unmasked(const std::string& mask) {
        const auto keys = devserver::ServerKeyPair::FromPem(net_request_test::ServerKeyPem());
        const auto random = keys ? keys->Unmask(mask) : engine::Result<std::string>(engine::Fail("no key"));
        return random ? *random : std::string();
    }

    static StoredAccount Stored() {
        using namespace Tessera::Accounts;
        return {StoredPreferences::GetString(Title::SearchIdKey()),
                CommonKey::Resolve(std::string("_") + Host).ToString(), AuthCount::Resolve().Value()};
    }
    /// A second account, registered on preferences of its own, that links the player to the game
    /// service; then this device's account logs in again. Returns the second account's search id.
    std::string OtherAccountLinking(const std::string& player) {
        engine::Preferences otherDevice(folder / "other-prefs");
        EXPECT_TRUE(otherDevice.Load());
        Tessera::Accounts::Config::UsePreferences(&otherDevice);
        SignIn();
        const std::string other = Stored().searchId;
        bool linked = false;
        DataLinkManager::LinkRequest({net::wire::DataLinkServiceType::GPGS, player, std::nullopt, std::nullopt},
                                     [&](auto&&...) { linked = true; });
        Settle();
        EXPECT_TRUE(linked);
        Tessera::Accounts::Config::UsePreferences(preferences.get());
        EXPECT_EQ(Login()->ErrorCode(), NetworkErrorCode::None) << "this device logs in again";
        ClearRequests();
        return other;
    }

    /// The topmost message popup; nullptr when none is shown.
    static CommonPopup* ShownMessage() {
        engine::Object* root = PopupBase::ParentNode();
        if (!root) return nullptr;
        const auto children = root->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (CommonPopup* popup = (*it)->GetComponent<CommonPopup>(); popup && !popup->IsRunningDisappearEnumeartor())
                return popup;
        return nullptr;
    }
    static CommonPopupSmallNode ShownNotice() {
        const CommonPopup* popup = ShownMessage();
        return popup ? popup->SmallNode() : CommonPopupSmallNode::None;
    }
    /// The shown popups of the type, disappearing ones left out.
    template <typename T>
    static std::vector<T*> Shown() {
        std::vector<T*> found;
        for (engine::Object* child : PopupBase::ParentNode()->Children())
            if (T* popup = child->GetComponent<T>(); popup && !popup->IsRunningDisappearEnumeartor())
                found.push_back(popup);
        return found;
    }

    platform::FakeNative native{runtime.runtime.Messages()};
    std::shared_ptr<platform::GameServicesClient> gameService = std::make_shared<platform::GameServicesClient>();
    platform::SocialLogin social{true};
};

}  // namespace datalink_testing
