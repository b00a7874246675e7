/*
 * Keeps the service's settings in one static record that the getters and setters share. The Set
 * overloads build on each other and end in the single setters. No value is checked and nothing is
 * locked.
 */
#include "sdk/accounts/OrvikIdConfig.h"

#include "sdk/accounts/AccountSettings.h"

namespace Tessera::Social::OrvikId {

namespace {

struct Settings {
    std::string endpointUrl, clientId, redirectUriScheme, lang;
};

// Built on first use, so it is ready even for a call made during static initialisation.
Settings& CurrentConfig() {
    static Settings settings;
    return settings;
}

}  // namespace

// The getters return references into the shared record, so a later setter or Reset changes what a
// held reference shows; copy the string to keep a value.
const std::string& Config::EndpointUrl() { return CurrentConfig().endpointUrl; }
void Config::SetEndpointUrl(std::string url) { CurrentConfig().endpointUrl = std::move(url); }
const std::string& Config::ClientId() { return CurrentConfig().clientId; }
void Config::SetClientId(std::string clientId) { CurrentConfig().clientId = std::move(clientId); }
const std::string& Config::RedirectUriScheme() { return CurrentConfig().redirectUriScheme; }
void Config::SetRedirectUriScheme(std::string scheme) { CurrentConfig().redirectUriScheme = std::move(scheme); }
const std::string& Config::Lang() { return CurrentConfig().lang; }
void Config::SetLang(std::string lang) { CurrentConfig().lang = std::move(lang); }

// Leaves the language as it was; a value set earlier stays in force.
void Config::Set(std::string endpointUrl, std::string clientId, std::string redirectUriScheme) {
    SetEndpointUrl(std::move(endpointUrl));
    SetClientId(std::move(clientId));
    SetRedirectUriScheme(std::move(redirectUriScheme));
}

void Config::Set(std::string endpointUrl, std::string clientId, std::string redirectUriScheme, std::string lang) {
    Set(std::move(endpointUrl), std::move(clientId), std::move(redirectUriScheme));
    SetLang(std::move(lang));
}

// Goes through the three-value form, so loading the deployment settings does not touch the
// language either.
void Config::Set(const Accounts::AccountSettings& settings) {
    Set(settings.OrvikIdEndpointUrl(), settings.OrvikIdClientId(), settings.OrvikIdRedirectUriScheme());
}

void Config::Reset() { CurrentConfig() = Settings{}; }

}  // namespace Tessera::Social::OrvikId
