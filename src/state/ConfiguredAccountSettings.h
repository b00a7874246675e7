#pragma once
// The SDK's account settings as the game's configuration holds them.

#include "sdk/accounts/AccountSettings.h"

class ConfiguredAccountSettings final : public Tessera::Accounts::AccountSettings {
public:
    std::string ServerPublicKey() const override;
    std::string OrvikIdEndpointUrl() const override;
    std::string OrvikIdClientId() const override;
    std::string OrvikIdRedirectUriScheme() const override;
};
