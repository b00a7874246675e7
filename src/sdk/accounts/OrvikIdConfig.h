#pragma once
// Settings of the account-ID service: where its authorization page is and who the game is to it.

#include <string>

namespace Tessera::Accounts {
class AccountSettings;
}

namespace Tessera::Social::OrvikId {

class Config {
public:
    static const std::string& EndpointUrl();
    static void SetEndpointUrl(std::string url);
    static const std::string& ClientId();
    static void SetClientId(std::string clientId);
    static const std::string& RedirectUriScheme();
    static void SetRedirectUriScheme(std::string scheme);
    /// Optional display language; empty for none.
    static const std::string& Lang();
    static void SetLang(std::string lang);

    static void Set(std::string endpointUrl, std::string clientId, std::string redirectUriScheme);
    static void Set(std::string endpointUrl, std::string clientId, std::string redirectUriScheme, std::string lang);
    /// Endpoint, client id and scheme from the deployment settings.
    static void Set(const Accounts::AccountSettings& settings);

    /// Tests only: nothing set.
    static void Reset();
};

}  // namespace Tessera::Social::OrvikId
