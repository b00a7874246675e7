#include "settings/datalink/DataLinkManager.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "platform/SocialLogin.h"
#include "sdk/accounts/OrvikIdAuthorization.h"
#include "sdk/accounts/OrvikIdConfig.h"
#include "sdk/accounts/PlatformMessageReceiver.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/core/PlatformGameService.h"
#include "sdk/core/PlatformMessageSetting.h"
#include "settings/datalink/DataLinkTakeOver.h"
#include "shell/CommonPopup.h"
#include "shell/scenes/Title.h"
#include "state/GameConfig.h"
#include "state/SeamRegistration.h"

#include <memory>
#include <utility>

namespace {

using Tessera::Social::GameService::GameServiceError;
using Tessera::Social::GameService::PlatformGameService;
using Failed = DataLinkManager::DataLinkAuthFailedType;
using ServiceType = net::wire::DataLinkServiceType;

/// The registered social login; the default refuses every login within the call.
platform::SocialLogin& SocialLoginService() { return SeamRegistration<platform::SocialLogin>::Get(); }

/// The game service once its set-up ran; nullptr before (logged), when a sign-in would throw.
PlatformGameService* InitializedGameService() {
    PlatformGameService& service = PlatformGameService::Instance();
    if (service.IsInitialized()) return &service;
    engine::Log(engine::LogLevel::Error, "data link: the platform game service is not initialised yet");
    return nullptr;
}

DataLinkServiceAuthInfo PlayerOf(ServiceType type, PlatformGameService& service) {
    return {type, service.PlayerIdentifier(), std::nullopt, std::nullopt};
}

/// A platform sign-in whose outcome is the player's sign-in result or the failure NORMAL.
void SignInToGameService(PlatformGameService& service, ServiceType type, DataLinkManager::AuthSuccess success,
                         DataLinkManager::AuthFailure failure) {
    service.Authenticate(
        [type, success] {
            if (success) success(PlayerOf(type, PlatformGameService::Instance()));
        },
        [failure](const GameServiceError&) {
            if (failure) failure(Failed::NORMAL);
        });
}

}  // namespace

const std::vector<std::string>& DataLinkManager::SocialLoginPermissions() {
    static const std::vector<std::string> permissions{"public_profile", "email", "user_friends"};
    return permissions;
}

void DataLinkManager::UseSocialLogin(platform::SocialLogin* login) {
    SeamRegistration<platform::SocialLogin>::Set(login);
}

void DataLinkManager::SetUpInstance() { Init(); }

void DataLinkManager::Init() {
    SocialLoginService().Init([] {}, [](bool) {});
    Tessera::PlatformMessage::PlatformMessageSetting::Init<Tessera::Social::OrvikId::PlatformMessageReceiver>();
    PlatformGameService::Instance().Initialize([] {}, [](const GameServiceError&) {}, true, true);
    Tessera::Social::OrvikId::Config::Set(GameConfig::OrvikIdEndpointUrl(), GameConfig::OrvikIdCliendId(),
                                          GameConfig::OrvikIdUrlScheme());
}

void DataLinkManager::Auth(ServiceType type, AuthSuccess success, AuthFailure failure) {
    switch (type) {
        case ServiceType::GC: AuthGameCenter(std::move(success), std::move(failure)); return;
        case ServiceType::GPGS: AuthGooglePlayGameServices(std::move(success), std::move(failure)); return;
        case ServiceType::ORVIK_ID: AuthOrvikID(std::move(success), std::move(failure)); return;
        case ServiceType::FACEBOOK: AuthFacebook(std::move(success), std::move(failure)); return;
    }
}

void DataLinkManager::AuthGameCenter(AuthSuccess success, AuthFailure failure) {
    PlatformGameService* service = InitializedGameService();
    if (service && service->IsSignedIn()) {
        if (success) success(PlayerOf(ServiceType::GC, *service));
        return;
    }
    // The iOS service asks the player to sign in in its own settings: the caller hears of that at
    // once, and of the sign-in's outcome later.
    if (failure) failure(Failed::GC);
    if (service) SignInToGameService(*service, ServiceType::GC, std::move(success), std::move(failure));
    else if (failure) failure(Failed::NORMAL);
}

void DataLinkManager::AuthGooglePlayGameServices(AuthSuccess success, AuthFailure failure) {
    PlatformGameService* service = InitializedGameService();
    if (!service) {
        if (failure) failure(Failed::NORMAL);
        return;
    }
    if (service->IsSignedIn()) {
        if (success) success(PlayerOf(ServiceType::GPGS, *service));
        return;
    }
    SignInToGameService(*service, ServiceType::GPGS, std::move(success), std::move(failure));
}

void DataLinkManager::AuthOrvikID(AuthSuccess success, AuthFailure failure) {
    using Tessera::Social::OrvikId::Authorization;
    // Shared by the cancel popup and the code's arrival: whichever comes first reports.
    auto pending = std::make_shared<std::pair<AuthSuccess, AuthFailure>>(std::move(success), std::move(failure));
    const auto report = [pending](auto&& act) {
        auto [onSuccess, onFailure] = std::exchange(*pending, {});
        act(onSuccess, onFailure);
    };
    CommonPopup* popup = CommonPopup::Open(CommonPopupSmallNode::DatalinkOrvikIDCancel, [report](CommonPopup& shown) {
        shown.Disappear();
        Authorization::Abort();
        report([](const AuthSuccess&, const AuthFailure& onFailure) {
            if (onFailure) onFailure(Failed::NORMAL);
        });
    });
    const engine::Ref<CommonPopup> cancel(popup);
    const auto started = Authorization::Start([cancel, report](const std::string& code) {
        if (cancel) cancel->Disappear();
        report([&code](const AuthSuccess& onSuccess, const AuthFailure& onFailure) {
            if (code.empty()) {
                if (onFailure) onFailure(Failed::NORMAL);
                return;
            }
            const std::string searchId = Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
            if (onSuccess) onSuccess({ServiceType::ORVIK_ID, searchId, std::nullopt, code});
        });
    });
    // No browser came up, so no code will come back: the sign-in fails now instead of waiting.
    if (!started && !Authorization::IsRunning()) {
        if (cancel) cancel->Disappear();
        report([](const AuthSuccess&, const AuthFailure& onFailure) {
            if (onFailure) onFailure(Failed::NORMAL);
        });
    }
}

void DataLinkManager::AuthFacebook(AuthSuccess success, AuthFailure failure) {
    const auto loggedIn = [](const AuthSuccess& onSuccess, const AuthFailure& onFailure) {
        const auto& token = SocialLoginService().CurrentAccessToken();
        if (SocialLoginService().IsLoggedIn() && token) {
            if (onSuccess) onSuccess({ServiceType::FACEBOOK, token->userId, token->tokenString, std::nullopt});
        } else if (onFailure) {
            onFailure(Failed::NORMAL);
        }
    };
    if (SocialLoginService().IsLoggedIn()) {
        loggedIn(success, failure);
        return;
    }
    SocialLoginService().LogInWithReadPermissions(
        SocialLoginPermissions(), [loggedIn, success = std::move(success), failure = std::move(failure)](
                                      const platform::SocialLoginResult&) { loggedIn(success, failure); });
}

void DataLinkManager::LogoutService(ServiceType type) {
    if (type == ServiceType::GPGS) {
        if (PlatformGameService* service = InitializedGameService()) service->SignOut();
    } else if (type == ServiceType::FACEBOOK) {
        if (SocialLoginService().IsLoggedIn()) SocialLoginService().LogOut();
    }
}

std::optional<DataLinkServiceAuthInfo> DataLinkManager::SignedInGameServicePlayer() {
    PlatformGameService& service = PlatformGameService::Instance();
    if (!service.IsInitialized() || !service.IsSignedIn()) return std::nullopt;
    return PlayerOf(ServiceType::GPGS, service);
}

bool DataLinkManager::MigratePlayerPrefs(const net::wire::DataLinkMigrateInfo& info,
                                         const std::optional<net::wire::DataLinkUserData>& confirmed,
                                         const Tessera::Accounts::RandomString& randomString) {
    auto takeOver = DataLinkTakeOver::Check(info, confirmed ? confirmed->SearchId : std::nullopt, randomString);
    if (!takeOver) {
        engine::Log(engine::LogLevel::Error, takeOver.Error() + "; nothing is stored");
        return false;
    }
    if (!takeOver->Store()) {
        engine::Log(engine::LogLevel::Error, "take-over: the preferences were not written; the device keeps its account");
        return false;
    }
    return true;
}
