/*
 * Forwards the SDK's questions to GameConfig at each call, so settings loaded later show through
 * without installing the object again.
 */
#include "state/ConfiguredAccountSettings.h"

#include "state/GameConfig.h"

std::string ConfiguredAccountSettings::ServerPublicKey() const { return GameConfig::PublicKey(); }
std::string ConfiguredAccountSettings::OrvikIdEndpointUrl() const { return GameConfig::OrvikIdEndpointUrl(); }
std::string ConfiguredAccountSettings::OrvikIdClientId() const { return GameConfig::OrvikIdCliendId(); }
std::string ConfiguredAccountSettings::OrvikIdRedirectUriScheme() const { return GameConfig::OrvikIdUrlScheme(); }
