#include "sdk/accounts/OrvikIdConfig.h"

#include "sdk/accounts/AccountSettings.h"

namespace Tessera::Social::OrvikId {

namespace {

struct Settings {
    std::string endpointUrl, clientId, redirectUriScheme, lang;
};

Settings& Current() {
    static Settings settings;
    return settings;
}

}  // namespace

const std::string& Config::EndpointUrl() { return Current().endpointUrl; }
void Config::SetEndpointUrl(std::string url) { Current().endpointUrl = std::move(url); }
const std::string& Config::ClientId() { return Current().clientId; }
void Config::SetClientId(std::string clientId) { Current().clientId = std::move(clientId); }
const std::string& Config::RedirectUriScheme() { return Current().redirectUriScheme; }
void Config::SetRedirectUriScheme(std::string scheme) { Current().redirectUriScheme = std::move(scheme); }
const std::string& Config::Lang() { return Current().lang; }
void Config::SetLang(std::string lang) { Current().lang = std::move(lang); }

void Config::Set(std::string endpointUrl, std::string clientId, std::string redirectUriScheme) {
    SetEndpointUrl(std::move(endpointUrl));
    SetClientId(std::move(clientId));
    SetRedirectUriScheme(std::move(redirectUriScheme));
}

void Config::Set(std::string endpointUrl, std::string clientId, std::string redirectUriScheme, std::string lang) {
    Set(std::move(endpointUrl), std::move(clientId), std::move(redirectUriScheme));
    SetLang(std::move(lang));
}

void Config::Set(const Accounts::AccountSettings& settings) {
    Set(settings.OrvikIdEndpointUrl(), settings.OrvikIdClientId(), settings.OrvikIdRedirectUriScheme());
}

void Config::Reset() { Current() = Settings{}; }

}  // namespace Tessera::Social::OrvikId
